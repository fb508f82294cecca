// SPDX-License-Identifier: GPL-3.0-or-later
// Scheduling the drums of one bar: the pattern once, and once more from its end when it is
// shorter than the bar (a 4/4 groove in a 6/4 bar fills the last two beats with its start).
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "sound/drums.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

constexpr int kDrumKanal = 10;

// Adds the events shifted by `versatz` ticks up to the bar end.
void Durchgang(int versatz, int taktTicks) {
  for (const DrumEventTyp& e : DrumEvents) {
    const int pos = e.Pos + versatz;
    if (pos >= taktTicks) break;
    const double zeit = TaktStart + pos * MsProTickGenau();
    SoundTyp::AddSound(zeit, e.Note, kDrumKanal, e.Volume * DrumVolume / 127, 0, 0, kKeinChannel, 1.0f);
    SoundTyp::ZumTakt(TaktStart);
  }
}

}  // namespace

void DrumsFuerTakt() {
  const int taktTicks = TaktLaengeInTicks();
  Durchgang(0, taktTicks);
  // A pattern of no length would only play its hits twice on top of each other.
  if (DrumTaktTicks > 0 && DrumTaktTicks < taktTicks) Durchgang(DrumTaktTicks, taktTicks);
}
