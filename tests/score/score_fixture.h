// SPDX-License-Identifier: GPL-3.0-or-later
// A test home for the score: the practice fixture (headless main window, fake clock and
// dialog, the user's folders), the export state at its start, a viewer that records, and
// poppler's tools to read the PDFs back.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "practice/practice_fixture.h"
#include "score/pdf_export.h"
#include "score/pdf_typ.h"
#include "support/fake_system_viewer.h"

class ScoreTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    PdfExportResetForTest();
  }

  void TearDown() override {
    PdfExportResetForTest();
    PracticeTest::TearDown();
  }

  // The output of a command line (stdout only).
  static std::string Ausgabe(const std::string& befehl) {
    std::string text;
    if (FILE* p = ::popen(befehl.c_str(), "r")) {
      char puffer[4096];
      size_t n;
      while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) text.append(puffer, n);
      ::pclose(p);
    }
    return text;
  }
  static std::string Zitiert(const std::string& pfad) { return "'" + pfad + "'"; }
  // pdfinfo's value of a key ("Pages", "Page size"); "" when the file is no PDF.
  static std::string PdfInfo(const std::string& pdf, const std::string& key) {
    const std::string info = Ausgabe("pdfinfo " + Zitiert(pdf) + " 2>/dev/null");
    const size_t at = info.find("\n" + key + ":");
    if (at == std::string::npos) return "";
    size_t anfang = info.find_first_not_of(' ', at + key.size() + 2);
    return info.substr(anfang, info.find('\n', anfang) - anfang);
  }
  static int Seiten(const std::string& pdf) { return std::atoi(PdfInfo(pdf, "Pages").c_str()); }
  static std::string Text(const std::string& pdf) {
    return Ausgabe("pdftotext " + Zitiert(pdf) + " - 2>/dev/null");
  }

  // A bar of four quarter notes: alone on a line of the score (a second one does not fit).
  std::string Viertel(const std::string& name) {
    return SchreibeTakt(name, TaktText("4|0|4", 100, 0, VierViertel()));
  }
  // A lesson of n steps, each with a bar of its own ("Viertel01.tkt" ...).
  std::string ViertelLektion(const std::string& name, int n) {
    std::vector<std::string> takte;
    for (int i = 1; i <= n; ++i)
      takte.push_back(Viertel((i < 10 ? "Viertel0" : "Viertel") + std::to_string(i) + ".tkt"));
    return SchreibeLektion(name, takte);
  }

  FakeSystemViewer viewer_;
};
