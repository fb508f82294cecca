// SPDX-License-Identifier: GPL-3.0-or-later
// Cancel in the settings dialog: the settings it can change are noted when it opens, and
// Cancel (Escape, the close box) puts them back, devices and language included.
#include <string>
#include <utility>
#include <vector>

#include "base/ini_class.h"
#include "base/localization.h"
#include "shell/parameter.h"
#include "shell/parameter_intern.h"
#include "sound/klaenge.h"
#include "sound/midi.h"

namespace {

using Schluessel = std::pair<const char*, const char*>;

// Every key a control of the dialog writes.
const std::vector<Schluessel>& DialogSchluessel() {
  // Built once, on first use. The position of each key is also its index into beimOeffnen, so the
  // order must stay the same between opening and cancelling.
  static const std::vector<Schluessel> schluessel = {
      {"Allgemein", "Sprache"},
      {"Allgemein", "Einzaehlen"},
      {"Allgemein", "WeiterNach"},
      {"Allgemein", "AkzentDynamik"},
      {"Allgemein", "Rampe"},
      {"MIDI", "NotenLang"},
      {"MIDI", "TastaturTonAn"},
      {"MIDI", "MitDrums"},
      {"MIDI", "ZaehlArt"},
      {"MIDI", "Metronom1"},
      {"MIDI", "Metronom2"},
      {"MIDI", "MetronomVolume"},
      {"MIDI", "MidiKanal"},
      {"MIDI", "Bewertung"},
      {"MIDI", "MidiInKanal"},
      {"MIDI", "C"},
      {"MIDI", "D"},
      {"MIDI", "E"},
      {"MIDI", "F"},
      {"MIDI", "G"},
      {"MIDI", "A"},
      {"MIDI", "SignalOut"},
      {"MIDI", "SignalIn"},
      {"MIDI", "MidiOutDevice"},
      {"MIDI", "AudioOutDevice"},
      {"MIDI", "MidiInDevice"},
      {"MIDI", "AudioInDevice"},
  };
  return schluessel;
}

// Empty until MerkeEinstellungen runs; Abbrechen restores nothing while its size differs from the
// key list.
std::vector<std::string> beimOeffnen;
int spracheBeimOeffnen = 0;

std::vector<std::string> Jetzt() {
  std::vector<std::string> werte;
  // One string per key, in the key list's order.
  for (const auto& [section, key] : DialogSchluessel()) werte.push_back(IniClass::Lesen("", section, key));
  return werte;
}

}  // namespace

void MerkeEinstellungen() {
  beimOeffnen = Jetzt();
  spracheBeimOeffnen = AktSprache;
}

int Parameter::Abbrechen() {
  const std::vector<std::string> jetzt = Jetzt();
  const auto& schluessel = DialogSchluessel();
  // A cancel before any opening finds beimOeffnen empty, so it only refreshes the controls and
  // closes.
  if (beimOeffnen.size() == schluessel.size()) {
    bool klaenge = false;
    for (size_t i = 0; i < schluessel.size(); ++i) {
      // Only keys that changed are written back, so an untouched setting causes no write.
      if (jetzt[i] == beimOeffnen[i]) continue;
      const auto& [section, key] = schluessel[i];
      SchreibeEinstellung(section, key, beimOeffnen[i]);
      const std::string k = key;
      // The sounds are reloaded once after the loop, not once per key, even when both audio
      // devices changed.
      if (k == "AudioOutDevice" || k == "AudioInDevice") klaenge = true;
      // An empty noted port is written back but not opened.
      if (k == "MidiOutDevice" && !beimOeffnen[i].empty()) MIDI::OutAuf(beimOeffnen[i]);
      if (k == "MidiInDevice" && !beimOeffnen[i].empty()) MIDI::InAuf(beimOeffnen[i]);
    }
    if (klaenge) LadeKlaenge();
    AktSprache = spracheBeimOeffnen;
  }
  // The controls are refilled from the restored settings before the dialog hides.
  Form_Setup();
  return Geschlossen();
}
