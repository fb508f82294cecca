// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter::Event and the dialog's life: pages, every control writing its setting at once,
// the test sounds, the language, the device choices, and the input test light.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "platform/audio_out.h"
#include "practice/timer_takt.h"
#include "shell/mdi.h"
#include "shell/mdi_bilder.h"
#include "shell/mikrofon_wahl.h"
#include "shell/parameter.h"
#include "shell/parameter_intern.h"
#include "sound/audio_input.h"
#include "sound/klaenge.h"
#include "sound/metronom.h"
#include "sound/midi.h"

// Set by ZeigeSeite and by the input choices in Event; Abbauen puts both back to 0.
int MidiTestAn = 0;
int MidiTestStatus = 0;

namespace {

using P = Parameter;

std::string An(Gadget* knopf) { return knopf && knopf->Pressed() ? "1" : "0"; }

// Every MIDI-section key goes through SchreibeEinstellung, so a failed write shows in the status
// line.
void Midi(const char* key, const std::string& value) { SchreibeEinstellung("MIDI", key, value); }

void Ampel(int status) {
  // The light's pictures are consecutive: status 0, 1 and 2 pick kAmpelBild, kAmpelBild + 1 and
  // kAmpelBild + 2.
  if (P::Panel[P::PAN_AMPEL]) P::Panel[P::PAN_AMPEL]->SetPicture(kAmpelBild + status);
}

// Back to the item of a value; a value no longer listed leaves no item chosen.
void Waehle(int combo, const std::string& wert) {
  if (P::Combo[combo]) P::Combo[combo]->SetSelection(GeraeteIndex(combo, wert));
}

void MainWindowEnabled(bool an) {
  if (Mdi::Fenster) Mdi::Fenster->SetEnabled(an);
}

// Sounds in samples: the two click samples as metronome notes.
void AudioAus() {
  Midi("SignalOut", "0");
  P::SetzeMetronomWie(22, 21);
}

// A MIDI port chosen in a combo box: opened at once. When it does not open as the port of
// that name, the previous choice comes back and the status line says why.
template <class Auf, class Zustand, class PortName>
void MidiPortGewaehlt(int combo, const char* key, const std::string& name, Auf auf, Zustand zustand,
                      PortName portName) {
  // Noted before the write, so a failed open can put the old port back in the setting, the combo
  // box and the device.
  const std::string vorher = IniClass::Lesen("", "MIDI", key);
  Midi(key, name);
  auf(name);
  // Success needs both state 3 and the port's reported name equal to the chosen name; anything
  // else falls back.
  if (zustand() == 3 && portName() == name) return;
  // The reason is read before the previous port is reopened, so it belongs to the failed attempt.
  const std::string grund = MIDI::LetzterFehler();
  Midi(key, vorher);
  Waehle(combo, vorher);
  if (!vorher.empty()) auf(vorher);
  std::string text = ErsetzePlatzhalter("{{The MIDI port '[*]' could not be opened}}", name);
  if (!grund.empty()) text += ": " + grund;
  SetzeStatusText(text);
}

// The audio output chosen: reopened with the samples reloaded; a driver that does not open
// gives way to the one before, so the program never falls silent by a choice.
void AudioTreiberGewaehlt(const std::string& name) {
  const std::string vorher = IniClass::Lesen("", "MIDI", "AudioOutDevice");
  Midi("AudioOutDevice", name);
  // The sounds load with the new setting already in place; only afterwards does IsOpen tell
  // whether that driver works.
  LadeKlaenge();
  AudioOut& audio = DieAudioAusgabe();
  if (audio.IsOpen()) return;
  const std::string grund = audio.LastError();
  Midi("AudioOutDevice", vorher);
  Waehle(P::COMB_AUDIO_OUT, vorher);
  // Reloaded with the previous driver; whether that one opens is not checked again.
  LadeKlaenge();
  std::string text = ErsetzePlatzhalter("{{The audio output '[*]' could not be opened}}", name);
  if (!grund.empty()) text += ": " + grund;
  SetzeStatusText(text);
}

// The capture device chosen: a running microphone moves over to it at once.
void AudioEingangGewaehlt(const std::string& name) {
  // Written, and the sounds reloaded, even when the microphone is off, so the next opening uses
  // the new device.
  Midi("AudioInDevice", name);
  LadeKlaenge();
  if (MikrofonAn != 1) return;
  // Capture stops before the device closes, and the device reopens before capture starts again.
  AudioAufnahmeStoppen();
  AudioEingangSchliessen();
  if (AudioEingangOeffnen() == 1) {
    AudioAufnahmeStarten();
    return;
  }
  // The reason went to the user already; the keyboard stays as input.
  MikrofonAn = 0;
  if (Mdi::Menu[Mdi::MENU_MIKRO]) Mdi::Menu[Mdi::MENU_MIKRO]->SetPressed(false);
}

}  // namespace

