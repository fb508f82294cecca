// SPDX-License-Identifier: GPL-3.0-or-later
// The audio half of a sound entry: which sample slot it plays, and starting it at the time
// it was due (or stepping the volume of a channel it started earlier).
#include "platform/audio_out.h"
#include "sound/metronom_einstellungen.h"
#include "sound/sound_typ.h"

namespace {

constexpr int kDrumKanal = 10;
constexpr int kKlack = 3;       // normal metronome click
constexpr int kKling = 1;       // accented metronome click
constexpr int kErsatzDrum = 6;  // any percussion key without a sample of its own
constexpr int kTiefsteKlavierNote = 36;

}  // namespace

int KlangSlot(int Kanal, int Ton) {
  if (Kanal == kDrumKanal) {
    if (Ton == 21) return kKlack;
    if (Ton == 22) return kKling;
    if (Ton >= 35 && Ton <= 83) return Ton;
    return kErsatzDrum;
  }
  if (Kanal == MidiKanal) return Ton - kTiefsteKlavierNote;
  return 0;
}

void SoundTyp::SpielKlang() {
  AudioOut& audio = DieAudioAusgabe();
  if (Volume <= 0) {
    if (Channel != kKeinChannel) audio.SetVolume(Channel, Vol2);
    return;
  }
  // The due time, not the time of this tick: the output starts the sample exactly there
  // (plus its constant latency), so the tick's 4 ms do not show in the rhythm.
  const double start = static_cast<double>(StartZeit);
  Channel =
      audio.Play(KlangSlot(Kanal, Ton), static_cast<float>(Volume) / 127.0f, Zeit + start, Takt + start);
}
