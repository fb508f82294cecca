// SPDX-License-Identifier: GPL-3.0-or-later
// The real output on SDL: a device that cannot open, and eight metronome clicks played
// through SDL's "disk" driver, found again in the file it wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/audio_engine.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/click_onsets.h"

namespace fs = std::filesystem;

TEST(AudioSdlTest, ADriverThatCannotOpenGivesAClearError) {
  const fs::path dir = fs::temp_directory_path() / "tappwerk-audio-bad";
  setenv("SDL_DISKAUDIOFILE", (dir / "no-such-folder" / "out.raw").c_str(), 1);
  auto audio = NeueSdlAudioAusgabe();
  const auto drivers = audio->Drivers();
  ASSERT_NE(std::find(drivers.begin(), drivers.end(), "disk"), drivers.end());
  EXPECT_NE(std::find(drivers.begin(), drivers.end(), "dummy"), drivers.end());
  EXPECT_FALSE(audio->SelectDriver("disk"));
  EXPECT_FALSE(audio->IsOpen());
  EXPECT_NE(audio->LastError().find("\"disk\""), std::string::npos) << audio->LastError();
  ASSERT_TRUE(audio->LoadSample(1, "data:/kling.ogg"));
  EXPECT_EQ(audio->Play(1, 1.0f, Millisecs()), kKeinChannel);
  // The default (SDL_AUDIODRIVER names it: here the dummy driver) still opens afterwards.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(audio->SelectDriver("DirectSound")) << audio->LastError();
  EXPECT_TRUE(audio->IsOpen());
  EXPECT_EQ(audio->CurrentDriver(), "dummy");
  audio.reset();
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
}

TEST(AudioSdlTest, InstallingAnotherOutput) {
  auto other = NeueSdlAudioAusgabe();
  SetzeAudioAusgabe(other.get());
  EXPECT_EQ(&DieAudioAusgabe(), other.get());
  SetzeAudioAusgabe(nullptr);
  EXPECT_NE(&DieAudioAusgabe(), other.get());
}

namespace {

// Two bars of 4/4 at tempo 120, handed over the way the sound list does (at the first 4 ms
// tick after each click was due, with the start of its bar), through the real mixer and SDL's disk driver,
// and found again in the file. Gives the clicks and the device rate.
std::pair<std::vector<Onset>, int> RecordTwoBars() {
  const fs::path file = fs::temp_directory_path() / ("tappwerk-audio-" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  int rate = 0;
  {
    platform::AudioEngine audio(platform::NeuesSdlAudioDevice(nullptr));
    if (!audio.SelectDriver("disk")) {
      ADD_FAILURE() << audio.LastError();
      return {};
    }
    EXPECT_EQ(audio.CurrentDriver(), "disk");
    rate = audio.Mixer()->Rate();
    EXPECT_TRUE(audio.LoadSample(1, "data:/kling.ogg"));
    EXPECT_TRUE(audio.LoadSample(3, "data:/klack.ogg"));

    EXPECT_TRUE(PlayTwoBarsOfClicks(audio, 300));
  }  // closes the device and the file
  unsetenv("SDL_DISKAUDIOFILE");
  const std::vector<float> rec = ReadFloats(file);
  fs::remove(file);
  return {FindClicks(rec, Decoded("kling.ogg"), Decoded("klack.ogg"), 0.7f, rate), rate};
}

}  // namespace

// Eight onsets, the accented one first, each bar even within 1 ms. The disk driver's clock
// runs a few percent off and a loaded machine delays some of its buffers for good, so the
// beats are judged on the device's own clock (within 5 % of half a second), each run as a
// whole, and a run that a burst of load spoiled is repeated, up to five runs in all.
TEST(AudioSdlTest, EightClicksThroughTheDiskDriver) {
  for (int attempt = 1;; ++attempt) {
    const auto [klicks, rate] = RecordTwoBars();
    const std::string fehler = JudgeBars(klicks, rate, 2, 4, 0.5);
    if (fehler.empty()) return;
    if (attempt == 5) FAIL() << fehler;
    std::cerr << "spoiled run, once more (" << fehler << ")\n";
  }
}
