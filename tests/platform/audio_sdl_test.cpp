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
#include <thread>

#include "platform/audio_engine.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/vorbis_decode.h"

namespace fs = std::filesystem;

namespace {

std::vector<float> Decoded(const std::string& member) {
  return platform::DecodeVorbis(*platform::ReadFile("data:/" + member))->samples;
}

std::vector<float> ReadFloats(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::copy(bytes.begin(), bytes.begin() + static_cast<long>(samples.size() * sizeof(float)),
            reinterpret_cast<char*>(samples.data()));
  return samples;
}

struct Onset {
  int64_t sample;
  bool accent;
};

// Each click in the recording is a copy of kling or klack at `volume`: find where one rises,
// then which of the two fits there, and where exactly it started.
std::vector<Onset> FindClicks(const std::vector<float>& rec, const std::vector<float>& kling,
                              const std::vector<float>& klack, float volume, int rate) {
  auto firstAbove = [&](const std::vector<float>& s) {
    for (size_t i = 0; i < s.size(); ++i)
      if (std::fabs(volume * s[i]) > 0.01f) return static_cast<int64_t>(i);
    return int64_t{0};
  };
  auto misfit = [&](const std::vector<float>& s, int64_t at) {
    double sum = 0;
    for (int64_t j = 0; j < 200; ++j) {
      const auto i = static_cast<size_t>(at + j);
      const double d = (i < rec.size() ? rec[i] : 0.0) - volume * s[static_cast<size_t>(j)];
      sum += d * d;
    }
    return sum;
  };
  std::vector<Onset> found;
  for (size_t i = 0; i < rec.size(); ++i) {
    if (std::fabs(rec[i]) <= 0.01f) continue;
    const int64_t atKling = static_cast<int64_t>(i) - firstAbove(kling);
    const int64_t atKlack = static_cast<int64_t>(i) - firstAbove(klack);
    const bool accent = misfit(kling, atKling) < misfit(klack, atKlack);
    found.push_back({accent ? atKling : atKlack, accent});
    i += static_cast<size_t>(rate / 4);  // the next click is half a second later
  }
  return found;
}

}  // namespace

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
// tick after each click was due), through the real mixer and SDL's disk driver, and found
// again in the file. Gives the clicks and the device rate.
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

    const int64_t first = Millisecs() + 3500;  // the clock map settles meanwhile
    int next = 0;
    while (next < 8) {
      const int64_t now = Millisecs();
      while (next < 8 && first + 500 * next < now) {
        EXPECT_NE(audio.Play(next % 4 == 0 ? 1 : 3, 0.7f, first + 500 * next), kKeinChannel);
        ++next;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }  // closes the device and the file
  unsetenv("SDL_DISKAUDIOFILE");
  const std::vector<float> rec = ReadFloats(file);
  fs::remove(file);
  return {FindClicks(rec, Decoded("kling.ogg"), Decoded("klack.ogg"), 0.7f, rate), rate};
}

}  // namespace

// Eight onsets, the accented one first, evenly spaced. The disk driver's clock runs a few
// percent off and a loaded machine delays some of its buffers for good, so the spacing is
// judged against the median interval (6 of 7 within 1 ms of it), and a run that a burst of
// load spoiled is repeated, up to three runs in all.
TEST(AudioSdlTest, EightClicksThroughTheDiskDriver) {
  for (int attempt = 1;; ++attempt) {
    const auto [clicks, rate] = RecordTwoBars();
    ASSERT_EQ(clicks.size(), 8u);
    for (size_t i = 0; i < clicks.size(); ++i) EXPECT_EQ(clicks[i].accent, i % 4 == 0) << i;
    std::vector<double> intervals;
    for (size_t i = 1; i < clicks.size(); ++i)
      intervals.push_back(static_cast<double>(clicks[i].sample - clicks[i - 1].sample));
    std::vector<double> sorted = intervals;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[3];
    EXPECT_NEAR(median / rate, 0.5, 0.05);
    const auto even = std::count_if(intervals.begin(), intervals.end(),
                                    [&](double d) { return std::fabs(d - median) <= rate / 1000.0; });
    if (even >= 6) return;
    const std::string report = "intervals in samples: " + ::testing::PrintToString(intervals);
    if (attempt == 3) FAIL() << report;
    std::cerr << "uneven run, once more (" << report << ")\n";
  }
}
