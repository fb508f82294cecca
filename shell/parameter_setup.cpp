// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter::Form_Setup: the dialog's controls filled from the settings, and the device
// lists of the MIDI ports, the audio drivers and the capture devices.
#include <string>
#include <vector>

#include "base/ini_class.h"
#include "practice/einzaehlen.h"
#include "shell/parameter.h"
#include "shell/parameter_intern.h"
#include "sound/midi.h"

namespace {

using P = Parameter;

// Reads an integer from section MIDI, where most of this dialog's settings live.
int Wert(const char* key) { return IniClass::Value("", "MIDI", key); }

// A control that was never built is skipped.
void Druecke(int knopf, bool an) {
  if (P::Button[knopf]) P::Button[knopf]->SetPressed(an);
}

// A MIDI port list as the MIDI layer names them, up to eleven, ending at the first gap.
template <class Name>
std::vector<std::string> Ports(Name name) {
  std::vector<std::string> ports;
  for (int i = 0; i <= 10; ++i) {
    // name is any callable taking the index; here it is the MIDI layer's list function.
    const std::string n = name(i);
    if (n.empty()) break;
    ports.push_back(n);
  }
  return ports;
}

}  // namespace

std::vector<std::string> MidiAusgaenge() { return Ports(MIDI::ListOutDevices); }
std::vector<std::string> MidiEingaenge() { return Ports(MIDI::ListInDevices); }

// Each option group is pressed from a single reading, so at most one button in each group is down.
int Parameter::Form_Setup() {
  Druecke(BUT_LAENGE, Wert("NotenLang") == 1);
  Druecke(BUT_EINZAEHLEN, EinzaehlenEingeschaltet());
  const bool modern = Wert("ZaehlArt") == 1;
  Druecke(BUT_MODERN, modern);
  Druecke(BUT_KLASS, !modern);
  const bool midiAus = Wert("SignalOut") == 1;
  Druecke(BUT_OUT_MIDI, midiAus);
  Druecke(BUT_OUT_AUDIO, !midiAus);
  // A value other than 0, 1 or 2 leaves all three input buttons unpressed.
  const int signalIn = Wert("SignalIn");
  Druecke(BUT_IN_TASTE, signalIn == 0);
  Druecke(BUT_IN_MIDI, signalIn == 1);
  Druecke(BUT_IN_AUDIO, signalIn == 2);
  Druecke(BUT_TONAN, Wert("TastaturTonAn") == 1);
  Druecke(BUT_MITSCHL, Wert("MitDrums") == 1);

  SetMySliderValue(SLID_METRO_VOL, Wert("MetronomVolume"), "");
  SetMySliderValue(SLID_METRO_1, Wert("Metronom1"), "");
  SetMySliderValue(SLID_METRO_2, Wert("Metronom2"), "");
  SetMySliderValue(SLID_TON_KAN, Wert("MidiKanal"), "");
  // Only the valuation slider shows a "%".
  SetMySliderValue(SLID_BEWERT, Wert("Bewertung"), "%");
  SetMySliderValue(SLID_IN_KANAL, Wert("MidiInKanal"), "");
  ZeigeEingangsKanal(Wert("MidiInKanal"));
  SetMySliderValue(SLID_WEITER, IniClass::Value("", "Allgemein", "WeiterNach"), "");
  SetMySliderValue(SLID_AKZENT, IniClass::Value("", "Allgemein", "AkzentDynamik"), "");
  const RampenWerte rampe = RampeAusEinstellung();
  SetMySliderValue(SLID_RAMPE_SCHRITT, rampe.schritt, "");
  SetMySliderValue(SLID_RAMPE_RUNDEN, rampe.runden, "");
  SetMySliderValue(SLID_RAMPE_ZIEL, rampe.ziel, "");
  static const char* const kNoten[6] = {"C", "D", "E", "F", "G", "A"};
  for (int k = 0; k < 6; ++k) SetMySliderValue(SLID_NOTEN + k, Wert(kNoten[k]), "");

  // The MIDI layer starts before its ports are listed. Each list is read once and serves both the
  // combo boxes and the enabling below.
  MIDI::StartUp();
  const std::vector<std::string> ausgaenge = MidiAusgaenge();
  const std::vector<std::string> eingaenge = MidiEingaenge();
  FuelleGeraete(ausgaenge, eingaenge);
  // Without a port the MIDI output cannot be chosen; a stored choice falls back to the
  // samples.
  if (Button[BUT_OUT_MIDI]) Button[BUT_OUT_MIDI]->SetEnabled(!ausgaenge.empty());
  if (Button[BUT_IN_MIDI]) Button[BUT_IN_MIDI]->SetEnabled(!eingaenge.empty());
  if (ausgaenge.empty()) {
    if (midiAus) {
      Druecke(BUT_OUT_MIDI, false);
      Druecke(BUT_OUT_AUDIO, true);
      // The fallback is written to the settings at once, without waiting for OK: SignalOut 1 with
      // no ports becomes 0.
      SchreibeEinstellung("MIDI", "SignalOut", "0");
    }
  }

  // The same for input: SignalIn 1 with no ports falls back to the keyboard, 0.
  if (eingaenge.empty()) {
    if (signalIn == 1) {
      Druecke(BUT_IN_MIDI, false);
      Druecke(BUT_IN_TASTE, true);
      SchreibeEinstellung("MIDI", "SignalIn", "0");
    }
  }
  // Always 0.
  return 0;
}
