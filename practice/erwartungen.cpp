// SPDX-License-Identifier: GPL-3.0-or-later
// The expectation windows of the laid-out bar: every sounding note gets a window that opens
// a third of its length before it and closes two thirds after it, never overlapping the
// window before it, the first one reaching back into the previous pass.
#include "notation/pos_typ.h"
#include "practice/schuss_typ.h"

void PosTyp::ErstelleErwartungsListe() {
  // The windows belong to the bar laid out now; laying the same bar out again (a resize)
  // must not leave a second set behind that every tap would match twice.
  ErwartungsListe.clear();
  const int laenge = FeldTaktLaenge();
  if (laenge < 0) return;
  for (int s = 0; s < 2; ++s) {
    for (int i = 0; i <= laenge; ++i) {
      const PosTyp& p = PosFeld[i];
      if (p.Belegt == 1 && p.S_Lang[s] > 0 && p.S_NotenTyp[s] == 1)
        SchussTyp::AddErwartung(i, s, p.S_Lang[s]);
    }
  }
  SchussTyp::CompleteListe();
}

void SchussTyp::AddErwartung(int Wo, int System, int Lang) {
  ErwartungsTyp e;
  e.Wo = Wo;
  e.System = System;
  e.Bis = Lang / 3;  // the third, until CompleteListe turns it into the window's end
  ErwartungsListe.push_back(e);
}

void SchussTyp::CompleteListe() {
  const int laenge = FeldTaktLaenge() < 0 ? 0 : FeldTaktLaenge();
  // One running value for both systems: an empty system inherits what the one before left.
  int a = 0;
  for (int s = 0; s < 2; ++s) {
    EndeTick[s] = laenge;
    for (const ErwartungsTyp& e : ErwartungsListe) {
      if (e.System == s) a = e.Wo + 2 * e.Bis;
    }
    if (a < EndeTick[s]) EndeTick[s] = a + 1;
    a -= laenge;  // the end of the last window, one pass back
    for (ErwartungsTyp& e : ErwartungsListe) {
      if (e.System != s) continue;
      const int drittel = e.Bis;
      e.Von = e.Wo - drittel < a ? a : e.Wo - drittel;
      e.Bis = e.Wo + 2 * drittel - 1;
      a = e.Bis + 1;
    }
  }
}
