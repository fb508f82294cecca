// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer driven by hand: sounds start at the sample their due time maps to, whatever the
// buffer and the callback jitter; volumes change from the next buffer; voices and stop.
#include "platform/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using platform::AudioMixer;
using platform::SampleData;

namespace {

constexpr int kRate = 44100;
constexpr int kFrames = 512;
constexpr double kLatency = 25.0;

SampleData Ramp(int length, float first = 1.0f) {
  auto s = std::make_shared<std::vector<float>>(length);
  for (int i = 0; i < length; ++i)
    (*s)[i] = first * static_cast<float>(length - i) / static_cast<float>(length);
  return s;
}

SampleData Constant(int length, float value) { return std::make_shared<std::vector<float>>(length, value); }

// Index of the first sample at or after `from` that is not silent, or -1.
int64_t FirstSound(const std::vector<float>& out, int64_t from) {
  for (auto i = static_cast<size_t>(from); i < out.size(); ++i)
    if (out[i] != 0.0f) return static_cast<int64_t>(i);
  return -1;
}

}  // namespace

// A fake device 4 % fast whose callbacks are seen on a whole-millisecond clock with up to
// 1.5 ms of jitter and one 35 ms late; the program thread hands each sound over at the
// first 4 ms tick after it was due. Every sound starts exactly at the sample the mixer's
// map gives for its due time (not at a buffer boundary), and the sounds of a steady beat
// are evenly spaced against the device's true clock.
TEST(AudioMixerTest, SoundsStartAtTheSampleTheirDueTimeMapsTo) {
  AudioMixer mixer(kRate, kLatency);
  const double speed = 1.04, startMs = 20000.0;
  auto trueMs = [&](double sample) { return startMs + sample * 1000.0 / (kRate * speed); };
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> jitter(0.0, 1.5);

  // Due times: a beat of 250 ms from 3 s on, plus a few odd times, none of them on a buffer.
  std::vector<int64_t> dues;
  for (int i = 0; i < 16; ++i) dues.push_back(static_cast<int64_t>(startMs) + 3000 + 250 * i);
  const size_t beatCount = dues.size();
  for (int64_t extra : {7777, 8123, 8501}) dues.push_back(static_cast<int64_t>(startMs) + extra);

  std::vector<float> out;
  std::vector<int64_t> expected(dues.size(), -1);
  std::vector<bool> handedOver(dues.size(), false);
  const SampleData click = Ramp(64);
  for (int k = 0; k < 900; ++k) {
    double seen = std::floor(trueMs(static_cast<double>(out.size())) + jitter(rng));
    if (k == 300) seen += 35.0;
    // The program's ticks before this callback: hand over what is due.
    for (size_t j = 0; j < dues.size(); ++j) {
      const double tick = std::ceil((static_cast<double>(dues[j]) + 0.001) / 4.0) * 4.0;
      if (!handedOver[j] && tick <= seen) {
        mixer.Play(click, 1.0f, static_cast<double>(dues[j]));
        handedOver[j] = true;
      }
    }
    std::vector<float> buffer(kFrames);
    mixer.Mix(buffer.data(), kFrames, seen);
    const auto bufferStart = static_cast<int64_t>(out.size());
    out.insert(out.end(), buffer.begin(), buffer.end());
    for (size_t j = 0; j < dues.size(); ++j) {
      const int64_t at = mixer.StartSampleFor(static_cast<double>(dues[j]));
      if (handedOver[j] && expected[j] < 0 && at >= bufferStart && at < bufferStart + kFrames)
        expected[j] = at;
    }
  }
  std::vector<int64_t> onsets;
  for (size_t j = 0; j < dues.size(); ++j) {
    SCOPED_TRACE(j);
    ASSERT_GE(expected[j], 0) << "never started";
    const int64_t onset = FirstSound(out, expected[j] - 200);
    ASSERT_GE(onset, 0);
    EXPECT_NEAR(static_cast<double>(onset), static_cast<double>(expected[j]), 1.0);
    EXPECT_FLOAT_EQ(out[static_cast<size_t>(onset)], 1.0f);  // the sound's own first sample
    onsets.push_back(onset);
  }
  // Against the device's true clock: each beat follows the one before within 0.1 ms, and the
  // last lies within 0.6 ms of its place counted from the first, four seconds earlier (the
  // map holds one line, at the rate it learned over its first 2.5 s of callbacks).
  const double samplesPerMs = kRate * speed / 1000.0;
  for (size_t i = 1; i < beatCount; ++i)
    EXPECT_NEAR(static_cast<double>(onsets[i] - onsets[i - 1]), 250.0 * samplesPerMs, 0.1 * samplesPerMs)
        << i;
  EXPECT_NEAR(static_cast<double>(onsets[beatCount - 1] - onsets[0]),
              250.0 * static_cast<double>(beatCount - 1) * samplesPerMs, 0.6 * samplesPerMs);
  // And the latency: the due time plus the mixer's latency (25 ms and what this jittery
  // device's pace asked for on top), give or take the callbacks' mean delay.
  EXPECT_GE(mixer.LatencyMs(), kLatency);
  EXPECT_NEAR(trueMs(static_cast<double>(onsets[0])) - static_cast<double>(dues[0]), mixer.LatencyMs(), 1.5);
}

