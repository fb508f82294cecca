// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the sample slots once per audio driver: piano notes, percussion keys, the two
// metronome clicks and the fallback drum.
#include "sound/klaenge.h"

#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/status_line.h"
#include "platform/audio_out.h"
#include "sound/drums.h"

namespace {

constexpr int kKlavierSlots = 35;  // "Piano0.ogg" .. "Piano34.ogg"
constexpr int kErsteDrum = 35;
constexpr int kLetzteDrum = 83;

// The driver name chosen last. Nothing is loaded before the first call, whatever the
// setting says (a missing setting reads as "", the same as the initial name).
std::string gewaehlterTreiber;
bool geladen = false;

}  // namespace

std::string Klaenge::Datei(int slot) {
  // The clicks and the fallback drum take the places of three low piano notes.
  if (slot == 1) return "kling.ogg";
  if (slot == 3) return "klack.ogg";
  if (slot == 6) return "sd2.ogg";
  if (slot >= 0 && slot < kKlavierSlots) return "Piano" + std::to_string(slot) + ".ogg";
  if (slot >= kErsteDrum && slot <= kLetzteDrum) return "Drum Sounds" + std::to_string(slot) + ".ogg";
  return "";
}

int LadeKlaenge() {
  const std::string treiber = IniClass::Lesen("", "MIDI", "AudioOutDevice");
  if (!geladen || treiber != gewaehlterTreiber) {
    AudioOut& audio = DieAudioAusgabe();
    if (!audio.SelectDriver(treiber)) SetzeStatusText(audio.LastError());
    gewaehlterTreiber = treiber;
    geladen = true;
    // A slot whose file is missing (keys 62 and 76 have none) or broken stays empty and
    // plays nothing.
    for (int slot = 0; slot < Klaenge::kAnzahl; ++slot) {
      const std::string datei = Klaenge::Datei(slot);
      if (!datei.empty()) audio.LoadSample(slot, DatenPfad + datei);
    }
  }
  LadeDrumNamen();
  SetzeStandardInstrumente();
  return 0;
}

void KlaengeResetForTest() {
  gewaehlterTreiber.clear();
  geladen = false;
}