// Returns 0 when the write succeeded, and 1 after putting the settings file's error into the
// status line.
int SchreibeEinstellung(const std::string& section, const std::string& key, const std::string& value) {
  if (IniClass::Schreiben("", section, key, value) == 0) return 0;
  SetzeStatusText(ErsetzePlatzhalter("{{The settings could not be saved: [*]}}", IniClass::LetzterFehler()));
  return 1;
}

int Parameter::SetMySliderValue(int index, int value, const std::string& unit) {
  // The bound of 30 is the size of the slider tables; an index outside them does nothing, yet
  // still returns 0.
  if (index < 0 || index >= 30) return 0;
  if (Slider[index]) Slider[index]->SetValue(value);
  if (SliderAnzeige[index]) SliderAnzeige[index]->SetText(std::to_string(value) + unit);
  return 0;
}

int Parameter::SetzeMetronomWie(int note1, int note2) {
  Midi("Metronom1", std::to_string(note1));
  Midi("Metronom2", std::to_string(note2));
  SetMySliderValue(SLID_METRO_1, note1, "");
  SetMySliderValue(SLID_METRO_2, note2, "");
  return 0;
}

int Parameter::MeldeMidiMessage() {
  // At most one message is taken per call. The first message of any kind moves the light from 0 to
  // 1, and a message of type 9 moves it to 2, where it stays until a reset.
  if (MidiTestStatus < 3 && MIDI::IsAnyMessage() > 0) {
    if (MidiTestStatus == 0) MidiTestStatus = 1;
    const MidiMessageTyp message = MIDI::GetNextMessage();
    if (message.Typ == 9) MidiTestStatus = 2;
    Ampel(MidiTestStatus);
  }
  return 0;
}

void Parameter::ZeigeSeite(int n) {
  // All five pages, 0 to 4, are hidden first, so at most one shows; an n outside that range leaves
  // none visible.
  for (int i = 0; i <= 4; ++i) {
    if (Panel[i]) Panel[i]->SetVisible(false);
  }
  if (n >= 0 && n <= 4 && Panel[n]) Panel[n]->SetVisible(true);
  // Choosing the MIDI input page restarts the test at state 0. Any other page stops it and drains
  // the pending messages, so they do not light the next test.
  if (n == PAN_MIDI_IN) {
    MidiTestAn = 1;
    MidiTestStatus = 0;
    Ampel(0);
  } else {
    MidiTestAn = 0;
    while (MIDI::IsAnyMessage() > 0) MIDI::GetNextMessage();
  }
}

void ZeigeEingangsKanal(int kanal) {
  Gadget* anzeige = P::SliderAnzeige[P::SLID_IN_KANAL];
  if (anzeige) anzeige->SetText(kanal == 0 ? "{{All}}" : std::to_string(kanal));
}

