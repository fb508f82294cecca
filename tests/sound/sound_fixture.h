// SPDX-License-Identifier: GPL-3.0-or-later
// A test home with the default settings, the fake clock and the fake audio output
// installed, and the sound list, bar chain and drum state back at their start values.
#pragma once

#include <string>
#include <vector>

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/status_line.h"
#include "notation/pos_typ.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "sound/drums.h"
#include "sound/klaenge.h"
#include "sound/metronom_einstellungen.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"
#include "support/fake_audio_out.h"
#include "support/fake_clock.h"
#include "support/temp_home.h"

class SoundTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    SetzeUhr(&clock_);
    audio_.AlleSlotsBelegt();
    BenutzerPfad = root_ + "/Music/Tappwerk/";
    TaktePfad = BenutzerPfad + "Takte/";
    EinstellungsPfad = ApiClass::AppPfad();
    DatenPfad = platform::kDataPrefix;
    platform::MakeFolders(BenutzerPfad);
    platform::MakeFolders(EinstellungsPfad);
    platform::CopyFile(DatenPfad + "Tappwerk.Ini", EinstellungsPfad + "Tappwerk.Ini");

    SoundListe.clear();
    StartZeit = 0;
    CursorX = 0;
    TaktStart = TaktVersatz = 0;
    Wiedergabe = 1, MelodieAn = 0, DrumsAn = 0;
    AktModus = 0, UebungLaeuft = 0, Justiermodus = 0;
    KlaengeResetForTest();
    DrumEventsLoeschen();
    DrumRaster = 4, DrumVolume = 0, DrumTaktTicks = 0;
    SetzeStandardInstrumente();
    PosTyp::CreateElements();
    SetzeStatusText("");
    LeseMetronomEinstellungen();  // shipped values: audio out, melody on channel 1
    Metrum(4, 4, 0, 120.0f);
  }

  void TearDown() override {
    SoundListe.clear();
    SetzeUhr(nullptr);
    TempHome::TearDown();
  }

  // Sets the metre and tempo and recomputes the timing, as taking a bar does.
  static void Metrum(int zaehler, int nenner, int doppel, float tempo) {
    MetrumZaehler = zaehler, MetrumNenner = nenner, Doppeltakt = doppel, AktTempo = tempo;
    TempoMultiplikator = LiesTempoMultiplikator();
    BerechneTaktZeiten();
  }

  static void Setze(const std::string& section, const std::string& key, const std::string& value) {
    ASSERT_EQ(IniClass::Schreiben("", section, key, value), 0) << IniClass::LetzterFehler();
  }

  // For a real device on `driver`: the real clock (the device plays in real time), the two
  // click samples kling (accent) and klack at volume 89, and 4/4 at tempo 120.
  void KlickMetronom(const std::string& driver) {
    SetzeUhr(nullptr);
    Setze("MIDI", "AudioOutDevice", driver);
    Setze("MIDI", "Metronom1", "22");
    Setze("MIDI", "Metronom2", "21");
    Setze("MIDI", "MetronomVolume", "89");
    LeseMetronomEinstellungen();
    Metrum(4, 4, 0, 120.0f);
  }

  // Moves the clock to `ms` after StartZeit and runs the list as a tick would.
  void TickBei(int64_t ms) {
    clock_.ms = StartZeit + ms;
    SoundTyp::CheckListe();
  }

  // Ticks every 4 ms from now up to `ms` after StartZeit.
  void LaufeBis(int64_t ms) {
    while (clock_.ms < StartZeit + ms) {
      clock_.ms += 4;
      SoundTyp::CheckListe();
    }
  }

  FakeClock clock_;
  FakeAudioOut audio_;
};
