// SPDX-License-Identifier: GPL-3.0-or-later
// The audio output over a hand-driven device: driver choice, sample slots, decoding and
// resampling of the shipped samples, and the drum names list that goes with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/audio_engine.h"
#include "platform/audio_resample.h"
#include "platform/files.h"
#include "platform/vorbis_decode.h"

using platform::AudioDevice;
using platform::AudioEngine;

namespace {

// A device the test drives: it offers two drivers, counts how often it is opened and mixes
// only when the test asks.
class HandDevice : public AudioDevice {
 public:
  int rate = 44100;
  int frames = 512;
  int opens = 0;
  std::string failWith;  // when set, Open fails with this reason
  std::string opened = "-";
  Render render;

  std::vector<std::string> Drivers() override { return {"alpha", "beta"}; }
  bool Open(const std::string& driver, Render r, std::string* error) override {
    ++opens;
    if (!failWith.empty()) {
      *error = failWith;
      return false;
    }
    opened = driver;
    render = std::move(r);
    return true;
  }
  void Start() override {}
  void Close() override {
    opened = "-";
    render = nullptr;
  }
  std::string Driver() const override { return opened == "" ? "alpha" : opened; }  // default: alpha
  int Rate() const override { return rate; }
  int BufferFrames() const override { return frames; }
};

struct Engine {
  HandDevice* device = new HandDevice;
  AudioEngine audio{std::unique_ptr<AudioDevice>(device)};
};

std::vector<float> Decoded(const std::string& member) {
  const auto bytes = platform::ReadFile("data:/" + member);
  if (!bytes) return {};
  const auto sound = platform::DecodeVorbis(*bytes);
  return sound ? sound->samples : std::vector<float>{};
}

}  // namespace

// A buffer longer than 512 frames at 44.1 kHz would have a sound server play every sound that
// much later: the surplus comes off the latency and goes to the lead, so the sounds are heard
// when a short buffer has them heard, with as much room beyond one buffer for the hand-over.
TEST(AudioOutTest, ALongBufferTakesItsSoundsEarlierAndIsHeardAsAShortOne) {
  const double plainMs = 1000.0 * 512 / 44100;
  const double heardMs = AudioEngine::LatencyFor(44100, 512) + plainMs;
  const double spareMs = AudioEngine::LatencyFor(44100, 512) - plainMs;
  EXPECT_EQ(AudioEngine::LatencyFor(44100, 512), 28.0);
  struct Fall {
    int rate, frames;
  };
  for (const Fall f : {Fall{44100, 256}, Fall{48000, 512}, Fall{22050, 256}}) {
    EXPECT_EQ(AudioEngine::LatencyFor(f.rate, f.frames), 28.0) << f.rate << "/" << f.frames;
    EXPECT_EQ(AudioEngine::LeadFor(f.rate, f.frames), 0.0) << f.rate << "/" << f.frames;
  }
  for (const Fall f : {Fall{44100, 1024}, Fall{48000, 1024}, Fall{48000, 768}}) {
    const double bufferMs = 1000.0 * f.frames / f.rate;
    const double latency = AudioEngine::LatencyFor(f.rate, f.frames);
    const double lead = AudioEngine::LeadFor(f.rate, f.frames);
    EXPECT_NEAR(latency + bufferMs, heardMs, 1e-9) << f.rate << "/" << f.frames;
    EXPECT_NEAR(latency + lead - bufferMs, spareMs, 1e-9) << f.rate << "/" << f.frames;
  }
  // A buffer beyond the whole latency: heard later after all, the hand-over room kept.
  EXPECT_EQ(AudioEngine::LatencyFor(44100, 4096), 0.0);
  EXPECT_NEAR(AudioEngine::LeadFor(44100, 4096), 1000.0 * 4096 / 44100 + spareMs, 1e-9);

  Engine e;
  e.device->frames = 1024;
  ASSERT_TRUE(e.audio.SelectDriver("alpha"));
  EXPECT_EQ(e.audio.LeadMs(), AudioEngine::LeadFor(44100, 1024));
  EXPECT_EQ(e.audio.LatencyMs(), AudioEngine::LatencyFor(44100, 1024));
}

