// SPDX-License-Identifier: GPL-3.0-or-later
// A file dialog that answers with prepared paths and records what it was asked. It
// installs itself while it lives.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/file_dialog.h"

class FakeFileDialog : public FileDialog {
 public:
  struct Frage {
    bool speichern;
    std::string titel, filter, pfad;
  };

  std::deque<std::string> antworten;  // answered in order; "" (cancelled) once they run out
  std::vector<Frage> fragen;

  FakeFileDialog() { SetzeFileDialog(this); }
  ~FakeFileDialog() override { SetzeFileDialog(nullptr); }
  FakeFileDialog(const FakeFileDialog&) = delete;
  FakeFileDialog& operator=(const FakeFileDialog&) = delete;

  std::string Open(const std::string& title, const std::string& filter, const std::string& path) override {
    return Antwort(false, title, filter, path);
  }
  std::string Save(const std::string& title, const std::string& filter, const std::string& path) override {
    return Antwort(true, title, filter, path);
  }

 private:
  std::string Antwort(bool speichern, const std::string& title, const std::string& filter,
                      const std::string& path) {
    fragen.push_back({speichern, title, filter, path});
    if (antworten.empty()) return "";
    std::string antwort = antworten.front();
    antworten.pop_front();
    return antwort;
  }
};
