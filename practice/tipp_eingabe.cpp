// SPDX-License-Identifier: GPL-3.0-or-later
// From a key, a microphone tap or a MIDI note to a hit: which system it belongs to, where it
// lies in the looping bar, forgotten notes, and the echo tone.
#include "practice/tipp_eingabe.h"

#include <cmath>

#include "bars/modus_flags.h"
#include "bars/takt_zustand.h"
#include "base/ini_class.h"
#include "platform/clock.h"
#include "practice/einzaehlen.h"
#include "practice/schuss_typ.h"
#include "sound/audio_input.h"
#include "sound/metronom_einstellungen.h"
#include "sound/midi.h"
#include "sound/sound_typ.h"

namespace {

constexpr int kMidiNoteAn = 9;

// With two systems the low keys and notes go to the lower system.
int TastenSystem(int key) {
  if (key >= '1' && key <= '5') return ZweiSysteme + 1;
  if (key >= 55 && key <= 58) return ZweiSysteme;
  return 0;
}

// The position of the tap in the looping bar, to the nearest ms; -1 when the bar has no length.
int ZeitImTakt(double zeit) {
  if (TaktMs <= 0) return -1;
  double t = std::fmod(zeit - static_cast<double>(StartZeit), static_cast<double>(TaktMs));
  // A tap from just before a restart lies before the time base.
  if (t < 0) t += TaktMs;
  return static_cast<int>(std::lround(t)) % TaktMs;
}

void Treffer(int system, double zeit) {
  if (ImEinzaehlen(zeit)) return;  // the count-in is not rated
  GehalteneTaste[system] = 1;
  const int t = ZeitImTakt(zeit);
  if (t < 0) return;
  SchussTyp::AddSchuss(t, system);
  if (Justiermodus != 1) SchussTyp::VergesseneFinden(t, system);
}

void Losgelassen() {
  for (int& g : GehalteneTaste) g = 0;
}

}  // namespace

int TastenTon(int key) {
  if (key >= '1' && key <= '5') return Tonhoehen[key - '1'] - 12;
  if (key >= '6' && key <= '9') return Tonhoehen[key - '6'];
  if (key == 58) return Tonhoehen[4];
  if (key == '0') return Tonhoehen[4];
  return 77;
}

void TippEingabe(int key, int down) { TippEingabeZu(key, down, MillisecsGenau()); }

void TippEingabeZu(int key, int down, double zeit) {
  if (UebungLaeuft != 1) return;
  if (!down) {
    Losgelassen();
    return;
  }
  Treffer(TastenSystem(key), zeit);
  if (TastaturTonAn == 1) SoundTyp::AddSound(0, TastenTon(key), MidiKanal, 120, 0, 0, kKeinChannel, 1.0f);
}

namespace {

// The settings' MIDI input channel, 1..16; 0 takes every channel.
bool AufEingangsKanal(const MidiMessageTyp& m) {
  const int kanal = IniClass::Value("", "MIDI", "MidiInKanal");
  return kanal < 1 || kanal > 16 || m.Kanal + 1 == kanal;
}

}  // namespace

void MidiTipp() {
  if (MIDI::IsAnyMessage() <= 0) return;
  const MidiMessageTyp m = MIDI::GetNextMessage();
  // Other channels (a sequencer's clock, a second instrument) are no taps.
  if (!AufEingangsKanal(m)) return;
  const int system = m.Note < 58 ? ZweiSysteme + 1 : ZweiSysteme;
  if (m.Typ == kMidiNoteAn && m.Volume >= 1) {
    Treffer(system, m.Zeit > 0 ? m.Zeit : MillisecsGenau());
    if (TastaturTonAn == 1) SoundTyp::AddSound(0, m.Note, 1, 120, 0, 0, kKeinChannel, 1.0f);
    return;
  }
  Losgelassen();
  if (TastaturTonAn == 1) SoundTyp::AddSound(0, m.Note, 1, 0, 0, 0, kKeinChannel, 1.0f);
}

void InstalliereAudioTipps() {
  SetzeAudioTippZiel([](int code, int down, double zeit) { TippEingabeZu(code, down, zeit); });
}
