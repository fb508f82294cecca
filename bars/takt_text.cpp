// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the text of bar lines: key and value, the "|" fields of a value, integers.
#include <limits>

#include "bars/save_typ.h"

// The key of a line: the text before its first '=', or "" when the line has none (a note line's
// value is then read whole by TrenneWert).
std::string SaveTyp::LinkerTeil(const std::string& zeile) {
  const size_t gleich = zeile.find('=');
  return gleich == std::string::npos ? std::string() : zeile.substr(0, gleich);
}

// The value of a line: everything after the first '=', so a value may itself contain '='; a line
// without '=' is returned whole.
std::string SaveTyp::TrenneWert(const std::string& zeile) {
  const size_t gleich = zeile.find('=');
  return gleich == std::string::npos ? zeile : zeile.substr(gleich + 1);
}

// Reads an optional sign and then leading digits only, stopping at the first other character:
// "12ab" gives 12, while "", " 5" and "x" give 0, since spaces are not skipped.
int SaveTyp::Zahl(const std::string& text) {
  size_t i = 0;
  bool negativ = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
  long long wert = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    wert = wert * 10 + (text[i] - '0');
    // Saturate: a hand-edited file with an absurd number must not overflow.
    if (wert > std::numeric_limits<int>::max()) wert = std::numeric_limits<int>::max();
  }
  // A saturated negative gives -INT_MAX, which fits in an int.
  return static_cast<int>(negativ ? -wert : wert);
}

// Splits the value on every '|' and returns 1 unless there are exactly six fields. A trailing '|'
// makes an empty seventh field, so "1|2|3|4|5|6|" fails and leaves AktNote unchanged.
int SaveTyp::ZerlegeNotenZeile(const std::string& wert) {
  NotenFelder.clear();
  size_t start = 0;
  while (true) {
    const size_t strich = wert.find('|', start);
    if (strich == std::string::npos) {
      NotenFelder.push_back(wert.substr(start));
      break;
    }
    NotenFelder.push_back(wert.substr(start, strich - start));
    start = strich + 1;
  }
  if (NotenFelder.size() != 6) return 1;
  AktNote.Pos = Zahl(NotenFelder[0]);
  AktNote.NotenTyp = Zahl(NotenFelder[1]);
  AktNote.Lang = Zahl(NotenFelder[2]);
  AktNote.Note = Zahl(NotenFelder[3]);
  AktNote.Bogen = Zahl(NotenFelder[4]);
  AktNote.System = Zahl(NotenFelder[5]);
  return 0;
}
