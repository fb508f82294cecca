// SPDX-License-Identifier: GPL-3.0-or-later
// The position field itself: clearing it, entering notes, and reading it back (tick to
// pixel, pixel to tick, next onset).
#include <cmath>

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "notation/geometrie.h"
#include "notation/pos_typ.h"

PosTyp PosFeld[kPosFeldGroesse];

namespace {

bool gelegt = false;

// Half-line steps below the top staff line: C hangs under the staff on a ledger line, a
// rest sits at the top line.
int HalbLinie(int note) {
  switch (note) {
    case 0:
      return 10;
    case 1:
      return 9;
    case 2:
      return 8;
    case 3:
      return 7;
    case 4:
      return 6;
    case 5:
      return 5;
    default:
      return 0;
  }
}

}  // namespace

float NotenY(int note, int system) {
  return static_cast<float>(RandOben + SystemOben) +
         static_cast<float>(HalbLinie(note) + (system - 1) * SystemAbstand) * Massstab;
}

int FeldTaktLaenge() {
  const int laenge = TaktLaengeInTicks();
  return laenge < 0 || laenge > kLaengsterTakt ? -1 : laenge;
}

void PosTyp::CreateElements() {
  for (PosTyp& p : PosFeld) p = PosTyp{};
}

void PosTyp::ResetFeld() {
  // The whole field, not just the current metre's length: the metre may have changed since
  // the field was filled (the bar search reads many metres), and a stale note beyond it
  // would appear in the next longer bar.
  for (PosTyp& p : PosFeld) {
    p.X = 0;
    p.Belegt = 0;
    for (int s = 0; s < 2; ++s) p.S_NotenTyp[s] = p.S_Lang[s] = p.S_Bogen[s] = 0;
  }
  gelegt = false;
}

int PosTyp::SetPosFeld(int pos, int notenTyp, int lang, int note, int bogen, int system) {
  if (system != 1 && system != 2) return 0;
  if (lang < 1 || lang > kLaengsteNote) return 0;
  const int laenge = FeldTaktLaenge();
  if (pos < 0 || pos >= laenge) return 0;
  if (notenTyp == 2) note = -1;
  PosTyp& p = PosFeld[pos];
  const int s = system - 1;
  p.Belegt = 1;
  p.S_Lang[s] = lang;
  p.S_Note[s] = note;
  p.S_Y[s] = NotenY(note, system);
  p.S_NotenTyp[s] = notenTyp;
  p.S_Bogen[s] = bogen;
  return 1;
}

int PosTyp::IstGelegt() { return gelegt ? 1 : 0; }

void SetzeGelegt(bool wert) { gelegt = wert; }

int PosTyp::GetXPos(int t) {
  const int laenge = FeldTaktLaenge() < 0 ? 0 : FeldTaktLaenge();
  if (t >= 0) return GanzZahl(PosFeld[t <= laenge ? t : laenge].X);
  // Before the bar: the end's spacing mirrored; a time more than a bar early is clamped.
  const int index = laenge + t < 0 ? 0 : laenge + t;
  return GanzZahl(static_cast<float>(RandLinks + KopfBreite) + (PosFeld[index].X - PosFeld[laenge].X));
}

int PosTyp::WerStehtAufEchtPos(int x) {
  const int laenge = FeldTaktLaenge();
  const float fx = static_cast<float>(x);
  for (int t = 0; t <= laenge; ++t) {
    if (std::fabs(PosFeld[t].X - fx) < 1.0f) {
      // Of this column and the next the nearer one; this one on a tie.
      return std::fabs(PosFeld[t + 1].X - fx) < std::fabs(PosFeld[t].X - fx) ? t + 1 : t;
    }
  }
  return -1;
}

int PosTyp::WoStehtDieNaechste(int t) {
  const int laenge = FeldTaktLaenge() < 0 ? 0 : FeldTaktLaenge();
  for (int u = (t < 0 ? 0 : t + 1); u < laenge; ++u) {
    if (PosFeld[u].Belegt == 1) return u;
  }
  return laenge;
}
