// SPDX-License-Identifier: GPL-3.0-or-later
// Ties: an arc from each tied note back to the note or rest before it, then the tied notes
// merged into one sounding note for the melody and the expected taps.
#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "notation/bild_element.h"
#include "notation/pos_typ.h"

namespace {

// A tie on the first note or rest of a system has nothing to tie to and is left out, in the
// picture as in the sound (merging a note into itself would silence it).
void BoegenZeichnen(int laenge, int s) {
  const float m = Massstab;
  int p = -1;
  for (int t = 0; t <= laenge; ++t) {
    const PosTyp& feld = PosFeld[t];
    if (feld.Belegt != 1 || feld.S_Lang[s] <= 0) continue;
    if (feld.S_Bogen[s] == 1 && p >= 0) {
      const PosTyp& vor = PosFeld[p];
      BildElement::AddElement(GanzZahl(vor.X + 0.5f * m), GanzZahl(vor.S_Y[s] + 0.5f * m), Art::Bogen, -1,
                              feld.X - vor.X - m, 0, "", 0);
    }
    p = t;
  }
}

// Every tied note gives its length to the note its chain of ties starts from, so A-B-C
// tied in a row sound as one note A of all three lengths. A rest ends a chain: a note tied
// to a rest keeps its own onset (it cannot continue a note that has stopped sounding).
void LaengenVerbinden(int laenge, int s) {
  int kette = -1;  // the first note of the current chain of ties
  for (int t = 0; t <= laenge; ++t) {
    PosTyp& feld = PosFeld[t];
    if (feld.Belegt != 1 || feld.S_Lang[s] <= 0) continue;
    if (feld.S_NotenTyp[s] != 1) {
      kette = -1;
      continue;
    }
    if (feld.S_Bogen[s] == 1 && kette >= 0) {
      PosFeld[kette].S_Lang[s] += feld.S_Lang[s];
      feld.S_Lang[s] = 0;
    } else {
      kette = t;
    }
  }
}

}  // namespace

void PosTyp::HalteBogen() {
  const int laenge = FeldTaktLaenge();
  if (laenge < 0) return;
  for (int s = 0; s < 2; ++s) {
    BoegenZeichnen(laenge, s);
    LaengenVerbinden(laenge, s);
  }
}