// A device that keeps its pace leaves the latency as given. One that loses time in small
// delays (SDL's disk driver sleeps whole milliseconds and a loaded machine holds it up) runs
// faster than its average rate in between, up to several milliseconds ahead of a bar's line
// in a bar: the latency grows to cover that, so no sound of a bar is late and each bar keeps
// its spacing to the sample.
TEST(AudioMixerTest, TheLatencyCoversADeviceThatLosesTimeInSmallDelays) {
  for (const bool delays : {false, true}) {
    SCOPED_TRACE(delays ? "3.5 % fast with small delays" : "steady");
    AudioMixer mixer(kRate, kLatency);
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::vector<float> buffer(kFrames);
    std::vector<AudioMixer::Start> starts;
    starts.reserve(64);
    mixer.LogStarts(&starts);
    const SampleData click = Ramp(8);
    double now = 1000.0, lost = 0.0;
    double nextDue = 4000.0, barMs = 4000.0;
    for (int k = 0; k < 1400; ++k) {
      if (delays) {
        // Between stretches of delays, long runs at the fast pace.
        const bool stretch = (k / 150) % 2 == 0;
        if (stretch && chance(rng) < 0.1) lost += 1.0 + 3.0 * chance(rng);
      }
      const double seen = now + lost;
      while (nextDue + 4.0 <= seen && nextDue < 14000.0) {  // handed over at the next tick
        if (std::fmod(nextDue - 4000.0, 2000.0) == 0.0) barMs = nextDue;
        mixer.Play(click, 1.0f, nextDue, barMs);
        nextDue += 500.0;
      }
      mixer.Mix(buffer.data(), kFrames, seen);
      now += 1000.0 * kFrames / kRate * (delays ? 1.0 / 1.035 : 1.0);
    }
    ASSERT_EQ(starts.size(), 20u);
    EXPECT_EQ(mixer.LateStarts(), 0);
    for (size_t bar = 0; bar < 5; ++bar) {
      const int64_t first = starts[4 * bar + 1].sample - starts[4 * bar].sample;
      for (size_t i = 4 * bar + 2; i < 4 * bar + 4; ++i)
        EXPECT_NEAR(static_cast<double>(starts[i].sample - starts[i - 1].sample), static_cast<double>(first),
                    1.0)
            << bar;
    }
    if (delays) {
      EXPECT_GT(mixer.LatencyMs(), kLatency + 10.0);
    } else {
      EXPECT_EQ(mixer.LatencyMs(), kLatency);
    }
  }
}

