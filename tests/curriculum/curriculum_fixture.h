// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped curriculum as the program sees it: a test home with the program's folders,
// the shipped bar library in the built-in table, and helpers to read shipped files.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "bars/bar_fixture.h"
#include "base/text_encoding.h"

class CurriculumTest : public BarTest {
 protected:
  void SetUp() override {
    BarTest::SetUp();
    LadeGesamtDatei();  // the shipped library (BarTest loads the bar tests' own)
  }

  // The member of the default data, byte for byte ("" when it is missing).
  static std::string Shipped(const std::string& name) {
    const auto bytes = platform::ReadFile(DatenPfad + name);
    return bytes ? *bytes : std::string();
  }

  // The lines of a text, split at CR LF; `ok` turns false at a line end without its CR.
  // A text that ends with a line end gives an empty last line.
  static std::vector<std::string> CrLfLines(const std::string& text, bool& ok) {
    std::vector<std::string> lines;
    ok = true;
    size_t start = 0;
    while (start < text.size()) {
      size_t lf = text.find('\n', start);
      if (lf == std::string::npos) lf = text.size();
      std::string line = text.substr(start, lf - start);
      if (lf < text.size()) {
        if (line.empty() || line.back() != '\r')
          ok = false;
        else
          line.pop_back();
      }
      if (line.find('\r') != std::string::npos) ok = false;
      lines.push_back(line);
      start = lf + 1;
    }
    if (!text.empty() && text.back() == '\n') lines.push_back("");
    return lines;
  }

  // The archive members with this extension (any letter case), sorted.
  static std::vector<std::string> ShippedWithExtension(const std::string& endung) {
    std::vector<std::string> namen;
    for (const std::string& name : platform::ListFolder(DatenPfad)) {
      const size_t punkt = name.find_last_of('.');
      if (punkt != std::string::npos && text::ToUpper(name.substr(punkt + 1)) == endung)
        namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end());
    return namen;
  }
};
