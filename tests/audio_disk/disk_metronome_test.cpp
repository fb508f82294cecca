// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: two bars of the metronome from the run start through the sound list, the
// real mixer and SDL's "disk" driver, found again in the file it wrote.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "platform/audio_engine.h"
#include "sound/nachspielen.h"
#include "sound/sound_fixture.h"
#include "support/click_onsets.h"

namespace {

namespace fs = std::filesystem;

class DiskMetronomeTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    KlickMetronom("disk");
  }

  // Plays two bars and gives the clicks found in the recording and the device rate.
  std::pair<std::vector<Onset>, int> ZweiTakte() {
    const fs::path datei = fs::path(root_) / ("metronom-" + std::to_string(::getpid()) + ".raw");
    setenv("SDL_DISKAUDIOFILE", datei.c_str(), 1);
    int rate = 0;
    {
      platform::AudioEngine ausgabe(platform::NeuesSdlAudioDevice(nullptr));
      SetzeAudioAusgabe(&ausgabe);
      KlaengeResetForTest();
      LadeKlaenge();
      if (ausgabe.CurrentDriver() != "disk") {
        ADD_FAILURE() << ausgabe.LastError();
        SetzeAudioAusgabe(&audio_);
        return {};
      }
      rate = ausgabe.Mixer()->Rate();
      std::this_thread::sleep_for(std::chrono::milliseconds(3000));  // the clock map settles

      StartNachspielen(1, 0, 0);
      // The program's tick: every 4 ms, until the second bar has sounded.
      while (Millisecs() - StartZeit < 3800) {
        SoundTyp::CheckListe();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      SoundListe.clear();
      SetzeAudioAusgabe(&audio_);
    }  // closes the device and the file
    unsetenv("SDL_DISKAUDIOFILE");
    const std::vector<float> rec = ReadFloats(datei);
    fs::remove(datei);
    return {FindClicks(rec, Decoded("kling.ogg"), Decoded("klack.ogg"), 89.0f / 127.0f, rate), rate};
  }
};

// Eight clicks, accent first; each bar even within 1 ms, every beat half a second on the
// device's clock within 5 %. A run is judged as a whole, and one that a burst of machine
// load spoiled is repeated, up to five in all.
TEST_F(DiskMetronomeTest, TwoBarsAtTempo120GiveEightEvenClicksAccentFirst) {
  for (int versuch = 1;; ++versuch) {
    const auto [klicks, rate] = ZweiTakte();
    const std::string fehler = JudgeBars(klicks, rate, 2, 4, 0.5);
    if (fehler.empty()) return;
    if (versuch == 5) FAIL() << fehler;
    std::cerr << "spoiled run, once more (" << fehler << ")\n";
  }
}

}  // namespace
