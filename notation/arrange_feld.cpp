// SPDX-License-Identifier: GPL-3.0-or-later
// ArrangeFeld: the x position of every tick column (natural widths by note length, fitted
// to the picture width), then the picture elements of notes, rests and everything on them.
#include <cmath>

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "notation/bild_element.h"
#include "notation/geometrie.h"
#include "notation/notation_hooks.h"
#include "notation/pos_typ.h"

namespace {

constexpr int kLeer = kLaengsteNote;  // a system with nothing starting counts as this long

// Steps 1 to 4: raw x of every column 0 .. L, in layout units. Returns the raw x of the end.
float NatuerlicheBreiten(int laenge) {
  float rohX = 0.0f;
  long long tickSumme = 0;
  int letzte = -1;
  for (int t = 0; t <= laenge; ++t) {
    PosTyp& p = PosFeld[t];
    if (p.Belegt != 1) continue;
    const int l0 = p.S_Lang[0] > 0 ? p.S_Lang[0] : kLeer;
    const int l1 = p.S_Lang[1] > 0 ? p.S_Lang[1] : kLeer;
    const int d = l0 < l1 ? l0 : l1;
    tickSumme += d;
    letzte = t;
    p.X = rohX;
    rohX += std::sqrt(120.0f * static_cast<float>(d));
  }
  // A bar still being written: the rest of it up to the end column evenly spaced.
  if (tickSumme != laenge) {
    const float a =
        tickSumme == 0 ? 3.0f : static_cast<float>(GanzZahl(rohX / static_cast<float>(tickSumme)));
    for (int t = letzte + 1; t < laenge; ++t) {
      PosFeld[t].X = rohX;
      rohX += a;
    }
  }
  // The end column takes part in the interpolation as if something started there.
  PosFeld[laenge].X = rohX;
  PosFeld[laenge].Belegt = 1;
  int vorige = -1;
  for (int t = 0; t <= laenge; ++t) {
    if (PosFeld[t].Belegt != 1) continue;
    if (vorige >= 0) {
      const float x0 = PosFeld[vorige].X, x1 = PosFeld[t].X;
      for (int u = vorige + 1; u < t; ++u) {
        PosFeld[u].X = x0 + (x1 - x0) * static_cast<float>(u - vorige) / static_cast<float>(t - vorige);
      }
    }
    vorige = t;
  }
  PosFeld[laenge].Belegt = 0;
  return rohX;
}

// Step 5: raw units to pixels, squeezing dense bars into the width but never spreading a
// sparse bar by more than half again.
void AnBreiteAnpassen(int laenge, float rohEnde) {
  const float m = Massstab;
  const float w = rohEnde * 0.1f * m;
  const float platz =
      static_cast<float>(BildBreite - KopfBreite) - 4.0f * m - static_cast<float>(Doppeltakt) * 6.0f * m;
  float f = w > 0.0f ? platz / w : 1.5f;
  if (f > 1.5f) f = 1.5f;
  for (int t = 0; t <= laenge + 1; ++t) {
    PosFeld[t].X = PosFeld[t].X * 0.1f * m * f + static_cast<float>(KopfBreite + RandLinks);
  }
}

// Step 6: room for the middle bar line of a double bar; the free ticks before the middle
// lead smoothly into the gap.
void DoppeltaktLuecke(int laenge) {
  const float luecke = 6.0f * Massstab;
  const int mitte = laenge / 2;
  for (int t = mitte; t <= laenge + 1; ++t) PosFeld[t].X += luecke;
  int r = -1;
  for (int t = 0; t < mitte; ++t) {
    if (PosFeld[t].Belegt == 1) r = t;
  }
  const int frei = mitte - 1 - r;
  for (int i = 1; i <= frei; ++i) {
    PosFeld[r + i].X += static_cast<float>(i) * luecke / static_cast<float>(frei);
  }
}

// Step 7: pictures of rests and of the notes the beams do not draw, and ledger lines.
void NotenUndPausen(int laenge) {
  for (int t = 0; t <= laenge + 1; ++t) {
    const PosTyp& p = PosFeld[t];
    if (p.Belegt != 1) continue;
    for (int s = 0; s < 2; ++s) {
      const int lang = p.S_Lang[s];
      const int typ = p.S_NotenTyp[s];
      if (typ == 2 || (typ == 1 && (lang > 23 || lang == 16))) {
        BildElement::TypFinden(GanzZahl(p.X), GanzZahl(p.S_Y[s]), lang, typ, p.S_Bogen[s], t);
      }
      if (typ == 1 && p.S_Note[s] == 0) {
        BildElement::AddElement(GanzZahl(p.X - 1.75f * Massstab), GanzZahl(p.S_Y[s]), Art::Hilfslinie, t, 0,
                                0, "", 0);
      }
    }
  }
}

}  // namespace

int PosTyp::ArrangeFeld() {
  const int laenge = FeldTaktLaenge();
  if (laenge < 0) return 0;
  const float rohEnde = NatuerlicheBreiten(laenge);
  AnBreiteAnpassen(laenge, rohEnde);
  if (Doppeltakt == 1) DoppeltaktLuecke(laenge);
  SetzeGelegt(true);
  NotenUndPausen(laenge);
  BalkenErstellen();
  HalteBogen();
  TriolenErstellen();
  // The expectation windows of a practice run, after the ties have merged the lengths.
  if (UebungLaeuft == 1 && ErwartungenAn == 1 && NotationHaken.Erwartungen) NotationHaken.Erwartungen();
  ZaehlenHinzuFuegen();
  return 1;
}
