// SPDX-License-Identifier: GPL-3.0-or-later
// The metronome: one click per beat, accents on the first beat and, in a double bar, on the
// first beat of its second half. Clicks are scheduled even when inaudible: the last one
// carries the chain to the next bar.
#include "sound/metronom.h"

#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "sound/metronom_einstellungen.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

constexpr int kDrumKanal = 10;

// Beats at their exact time, not truncated to the millisecond.
double SchlagZeit(int i) { return TaktStart + i * MsProSchlagGenau(); }

void Klick(double zeit, int note, int message) {
  SoundTyp::AddSound(zeit, note, kDrumKanal, MetronomVolume, 0, message, kKeinChannel, 1.0f);
  SoundTyp::ZumTakt(TaktStart);
}

}  // namespace

void MetronomFuerTakt() {
  const int z = MetrumZaehler;
  Klick(TaktStart, Metronom1, 1);
  for (int i = 1; i <= z - 2; ++i) {
    const bool zweiteHaelfte = Doppeltakt == 1 && i == z / 2;
    Klick(SchlagZeit(i), zweiteHaelfte ? Metronom1 : Metronom2, 0);
  }
  // A bar of one beat (or a broken one) still ends: its last click lies on the first.
  Klick(SchlagZeit(z - 1 > 0 ? z - 1 : 0), Metronom2, 3);
}