void Parameter::SliderBewegt(int index, int position) {
  // The plain number goes up first; for the input channel, ZeigeEingangsKanal then replaces it, so
  // 0 shows as All.
  if (SliderAnzeige[index]) SliderAnzeige[index]->SetText(std::to_string(position));
  if (index == SLID_IN_KANAL) ZeigeEingangsKanal(position);
  static const char* const kNoten[6] = {"C", "D", "E", "F", "G", "A"};
  const std::string wert = std::to_string(position);
  switch (index) {
    case SLID_METRO_VOL:
      Midi("MetronomVolume", wert);
      break;
    case SLID_METRO_1:
      Midi("Metronom1", wert);
      break;
    case SLID_METRO_2:
      Midi("Metronom2", wert);
      break;
    case SLID_TON_KAN:
      Midi("MidiKanal", wert);
      break;
    case SLID_BEWERT:
      Midi("Bewertung", wert);
      break;
    case SLID_IN_KANAL:
      Midi("MidiInKanal", wert);
      break;
    case SLID_WEITER:
      SchreibeEinstellung("Allgemein", "WeiterNach", wert);
      break;
    case SLID_AKZENT:
      SchreibeEinstellung("Allgemein", "AkzentDynamik", wert);
      break;
    case SLID_RAMPE_SCHRITT:
    case SLID_RAMPE_RUNDEN:
    case SLID_RAMPE_ZIEL: {
      // The three ramp sliders share one setting. It is read whole, the moved field is changed
      // through a reference, and the whole is written back, so the other two keep their values.
      RampenWerte rampe = RampeAusEinstellung();
      int& zahl = index == SLID_RAMPE_SCHRITT  ? rampe.schritt
                  : index == SLID_RAMPE_RUNDEN ? rampe.runden
                                               : rampe.ziel;
      zahl = position;
      SchreibeRampe(rampe);
      break;
    }
    default:
      // Sliders 4 to 9 map to the note keys, e.g. index 6 gives kNoten[2], "E"; any other index
      // writes nothing.
      if (index >= SLID_NOTEN && index < SLID_NOTEN + 6) Midi(kNoten[index - SLID_NOTEN], wert);
      break;
  }
}

void Parameter::ComboGewaehlt(int combo, int item) {
  const std::vector<std::string> items = Combo[combo]->Items();
  // No item chosen changes nothing.
  if (item < 0 || item >= static_cast<int>(items.size())) return;
  // GeraeteWert turns the item into the value stored in the setting; Waehle maps a value back to
  // an item through GeraeteIndex.
  const std::string name = GeraeteWert(combo, item);
  switch (combo) {
    case COMB_MIDI_OUT:
      MidiPortGewaehlt(combo, "MidiOutDevice", name, MIDI::OutAuf, MIDI::OutZustand, MIDI::OutPortName);
      break;
    case COMB_AUDIO_OUT:
      AudioTreiberGewaehlt(name);
      break;
    case COMB_MIDI_IN:
      // The light goes back to state 0 before the new port opens, so the test starts over for it.
      MidiTestStatus = 0;
      Ampel(0);
      MidiPortGewaehlt(combo, "MidiInDevice", name, MIDI::InAuf, MIDI::InZustand, MIDI::InPortName);
      break;
    case COMB_AUDIO_IN:
      AudioEingangGewaehlt(name);
      break;
    default:
      break;
  }
}