TEST(AudioOutTest, DriverChoiceOpensOnlyWhenTheDriverChanges) {
  Engine e;
  EXPECT_EQ(e.audio.Drivers(), (std::vector<std::string>{"alpha", "beta"}));
  EXPECT_FALSE(e.audio.IsOpen());
  ASSERT_TRUE(e.audio.SelectDriver("DirectSound"));  // not offered: the default
  EXPECT_EQ(e.device->opened, "");
  ASSERT_TRUE(e.audio.LoadSample(1, "data:/kling.ogg"));
  EXPECT_TRUE(e.audio.SelectDriver("DirectSound"));
  EXPECT_TRUE(e.audio.SelectDriver("Anything else"));  // the default again
  EXPECT_TRUE(e.audio.SelectDriver("ALPHA"));          // the default already is alpha
  EXPECT_EQ(e.device->opens, 1);
  EXPECT_TRUE(e.audio.HasSample(1));  // kept

  ASSERT_TRUE(e.audio.SelectDriver("Beta"));
  EXPECT_EQ(e.device->opens, 2);
  EXPECT_EQ(e.device->opened, "beta");
  EXPECT_EQ(e.audio.CurrentDriver(), "beta");
  EXPECT_FALSE(e.audio.HasSample(1));  // emptied for the new device
  EXPECT_TRUE(e.audio.SelectDriver("beta"));
  EXPECT_EQ(e.device->opens, 2);
}

TEST(AudioOutTest, ADeviceThatFailsLeavesTheOutputSilentWithAReason) {
  Engine e;
  e.device->failWith = "no such device";
  EXPECT_FALSE(e.audio.SelectDriver("beta"));
  EXPECT_FALSE(e.audio.IsOpen());
  EXPECT_NE(e.audio.LastError().find("beta"), std::string::npos);
  EXPECT_NE(e.audio.LastError().find("no such device"), std::string::npos);
  ASSERT_TRUE(e.audio.LoadSample(3, "data:/klack.ogg"));
  EXPECT_EQ(e.audio.Play(3, 1.0f, 0), kKeinChannel);
  e.audio.SetVolume(5, 0.5f);
  e.audio.StopAll();
  EXPECT_EQ(e.audio.CurrentDriver(), "");
  e.device->failWith.clear();
  EXPECT_TRUE(e.audio.SelectDriver("beta"));  // a later choice still works
  EXPECT_TRUE(e.audio.LastError().empty());
}

// Slots 0..98; an empty slot, one outside the range or a file that does not load plays nothing.
TEST(AudioOutTest, SlotRules) {
  Engine e;
  ASSERT_TRUE(e.audio.SelectDriver(""));
  ASSERT_TRUE(e.audio.LoadSample(1, "data:/kling.ogg"));
  ASSERT_TRUE(e.audio.LoadSample(98, "data:/Drum Sounds35.ogg"));
  EXPECT_FALSE(e.audio.LoadSample(99, "data:/kling.ogg"));
  EXPECT_FALSE(e.audio.LoadSample(-1, "data:/kling.ogg"));
  EXPECT_FALSE(e.audio.LoadSample(2, "data:/no such sample.ogg"));
  EXPECT_FALSE(e.audio.LoadSample(1, "data:/Tappwerk.Ini"));  // not Ogg Vorbis: the slot is emptied
  EXPECT_NE(e.audio.LastError().find("Tappwerk.Ini"), std::string::npos);
  ASSERT_TRUE(e.audio.LoadSample(3, "data:/klack.ogg"));

  const TChannel a = e.audio.Play(3, 0.5f, 0);
  const TChannel b = e.audio.Play(98, 0.5f, 0);
  EXPECT_NE(a, kKeinChannel);
  EXPECT_NE(b, kKeinChannel);
  EXPECT_NE(a, b);
  for (int slot : {1, 2, 62, 84, -36, 99, 134}) EXPECT_EQ(e.audio.Play(slot, 1.0f, 0), kKeinChannel) << slot;

  // What was started is what sounds: klack at half volume, from the first buffer.
  const std::vector<float> klack = Decoded("klack.ogg");
  std::vector<float> out(512);
  e.audio.StopAll();
  e.audio.Play(3, 0.5f, -1000);
  e.device->render(out.data(), 512, 0.0);
  for (int i : {0, 10, 100}) EXPECT_FLOAT_EQ(out[i], 0.5f * klack[i]);
  e.audio.ClearSamples();
  EXPECT_FALSE(e.audio.HasSample(3));
}

