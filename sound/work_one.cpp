// SPDX-License-Identifier: GPL-3.0-or-later
// Performing one entry of the sound list: a MIDI message with its note-off, or a sample with
// its fade, and the scheduling of the next bar on a bar's last click.
#include "sound/metronom_einstellungen.h"
#include "sound/midi.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

constexpr int kFadeSchritte = 21;  // 0.9^20 leaves about 12 % of the start volume
constexpr int kFadeAbstand = 20;   // ms between two steps
constexpr float kFadeFaktor = 0.9f;

}  // namespace

void SoundTyp::Klingen() {
  if (SignalOut == 1 && !Vorgebucht) {
    MIDI::Send(Kanal, Ton, Volume);  // velocity 0 is the note-off
    if (Lang > 0) AddSound(Zeit + Lang, Ton, Kanal, 0, 0, 0, kKeinChannel, 1.0f);
    return;
  }
  if (!Vorgebucht) SpielKlang();
  if (Lang > 0) {
    // A sample has its own length; the written length is shown by fading it from three
    // quarters of the note on. The sample then rings out quietly.
    const float v = static_cast<float>(Volume) / 127.0f;
    const double start = Zeit + (Lang / 4) * 3;
    float faktor = 1.0f;
    for (int k = 0; k < kFadeSchritte; ++k) {
      AddSound(start + kFadeAbstand * k, Ton, Kanal, 0, 0, 0, Channel, v * faktor);
      faktor *= kFadeFaktor;
    }
  }
}

void SoundTyp::WorkOne() {
  Klingen();
  if (Message == 3) NaechsterTakt();
}
