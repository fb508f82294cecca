// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog's test buttons: a bar of clicks and five melody notes, played on the
// output the settings choose at this moment.
#include "base/ini_class.h"
#include "sound/metronom.h"
#include "sound/metronom_einstellungen.h"
#include "sound/midi.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

int Midi(const char* key) { return IniClass::Value("", "MIDI", key); }

// The output as the settings say now (the dialog may just have changed it).
void AusgabeWaehlen() {
  SignalOut = Midi("SignalOut");
  if (SignalOut == 1) {
    MIDI::StartUp();
    MIDI::OutAuf(IniClass::Lesen("", "MIDI", "MidiOutDevice"));
  }
}

}  // namespace

void MetronomTest() {
  AusgabeWaehlen();
  // On MIDI the clicks are the chosen notes; the samples have their own click sounds.
  const int akzent = SignalOut == 1 ? Midi("Metronom1") : 22;
  const int normal = SignalOut == 1 ? Midi("Metronom2") : 21;
  const int volume = Midi("MetronomVolume");
  SoundTyp::ResetListe();
  for (int i = 0; i < 4; ++i)
    SoundTyp::AddSound(600 * i, i == 0 ? akzent : normal, 10, volume, 0, 0, kKeinChannel, 1.0f);
  Wiedergabe = 1;
}

void MelodieTest() {
  AusgabeWaehlen();
  MidiKanal = Midi("MidiKanal");
  SoundTyp::ResetListe();
  Wiedergabe = 1;
  MelodieAn = 1;
  const char* const noten[] = {"C", "D", "E", "F", "G"};
  for (int i = 0; i < 5; ++i)
    SoundTyp::AddSound(200 * i, Midi(noten[i]), MidiKanal, 127, 600, 0, kKeinChannel, 1.0f);
}
