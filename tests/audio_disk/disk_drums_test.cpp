// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: a drum pattern as the drum editor makes it, played from the run start
// through the sound list, the real mixer and SDL's "disk" driver, its hits found again in
// the file it wrote.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/audio_engine.h"
#include "sound/drums.h"
#include "sound/nachspielen.h"
#include "sound/sound_fixture.h"
#include "sound/takt_kette.h"
#include "support/click_onsets.h"

namespace {

namespace fs = std::filesystem;

class DiskDrumsTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    SetzeUhr(nullptr);  // the real clock: the device plays in real time
    Setze("MIDI", "AudioOutDevice", "disk");
    Setze("MIDI", "MetronomVolume", "1");  // the clicks carry the bar chain, all but silent
    LeseMetronomEinstellungen();
    Metrum(4, 4, 0, 120.0f);
  }
  void TearDown() override {
    DrumsAn = 0;
    DrumEventsLoeschen();
    SoundTest::TearDown();
  }
};

// A closed hi-hat on beat 2 and on the "and" of 3 (ticks 24 and 60 of 96 at tempo 120:
// 500 and 1250 ms into each 2000 ms bar), written on the grid: two bars give four hits
// 750, 1250 and 750 ms apart.
TEST_F(DiskDrumsTest, GridHitsSoundAtTheirTicksBarAfterBar) {
  DrumEventsLoeschen();
  SetzeStandardInstrumente();
  DrumRaster = 2;
  Doppeltakt = 1;
  DrumGrid[2][2] = 8;
  DrumGrid[5][2] = 8;
  EventsAusGrid();
  ASSERT_EQ(DrumEvents.size(), 2u);
  DrumVolume = 127;
  DrumTaktTicks = 999;

  const fs::path datei = fs::path(root_) / ("drums-" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_DISKAUDIOFILE", datei.c_str(), 1);
  int rate = 0;
  {
    platform::AudioEngine ausgabe(platform::NeuesSdlAudioDevice(nullptr));
    SetzeAudioAusgabe(&ausgabe);
    KlaengeResetForTest();
    LadeKlaenge();
    ASSERT_EQ(ausgabe.CurrentDriver(), "disk") << ausgabe.LastError();
    rate = ausgabe.Mixer()->Rate();
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));  // the clock map settles
    DrumsAn = 1;
    StartNachspielen(1, 0, 0);
    while (Millisecs() - StartZeit < 3800) {
      SoundTyp::CheckListe();
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SoundListe.clear();
    SetzeAudioAusgabe(&audio_);
  }
  unsetenv("SDL_DISKAUDIOFILE");
  const std::vector<float> rec = ReadFloats(datei);
  fs::remove(datei);
  const std::vector<float> hihat = Decoded("Drum Sounds42.ogg");
  const std::vector<Onset> hits = FindClicks(rec, hihat, hihat, 120.0f / 127.0f, rate);
  ASSERT_EQ(hits.size(), 4u);
  const double ms[] = {750, 1250, 750};
  // The disk driver's clock runs a few percent off real time.
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(static_cast<double>(hits[i + 1].sample - hits[i].sample) * 1000.0 / rate, ms[i], ms[i] * 0.05)
        << i;
}

}  // namespace
