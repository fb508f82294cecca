// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the metronome, melody and output settings into memory.
#include "sound/metronom_einstellungen.h"

#include "base/ini_class.h"

// Each global starts at 0 and holds that until LeseMetronomEinstellungen copies its key from
// settings section MIDI; Tonhoehen takes the keys C to A in slots 0..5.
int MetronomVolume = 0;
int Metronom1 = 0;
int Metronom2 = 0;
int MidiKanal = 0;
int SignalOut = 0;
int msec = 0;
int TastaturTonAn = 0;
int Tonhoehen[kTonhoehen] = {};

namespace {

int Midi(const char* key) { return IniClass::Value("", "MIDI", key); }

}  // namespace

// Every call rereads all values, so a change made only in memory, such as the metronome switch's
// MetronomVolume, is overwritten.
void LeseMetronomEinstellungen() {
  MetronomVolume = Midi("MetronomVolume");
  Metronom1 = Midi("Metronom1");
  Metronom2 = Midi("Metronom2");
  MidiKanal = Midi("MidiKanal");
  SignalOut = Midi("SignalOut");
  msec = Midi("msec");
  TastaturTonAn = Midi("TastaturTonAn");
  const char* const noten[] = {"C", "D", "E", "F", "G", "A"};
  for (int i = 0; i < 6; ++i) Tonhoehen[i] = Midi(noten[i]);
}
