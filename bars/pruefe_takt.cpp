// SPDX-License-Identifier: GPL-3.0-or-later
// The search check: does the bar in the buffer have (or lack) the features the search
// criteria ask for?
#include "bars/kopf_zeilen.h"
#include "bars/noten_zeile.h"
#include "bars/save_typ.h"
#include "bars/such_kriterien.h"
#include "bars/takt_zustand.h"

namespace {

// Criteria 30..38, tested on every Note line.
bool HatMerkmal(int kriterium, const NoteTyp& n) {
  const int l = n.Lang;
  switch (kriterium) {
    case 30:
      return l == 96 || l == 64 || l == 144;
    case 31:
      return l == 48 || l == 32 || l == 72;
    case 32:
      return l == 24 || l == 16 || l == 36;
    case 33:
      return l == 12 || l == 8 || l == 18;
    case 34:
      return l == 6 || l == 4 || l == 9;
    case 35:
      return n.NotenTyp == 2;
    case 36:
      return l % 3 != 0;
    case 37:
      return l % 9 == 0;
    case 38:
      return n.Bogen == 1;
    default:
      return false;
  }
}

// A bar-wide property against its criterion: 1 fails when absent, 2 when present.
bool Passt(int kriterium, bool vorhanden) {
  const int k = Suchkriterien[kriterium];
  return !((k == 1 && !vorhanden) || (k == 2 && vorhanden));
}

bool MetrumPasst() {
  return Passt(39, Doppeltakt == 1) &&
         Passt(41, MetrumZaehler == 2 || MetrumZaehler == 4 || MetrumZaehler == 8) &&
         Passt(42, MetrumZaehler == 3 || MetrumZaehler == 6 || MetrumZaehler == 12) &&
         Passt(43, MetrumNenner == 8);
}

}  // namespace

int SaveTyp::PruefeTakt() {
  bool gesehen[39] = {};
  for (int i = 0; i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) {
    const std::string schluessel = LinkerTeil(TaktZeilen[i]);
    const std::string wert = TrenneWert(TaktZeilen[i]);
    if (schluessel == "Metrum") {
      // A metre outside the format cannot be practised: no match.
      if (!LiesMetrumWert(wert) || !MetrumPasst()) return 0;
    } else if (schluessel == "Raster") {
      LiesRasterWert(wert, true);
      if (!Passt(40, ZweiSysteme == 1)) return 0;
    } else if (schluessel == "Note") {
      if (ZerlegeNotenZeile(wert) != 0) continue;  // a broken line has no features
      for (int k = 30; k <= 38; ++k) {
        if (!HatMerkmal(k, AktNote)) continue;
        if (Suchkriterien[k] == 2) return 0;
        gesehen[k] = true;
      }
    }
  }
  for (int k = 30; k <= 38; ++k) {
    if (Suchkriterien[k] == 1 && !gesehen[k]) return 0;
  }
  return 1;
}
