// SPDX-License-Identifier: GPL-3.0-or-later
// The placeholder syntax shared by all HTML templates.
#include "practice/vorlage.h"

namespace {

// Leading decimal digits; 0 when the text does not start with one.
int Nummer(const std::string& text) {
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string ErsetzeVorlagenPlatzhalter(const std::string& zeile, const VorlagenWert& wert) {
  const size_t p = zeile.find('{');
  // A brace in the first column never starts a placeholder.
  if (p == std::string::npos || p == 0) return zeile;
  const int n = Nummer(zeile.substr(p + 1, 3));
  // Five characters give way, whatever they are; a line ending early simply ends.
  const std::string rest = p + 5 < zeile.size() ? zeile.substr(p + 5) : std::string();
  return zeile.substr(0, p) + wert(n) + rest;
}
