// SPDX-License-Identifier: GPL-3.0-or-later
// Picture elements as lines of text.
#include "notation/element_text.h"

#include <cmath>
#include <cstdio>

namespace {

// Worked examples: 12.0 becomes "12"; 2.5 becomes "2.500" and then "2.5"; -0.0004 becomes
// "-0.000", then "-0", then "0". Infinity is written as "nan" too.
std::string Zahl(float wert) {
  if (!std::isfinite(wert)) return "nan";
  char puffer[64];
  // Whole values of 1e9 or more go through "%.3f" instead of the int cast.
  if (wert == std::trunc(wert) && std::fabs(wert) < 1e9f) {
    std::snprintf(puffer, sizeof puffer, "%d", static_cast<int>(wert));
    return puffer;
  }
  std::snprintf(puffer, sizeof puffer, "%.3f", static_cast<double>(wert));
  std::string text = puffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// Tabs and line breaks would split the line.
std::string OhneTrenner(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

std::string ElementZeile(const BildElement& e) {
  // The text field is the only one that can hold a tab, so it is cleaned and the columns stay in
  // place.
  return std::to_string(e.Typ) + "\t" + Zahl(e.X) + "\t" + Zahl(e.Y) + "\t" + Zahl(e.B) + "\t" + Zahl(e.H) +
         "\t" + OhneTrenner(e.T) + "\t" + std::to_string(e.OriginalPos) + "\t" + std::to_string(e.HalteBogen);
}

std::string ElementListeText() {
  std::string text;
  for (const BildElement& e : BildListe) text += ElementZeile(e) + "\n";
  return text;
}
