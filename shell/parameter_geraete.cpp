// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog's device lists as a user knows them: "System default" first, then
// the sound systems and capture devices by readable names, each item standing for the
// value the settings keep; a MIDI list without ports says why it is grey.
#include <algorithm>
#include <string>
#include <vector>

#include "base/ini_class.h"
#include "base/localization.h"
#include "base/text_encoding.h"
#include "platform/audio_capture.h"
#include "platform/audio_out.h"
#include "shell/parameter.h"
#include "shell/parameter_intern.h"
#include "sound/midi.h"

namespace {

using P = Parameter;

// What each item of a combo box stands for in the settings, by combo box.
std::vector<std::string> werte[10];

std::string Gross(const std::string& text) { return text::ToUpper(text); }

// A driver of the audio layer as a user names it; "" for those that make no sound.
std::string TreiberName(const std::string& treiber) {
  struct Name {
    const char* treiber;
    const char* text;
  };
  static const Name kNamen[] = {
      {"pulseaudio", "{{Sound server}} (PulseAudio)"}, {"pipewire", "{{Sound server}} (PipeWire)"},
      {"alsa", "{{Sound card directly}} (ALSA)"},      {"jack", "JACK"},
      {"dsp", "{{Sound card directly}} (OSS)"},        {"sndio", "sndio"},
  };
  if (treiber == "disk" || treiber == "dummy") return "";
  for (const Name& n : kNamen) {
    if (treiber == n.treiber) return Lokalisiere(n.text);
  }
  return treiber;
}

void Fuelle(int combo, const std::vector<std::string>& texte, const std::vector<std::string>& neueWerte,
            const std::string& gespeichert, int ohneTreffer) {
  Gadget* c = P::Combo[combo];
  werte[combo] = neueWerte;
  if (!c) return;
  c->SetItems(texte);
  c->SetEnabled(!texte.empty());
  const int index = GeraeteIndex(combo, gespeichert);
  c->SetSelection(index >= 0 ? index : ohneTreffer);
}

// A MIDI list: the ports by their names, or, without any, one grey item that says why.
void FuelleMidi(int combo, const std::vector<std::string>& ports, const char* key, int zustand) {
  if (!ports.empty()) {
    Fuelle(combo, ports, ports, IniClass::Lesen("", "MIDI", key), -1);
    return;
  }
  // The library's own complaint names only the last system it tried, in English: the
  // short reason says enough.
  const std::string grund = Lokalisiere(zustand == 0 ? "{{No MIDI system}}" : "{{No MIDI port found}}");
  Fuelle(combo, {grund}, {""}, "", 0);
  if (P::Combo[combo]) P::Combo[combo]->SetEnabled(false);
}

}  // namespace

int GeraeteIndex(int combo, const std::string& wert) {
  if (combo < 0 || combo >= 10) return -1;
  const std::vector<std::string>& w = werte[combo];
  for (size_t i = 0; i < w.size(); ++i) {
    if (Gross(w[i]) == Gross(wert)) return static_cast<int>(i);
  }
  return -1;
}

std::string GeraeteWert(int combo, int item) {
  if (combo < 0 || combo >= 10 || item < 0 || item >= static_cast<int>(werte[combo].size())) return "";
  return werte[combo][item];
}

void FuelleGeraete(const std::vector<std::string>& midiAus, const std::vector<std::string>& midiEin) {
  FuelleMidi(P::COMB_MIDI_OUT, midiAus, "MidiOutDevice", MIDI::OutZustand());
  FuelleMidi(P::COMB_MIDI_IN, midiEin, "MidiInDevice", MIDI::InZustand());

  // An audio device the settings name that is not here opens the default: so it shows.
  std::vector<std::string> texte = {Lokalisiere("{{System default}}")}, neu = {""};
  for (const std::string& treiber : DieAudioAusgabe().Drivers()) {
    if (treiber.empty() || treiber == "NULL") break;
    const std::string name = TreiberName(treiber);
    if (name.empty()) continue;
    texte.push_back(name);
    neu.push_back(treiber);
  }
  Fuelle(P::COMB_AUDIO_OUT, texte, neu, IniClass::Lesen("", "MIDI", "AudioOutDevice"), 0);

  texte = {Lokalisiere("{{System default}}")}, neu = {""};
  for (const std::string& geraet : DieAudioAufnahme().Geraete()) {
    texte.push_back(geraet);
    neu.push_back(geraet);
  }
  Fuelle(P::COMB_AUDIO_IN, texte, neu, IniClass::Lesen("", "MIDI", "AudioInDevice"), 0);
}