int Parameter::Event(const GadgetEreignis& ereignis) {
  Gadget* q = ereignis.Quelle;
  if (!q || !ParameterFenster) return 0;
  // Daten carries the page number from the toolbar, the position from a slider and the item index
  // from a combo box.
  if (q == ParameterToolBar) {
    ZeigeSeite(ereignis.Daten);
    return 0;
  }
  for (int i = 0; i < 30 && Slider[i]; ++i) {
    if (q == Slider[i]) {
      SliderBewegt(i, ereignis.Daten);
      return 0;
    }
  }
  // Combo entries may be empty anywhere, so each of the ten is checked.
  for (int c = 0; c < 10; ++c) {
    if (Combo[c] && q == Combo[c]) {
      ComboGewaehlt(c, ereignis.Daten);
      return 0;
    }
  }
  // q is not null here, so the empty entries of the button table can never match.
  const auto* it = std::find(std::begin(Button), std::end(Button), q);
  if (it == std::end(Button)) return 0;
  switch (static_cast<int>(it - std::begin(Button))) {
    case BUT_OK:
      Geschlossen();
      break;
    case BUT_ABBRECHEN:
      Abbrechen();
      break;
    case BUT_LAENGE:
      Midi("NotenLang", An(q));
      break;
    case BUT_EINZAEHLEN:
      SchreibeEinstellung("Allgemein", "Einzaehlen", An(q));
      break;
    case BUT_TONAN:
      Midi("TastaturTonAn", An(q));
      break;
    case BUT_MITSCHL:
      Midi("MitDrums", An(q));
      break;
    case BUT_KLASS:
      Midi("ZaehlArt", "0");
      break;
    case BUT_MODERN:
      Midi("ZaehlArt", "1");
      break;
    case BUT_WIE_MET:
      SetzeMetronomWie(22, 21);
      break;
    case BUT_WIE_KLN:
      SetzeMetronomWie(67, 75);
      break;
    case BUT_WIE_SCH:
      SetzeMetronomWie(37, 43);
      break;
    case BUT_TESTMETRO:
      MetronomTest();
      break;
    case BUT_TESTTON:
      MelodieTest();
      break;
    case BUT_OUT_AUDIO:
      AudioAus();
      break;
    case BUT_OUT_MIDI:
      if (MidiAusgaenge().empty()) {
        // No MIDI output to play on: the samples stay.
        q->SetPressed(false);
        q->SetEnabled(false);
        if (Button[BUT_OUT_AUDIO]) Button[BUT_OUT_AUDIO]->SetPressed(true);
        AudioAus();
        break;
      }
      SetzeMetronomWie(67, 75);
      Midi("SignalOut", "1");
      break;
    case BUT_IN_TASTE:
      Midi("SignalIn", "0");
      MikrofonWaehlen(false);
      break;
    case BUT_IN_MIDI:
      if (MidiEingaenge().empty()) {
        // No MIDI input to listen to: the keyboard stays.
        q->SetPressed(false);
        q->SetEnabled(false);
        if (Button[BUT_IN_TASTE]) Button[BUT_IN_TASTE]->SetPressed(true);
        Midi("SignalIn", "0");
        break;
      }
      Midi("SignalIn", "1");
      // Because 1 is written first, MikrofonWaehlen finds that the source is not the microphone
      // and leaves it at 1 while it closes a running microphone.
      MikrofonWaehlen(false);
      MidiTestStatus = 0;
      break;
    case BUT_IN_AUDIO:
      // Only the setting changes here; MikrofonNachEinstellung turns the microphone on from it at
      // a run's start.
      Midi("SignalIn", "2");
      MidiTestStatus = 0;
      break;
    case BUT_SPRACHE:
      // Cycles 0, 1, 2 and back to 0: for 2, 2 + 1 = 3 gives 0. The extra + 3 keeps a negative
      // value in range: -2 gives -1 % 3 = -1, then (-1 + 3) % 3 = 2.
      AktSprache = ((AktSprache + 1) % 3 + 3) % 3;
      SchreibeEinstellung("Allgemein", "Sprache", std::to_string(AktSprache));
      // The lists' own words ("System default", why MIDI is grey) in the new language.
      FuelleGeraete(MidiAusgaenge(), MidiEingaenge());
      break;
    default:
      break;
  }
  return 0;
}

int Parameter::Show() {
  if (!ParameterFenster) return 0;
  // The settings and the devices as they are now: a device plugged in since shows.
  Form_Setup();
  // Noted after Form_Setup and before the window shows, these are the values Abbrechen puts back.
  MerkeEinstellungen();
  ParameterFenster->SetVisible(true);
  MainWindowEnabled(false);
  return 0;
}

int Parameter::Geschlossen() {
  MainWindowEnabled(true);
  if (ParameterFenster) ParameterFenster->SetVisible(false);
  return 0;
}

bool Parameter::Gehoert(const Gadget* gadget) {
  // The tables hold null in their unused entries, so without this check a null gadget would count
  // as belonging.
  if (!gadget) return false;
  if (gadget == ParameterFenster || gadget == ParameterToolBar) return true;
  auto in = [gadget](const auto& tabelle) {
    return std::find(std::begin(tabelle), std::end(tabelle), gadget) != std::end(tabelle);
  };
  return in(Panel) || in(Slider) || in(SliderText) || in(SliderAnzeige) || in(Button) || in(Combo) ||
         in(Label) || in(Werkzeug);
}

void Parameter::Abbauen() {
  // The timer hooks are cleared only when a factory is recorded.
  if (fabrik_) {
    TimerTaktHooks.EinstellungenAktiv = nullptr;
    TimerTaktHooks.MidiEingangsTest = nullptr;
    TimerTaktHooks.MidiTestEmpfang = nullptr;
  }
  fabrik_ = nullptr;
  ParameterFenster = ParameterToolBar = nullptr;
  // The six tables of 30 entries are cleared in one loop; Combo and Werkzeug differ in size and
  // are cleared separately.
  for (auto* tabelle : {Panel, Slider, SliderText, SliderAnzeige, Button, Label})
    std::fill(tabelle, tabelle + 30, nullptr);
  std::fill(std::begin(Combo), std::end(Combo), nullptr);
  std::fill(std::begin(Werkzeug), std::end(Werkzeug), nullptr);
  // The input test is off and its light at 0, as the globals start out.
  MidiTestAn = 0;
  MidiTestStatus = 0;
}