// Every sample the sound list asks for is shipped and decodes: mono, 44.1 kHz, short, not
// clipped, starting at its first sample; the clicks are crisp and the accent the louder one.
TEST(AudioOutTest, TheShippedSamplesDecode) {
  std::vector<std::string> names = {"kling.ogg", "klack.ogg", "sd2.ogg"};
  for (int n = 0; n <= 34; ++n) names.push_back("Piano" + std::to_string(n) + ".ogg");
  for (int key = 35; key <= 83; ++key)
    if (key != 62 && key != 76) names.push_back("Drum Sounds" + std::to_string(key) + ".ogg");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const auto bytes = platform::ReadFile("data:/" + name);
    ASSERT_TRUE(bytes);
    const auto sound = platform::DecodeVorbis(*bytes);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, 44100);
    EXPECT_LE(sound->samples.size(), 44100u * 5 / 2);
    float peak = 0;
    for (float x : sound->samples) peak = std::max(peak, std::fabs(x));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 0.9f);
    // Trimmed to the onset: the sound rises above 1 % of its peak within the first millisecond.
    float early = 0;
    for (size_t i = 0; i < 44; ++i) early = std::max(early, std::fabs(sound->samples[i]));
    EXPECT_GT(early, 0.008f * peak);
  }
  const std::vector<float> piano = Decoded("Piano24.ogg");
  EXPECT_NEAR(static_cast<double>(piano.size()) / 44100.0, 1.5, 0.05);
  auto rms = [](const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += x * x;
    return std::sqrt(sum / static_cast<double>(s.size()));
  };
  const std::vector<float> kling = Decoded("kling.ogg"), klack = Decoded("klack.ogg");
  for (const auto* click : {&kling, &klack}) {  // crisp: loud within 3 ms, over within 80 ms
    EXPECT_GE(click->size(), 44100u * 50 / 1000);
    EXPECT_LE(click->size(), 44100u * 80 / 1000);
    float start = 0;
    for (size_t i = 0; i < 132; ++i) start = std::max(start, std::fabs((*click)[i]));
    EXPECT_GT(start, 0.3f);
  }
  EXPECT_GT(rms(kling), rms(klack));

  std::string error;
  EXPECT_FALSE(platform::DecodeVorbis("OggS but not really", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(platform::DecodeVorbis(std::string(), nullptr));
  // A file cut short gives the pages that are whole; one cut inside its first sound page gives
  // nothing, with a reason. (Piano10.ogg: headers end at byte 3423, sound pages start at
  // 3423, 7722 and 11938.)
  const std::string whole = *platform::ReadFile("data:/Piano10.ogg");
  const auto part = platform::DecodeVorbis(whole.substr(0, 10000));
  ASSERT_TRUE(part);
  EXPECT_GT(part->samples.size(), 0u);
  EXPECT_LT(part->samples.size(), Decoded("Piano10.ogg").size());
  error.clear();
  EXPECT_FALSE(platform::DecodeVorbis(whole.substr(0, 5000), &error));
  EXPECT_FALSE(error.empty());
}

// A device at 48 kHz gets the samples converted: the same length in time, the same tone.
TEST(AudioOutTest, SamplesAreResampledToTheDeviceRate) {
  Engine e;
  e.device->rate = 48000;
  ASSERT_TRUE(e.audio.SelectDriver("beta"));
  ASSERT_TRUE(e.audio.LoadSample(24, "data:/Piano24.ogg"));
  std::vector<float> out(48000 * 3 / 2);
  e.audio.Play(24, 1.0f, -1000);
  for (size_t at = 0; at < out.size(); at += 480)
    e.device->render(out.data() + at, 480, static_cast<double>(at) / 48.0);
  const std::vector<float> original = Decoded("Piano24.ogg");
  size_t last = out.size();
  while (last > 0 && out[last - 1] == 0.0f) --last;
  EXPECT_NEAR(static_cast<double>(last) / 48000.0, static_cast<double>(original.size()) / 44100.0, 0.002);

  // A 1 kHz sine from 22.05 kHz to 44.1 kHz stays a clean 1 kHz sine away from the edges.
  std::vector<float> sine(2205);
  for (size_t i = 0; i < sine.size(); ++i)
    sine[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 1000.0 * i / 22050.0));
  const std::vector<float> up = platform::ResampleMono(sine, 22050, 44100);
  ASSERT_EQ(up.size(), 4410u);
  for (size_t i = 200; i < 4200; i += 37)
    EXPECT_NEAR(up[i], 0.5 * std::sin(2 * std::numbers::pi * 1000.0 * i / 44100.0), 0.005) << i;
  EXPECT_EQ(platform::ResampleMono(sine, 22050, 22050), sine);
}

