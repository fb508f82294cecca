// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a bar file (or a built-in bar) into the buffer, for use or for the search.
#include <algorithm>
#include <iterator>

#include "bars/datei_namen.h"
#include "bars/format_grenzen.h"
#include "bars/gesamt_takte.h"
#include "bars/kopf_zeilen.h"
#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "platform/files.h"

namespace {

// Built-in numbers 501..998 are not served: that range is kept free in the library.
bool IstGesperrteNummer(int n) { return n > 500 && n < 999; }

// Reads the bar at the path into the buffer, from the built-in table when its name says
// so. 1 when the first line is the format line.
int LiesTakt(const std::string& pfad, bool leereZeileDahinter) {
  const int nummer = EingebauteNummer(NurDateiName(pfad));
  if (nummer >= 0) {
    if (IstGesperrteNummer(nummer) || nummer >= kGesamtTakteAnzahl) return 0;
    SaveTyp::FetchTaktAusGesamtDatei(pfad);
    return TaktZeilen[0] == kTaktFormat ? 1 : 0;
  }
  if (!ApiClass::FileExists(pfad)) return 0;
  std::vector<std::string> zeilen = platform::ReadLines(pfad, kMaxTaktDateiBytes);
  // A file longer than the buffer is not a bar of this format: refuse it whole.
  if (zeilen.empty() || zeilen.size() > static_cast<size_t>(kTaktZeilenMax)) return 0;
  // Editors that save UTF-8 may put a byte-order mark before the format line.
  if (zeilen[0].rfind("\xEF\xBB\xBF", 0) == 0) zeilen[0].erase(0, 3);
  if (zeilen[0] != kTaktFormat) {
    TaktZeilen[0] = zeilen[0];
    ZeilenAnzahl = 1;
    return 0;
  }
  ZeilenAnzahl = 0;
  for (const std::string& zeile : zeilen) TaktZeilen[ZeilenAnzahl++] = zeile;
  if (leereZeileDahinter && ZeilenAnzahl < kTaktZeilenMax) TaktZeilen[ZeilenAnzahl].clear();
  return 1;
}

}  // namespace

int SaveTyp::LoadTaktFromKlartext(const std::string& pfad) {
  if (Endung(pfad) != "tkt") return 0;
  Reset();
  if (!LiesTakt(pfad, false)) return 0;
  // A metre or tempo outside the format is refused before anything is laid out or played.
  if (!TaktKopfFehler().empty()) return 0;
  AktTaktDatei = NurDateiName(pfad);
  NimmTakt();
  return 1;
}

int SaveTyp::ScanTaktFromKlartext(const std::string& pfad) {
  ZweiSysteme = 0;
  ZeilenAnzahl = 0;
  if (Endung(pfad) != "tkt") return 0;
  if (!LiesTakt(pfad, true)) return 0;
  return PruefeTakt();
}

bool SaveTyp::TaktLaedt(const std::string& pfad) {
  if (Endung(pfad) != "tkt") return false;
  // Reading goes through the buffer; what was in it is put back afterwards.
  std::string zeilen[kTaktZeilenMax];
  std::copy(std::begin(TaktZeilen), std::end(TaktZeilen), std::begin(zeilen));
  const int anzahl = ZeilenAnzahl;
  const NoteTyp note = AktNote;
  const std::vector<std::string> felder = NotenFelder;
  const bool laedt = LiesTakt(pfad, false) && TaktKopfFehler().empty();
  std::copy(std::begin(zeilen), std::end(zeilen), std::begin(TaktZeilen));
  ZeilenAnzahl = anzahl;
  AktNote = note;
  NotenFelder = felder;
  return laedt;
}
