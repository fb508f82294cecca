// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing single Note lines without touching AktNote or NotenFelder.
#include "bars/noten_zeile.h"

#include <limits>

int IstNotenZeile(const std::string& zeile) { return SaveTyp::LinkerTeil(zeile) == "Note" ? 1 : 0; }

int LiesNotenZeile(const std::string& zeile, NoteTyp& note) {
  if (!IstNotenZeile(zeile)) return 0;
  // Parse through the shared parser, then put its records back as they were.
  const NoteTyp altNote = AktNote;
  const std::vector<std::string> altFelder = NotenFelder;
  const int fehler = SaveTyp::ZerlegeNotenZeile(SaveTyp::TrenneWert(zeile));
  if (!fehler) note = AktNote;
  AktNote = altNote;
  NotenFelder = altFelder;
  return fehler ? 0 : 1;
}

std::string NotenZeile(const NoteTyp& n) {
  return "Note=" + std::to_string(n.Pos) + "|" + std::to_string(n.NotenTyp) + "|" + std::to_string(n.Lang) +
         "|" + std::to_string(n.Note) + "|" + std::to_string(n.Bogen) + "|" + std::to_string(n.System);
}

int Begrenzt(long long wert) {
  if (wert > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (wert < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(wert);
}