// The drum names that go with the samples: General MIDI percussion keys 35..81, one per line.
TEST(AudioOutTest, TheDrumNamesList) {
  const auto bytes = platform::ReadFile("data:/GMDrum.lst");
  ASSERT_TRUE(bytes);
  const std::vector<std::string> lines = platform::ReadLines("data:/GMDrum.lst");
  ASSERT_EQ(lines.size(), 47u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{"Bass Drum 2", "Bass Drum 1", "Side Stick", "Snare Drum 1"}));
  EXPECT_EQ(lines[42 - 35], "Closed Hi-Hat");
  EXPECT_EQ(lines[81 - 35], "Open Triangle");
  size_t crlf = 0;
  for (size_t at = bytes->find("\r\n"); at != std::string::npos; at = bytes->find("\r\n", at + 2)) ++crlf;
  EXPECT_EQ(crlf, 47u);
  for (char c : *bytes) EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80);
}

// At rest the device is closed, so nothing calls the mixer; the next Play (or Wecken) opens
// the same driver again with a mixer whose clock map starts afresh, and the samples stay,
// decoded anew when the device comes back at another rate.
TEST(AudioOutTest, ARestingOutputClosesTheDeviceAndWakesOnTheNextSound) {
  Engine e;
  ASSERT_TRUE(e.audio.SelectDriver("beta"));
  ASSERT_TRUE(e.audio.LoadSample(1, "data:/kling.ogg"));
  std::vector<float> puffer(512);
  for (int i = 0; i < 4; ++i) e.device->render(puffer.data(), 512, 10.0 * i);
  ASSERT_EQ(e.audio.Mixer()->Map().Points(), 4);

  // Not while a sound started still sounds: due at 100 ms, it is just starting 1 ms after
  // the latency.
  ASSERT_NE(e.audio.Play(1, 1.0f, 100.0), kKeinChannel);
  e.audio.Ruhen(100.0 + e.audio.LatencyMs() + 1.0);
  EXPECT_FALSE(e.audio.Ruht());

  e.audio.Ruhen(1e9);
  EXPECT_TRUE(e.audio.Ruht());
  EXPECT_EQ(e.device->opened, "-");  // closed: no callbacks, no wake-ups
  EXPECT_FALSE(e.device->render);
  EXPECT_TRUE(e.audio.IsOpen());
  EXPECT_EQ(e.audio.CurrentDriver(), "beta");
  EXPECT_TRUE(e.audio.HasSample(1));

  EXPECT_NE(e.audio.Play(1, 1.0f, 1000.0), kKeinChannel);
  EXPECT_FALSE(e.audio.Ruht());
  EXPECT_EQ(e.device->opens, 2);
  EXPECT_EQ(e.device->opened, "beta");
  ASSERT_TRUE(e.device->render);
  EXPECT_EQ(e.audio.Mixer()->Map().Points(), 0);  // the gap is not learned as a stall
  EXPECT_EQ(e.audio.Mixer()->FramesMixed(), 0);

  // Waking again changes nothing; a device back at another rate gets the samples anew.
  e.audio.Wecken();
  EXPECT_EQ(e.device->opens, 2);
  e.audio.Ruhen(1e9);
  e.device->rate = 48000;
  e.audio.Wecken();
  EXPECT_EQ(e.audio.Mixer()->Rate(), 48000);
  ASSERT_TRUE(e.audio.HasSample(1));
  std::vector<float> ton(48000);
  EXPECT_NE(e.audio.Play(1, 1.0f, 0.0), kKeinChannel);
  e.device->render(ton.data(), 48000, 0.0);
  EXPECT_GT(*std::max_element(ton.begin(), ton.end()), 0.01f);

  // A device that cannot be opened again leaves the output closed, saying why.
  e.audio.Ruhen(1e9);
  e.device->failWith = "kein Gerät";
  EXPECT_EQ(e.audio.Play(1, 1.0f, 0.0), kKeinChannel);
  EXPECT_FALSE(e.audio.IsOpen());
  EXPECT_NE(e.audio.LastError().find("kein Gerät"), std::string::npos);
}