TEST(AudioMixerTest, ASoundHandedOverLateStartsAtOnce) {
  AudioMixer mixer(kRate, kLatency);
  std::vector<float> buffer(kFrames);
  double now = 1000.0;
  for (int k = 0; k < 20; ++k, now += 1000.0 * kFrames / kRate) mixer.Mix(buffer.data(), kFrames, now);
  mixer.Play(Ramp(10), 1.0f, now - 200.0);  // due long ago
  mixer.Mix(buffer.data(), kFrames, now);
  EXPECT_FLOAT_EQ(buffer[0], 1.0f);
}

TEST(AudioMixerTest, VolumeChangesApplyFromTheNextBuffer) {
  AudioMixer mixer(kRate, kLatency);
  std::vector<float> buffer(kFrames);
  const TChannel ch = mixer.Play(Constant(10 * kFrames, 0.5f), 1.0f, -1000.0);  // at once
  ASSERT_NE(ch, kKeinChannel);
  mixer.Mix(buffer.data(), kFrames, 0.0);
  EXPECT_FLOAT_EQ(buffer[0], 0.5f);
  mixer.SetVolume(ch, 0.2f);
  EXPECT_FLOAT_EQ(buffer[kFrames - 1], 0.5f);  // the buffer already mixed keeps its volume
  mixer.Mix(buffer.data(), kFrames, 11.6);
  for (float x : {buffer[0], buffer[kFrames / 2], buffer[kFrames - 1]}) EXPECT_FLOAT_EQ(x, 0.1f);
  mixer.SetVolume(ch, 7.0f);  // clamped to 1.0
  mixer.SetVolume(kKeinChannel, 0.0f);
  mixer.SetVolume(ch + 100, 0.0f);  // no such channel
  mixer.Mix(buffer.data(), kFrames, 23.2);
  EXPECT_FLOAT_EQ(buffer[0], 0.5f);
}

// 64 sounds at once all sound; a 65th takes the voice that has sounded longest instead of
// being lost; StopAll silences everything, sounds not yet started included.
TEST(AudioMixerTest, VoicesAndStop) {
  AudioMixer mixer(kRate, kLatency);
  std::vector<float> buffer(kFrames);
  mixer.Play(Constant(100 * kFrames, 0.01f), 1.0f, -1000.0);
  mixer.Mix(buffer.data(), kFrames, 0.0);
  for (int i = 1; i < AudioMixer::kVoices; ++i) mixer.Play(Constant(100 * kFrames, 0.01f), 1.0f, -1000.0);
  mixer.Mix(buffer.data(), kFrames, 11.6);
  EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::kVoices);
  EXPECT_NEAR(buffer[0], 0.64f, 1e-4);
  mixer.Play(Constant(100 * kFrames, 0.2f), 1.0f, -1000.0);
  mixer.Mix(buffer.data(), kFrames, 23.2);
  EXPECT_NEAR(buffer[0], 0.63f + 0.2f, 1e-4);  // the first, oldest sound gave way

  mixer.Play(Constant(kFrames, 0.3f), 1.0f, 5000.0);  // waiting for its time
  mixer.StopAll();
  mixer.Mix(buffer.data(), kFrames, 34.8);
  EXPECT_EQ(mixer.ActiveVoices(), 0);
  for (int k = 0; k < 500; ++k) {
    mixer.Mix(buffer.data(), kFrames, 46.4 + 11.6 * k);
    ASSERT_EQ(buffer[0], 0.0f);
  }
}

TEST(AudioMixerTest, LoudSumsAreClippedAndEmptySamplesRefused) {
  AudioMixer mixer(kRate, kLatency);
  std::vector<float> buffer(kFrames);
  mixer.Play(Constant(kFrames, 0.8f), 1.0f, -1000.0);
  mixer.Play(Constant(kFrames, 0.8f), 1.0f, -1000.0);
  mixer.Mix(buffer.data(), kFrames, 0.0);
  EXPECT_FLOAT_EQ(buffer[0], 1.0f);
  EXPECT_EQ(mixer.Play(nullptr, 1.0f, 0.0), kKeinChannel);
  EXPECT_EQ(mixer.Play(Constant(0, 0.0f), 1.0f, 0.0), kKeinChannel);
}
