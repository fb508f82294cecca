// SPDX-License-Identifier: GPL-3.0-or-later
// "tappwerk play": one bar looped for a number of passes through the program's own sound
// list, driven by a 4 ms tick as the timer would drive it, then the program exits. With
// SDL_AUDIODRIVER=disk the played sound goes to a file (SDL_DISKAUDIOFILE).
#include "app/play_command.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/command_line.h"
#include "app/verb_optionen.h"
#include "bars/gesamt_takte.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/kopiere.h"
#include "base/text_encoding.h"
#include "platform/audio_engine.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "sound/drums.h"
#include "sound/klaenge.h"
#include "sound/lektions_drums.h"
#include "sound/metronom_einstellungen.h"
#include "sound/midi.h"
#include "sound/nachspielen.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

constexpr int kEinschwingenMs = 3000;  // the output's clock map settles before the first click
constexpr int kAusklingenMs = 5000;    // at most this long for note-offs and fades after the end

int Gebrauch(const std::string& fehler) {
  if (!fehler.empty()) std::cerr << "tappwerk play: " << fehler << "\n";
  std::cerr << "usage: tappwerk play BAR [--passes N] [--melody] [--drums FILE.drm] [--tempo T]\n"
            << "  BAR: a bar file (.tkt) or a built-in name such as Takt0000123.tkt\n"
            << "  --passes N       how often the bar is played, 1 to " << kMaxDurchgaenge << " (default 2)\n"
            << "  --melody         play the bar's notes as well as the clicks\n"
            << "  --drums FILE     a drum pattern: a file, or a pattern name such as Rock.drm\n"
            << "  --tempo T        quarter notes per minute, 20 to 400 (default: the bar's)\n"
            << "Sound goes to MIDI when the setting SignalOut is 1, else to the audio output of\n"
            << "setting AudioOutDevice; SDL_AUDIODRIVER=disk writes it to SDL_DISKAUDIOFILE.\n";
  return 2;
}

std::string DrumDatei(const std::string& name) {
  if (platform::FileExists(name)) return name;
  return DrumPatternPfad(name);
}

}  // namespace

int RunPlayCommand(int argc, char** argv) {
  PlayOptionen o;
  const std::string fehler = LiesPlayOptionen(argc, argv, &o);
  if (!fehler.empty()) return Gebrauch(fehler);

  // Only what playing needs: the folders (for pattern names) and the built-in bars. No
  // default file is copied.
  LegeOrdnerAn();
  LadeGesamtDatei();
  EinstellungenBereitstellen();
  AktModus = 0;
  UebungLaeuft = 0;
  Justiermodus = 0;

  if (!TaktIstGueltig("play", o.takt)) return 1;
  if (!SaveTyp::LoadTaktFromKlartext(o.takt) || TaktMs <= 0) {
    std::cerr << "tappwerk play: " << o.takt << ": the bar cannot be played\n";
    return 1;
  }
  if (o.tempo > 0.0f) {
    AktTempo = o.tempo;
    BerechneTaktZeiten();
  }
  LeseMetronomEinstellungen();

  DrumsAn = 0;
  if (!o.drums.empty()) {
    const std::string pfad = DrumDatei(o.drums);
    if (pfad.empty()) {
      std::cerr << "tappwerk play: no drum pattern '" << o.drums << "'\n";
      return 1;
    }
    // As a lesson step takes it: the bar keeps its own tempo and metre.
    LadeDrumPattern(pfad, 0);
    DrumsAn = 1;
  }

  std::unique_ptr<platform::AudioEngine> audio;
  std::string ziel;
  if (SignalOut == 1) {
    MIDI::StartUp();
    if (MIDI::OutZustand() < 2) {
      std::cerr << "tappwerk play: no MIDI output (" << MIDI::LetzterFehler() << ")\n";
      MIDI::Close();
      return 1;
    }
    ziel = "MIDI";
  } else {
    audio = std::make_unique<platform::AudioEngine>(platform::NeuesSdlAudioDevice(nullptr));
    SetzeAudioAusgabe(audio.get());
    LadeKlaenge();
    if (!audio->IsOpen()) {
      std::cerr << "tappwerk play: " << audio->LastError() << "\n";
      SetzeAudioAusgabe(nullptr);
      return 1;
    }
    ziel = "audio driver \"" + audio->CurrentDriver() + "\", " + std::to_string(audio->Mixer()->Rate()) +
           " Hz mono float";
    if (audio->CurrentDriver() == "disk") {
      const char* datei = std::getenv("SDL_DISKAUDIOFILE");
      ziel += ", written to " + std::string(datei ? datei : "sdlaudio.raw");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kEinschwingenMs));
  }

  std::cout << "playing " << AktTaktDatei << ": " << MetrumZaehler << "/" << MetrumNenner << " at tempo "
            << AktTempo << " (" << TaktMs << " ms a pass), " << o.durchgaenge
            << (o.durchgaenge == 1 ? " pass" : " passes") << (o.melodie ? ", melody" : "")
            << (DrumsAn ? ", drums " + o.drums : std::string()) << ", on " << ziel << "\n";

  SpieleDurchgaenge(o.durchgaenge, o.melodie, kAusklingenMs);

  if (audio) {
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(audio->LatencyMs()) + 500));
    SetzeAudioAusgabe(nullptr);
    audio.reset();  // closes the device (and the disk driver's file)
  } else {
    MIDI::Close();
  }
  return 0;
}
