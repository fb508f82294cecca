// SPDX-License-Identifier: GPL-3.0-or-later
// Finding metronome clicks in a disk-driver recording (see click_onsets.h).
#include "support/click_onsets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/audio_out.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/vorbis_decode.h"

std::vector<float> Decoded(const std::string& member) {
  return platform::DecodeVorbis(*platform::ReadFile("data:/" + member))->samples;
}

// Reads the whole file as bytes and keeps only whole floats, so stray trailing bytes are dropped:
// a 10-byte file gives 2 samples.
std::vector<float> ReadFloats(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::copy(bytes.begin(), bytes.begin() + static_cast<long>(samples.size() * sizeof(float)),
            reinterpret_cast<char*>(samples.data()));
  return samples;
}

// Each click is located at its first sample louder than 0.01. Subtracting each template's own
// first loud index gives where that template would have begun; for example, a crossing at 1000
// with kling loud from index 12 puts the kling candidate at 988. The template whose first 200
// samples differ least, by squared difference, decides the accent.
std::vector<Onset> FindClicks(const std::vector<float>& rec, const std::vector<float>& kling,
                              const std::vector<float>& klack, float volume, int rate) {
  auto firstAbove = [&](const std::vector<float>& s) {
    for (size_t i = 0; i < s.size(); ++i)
      if (std::fabs(volume * s[i]) > 0.01f) return static_cast<int64_t>(i);
    return int64_t{0};
  };
  auto misfit = [&](const std::vector<float>& s, int64_t at) {
    double sum = 0;
    // Both templates must hold at least 200 samples. Recording samples past the end count as
    // silence.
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
    // Skips a quarter second, which is 11025 samples at 44100, plus the loop's own step. This
    // keeps a click's tail from being found again.
    i += static_cast<size_t>(rate / 4);  // the next click is at least a quarter second later
  }
  return found;
}

Spacing JudgeSpacing(const std::vector<Onset>& clicks, int rate) {
  Spacing s;
  for (size_t i = 1; i < clicks.size(); ++i)
    s.intervals.push_back(static_cast<double>(clicks[i].sample - clicks[i - 1].sample));
  if (s.intervals.empty()) return s;
  std::vector<double> sorted = s.intervals;
  std::sort(sorted.begin(), sorted.end());
  // With an even count this takes the upper of the two middle intervals.
  s.median = sorted[sorted.size() / 2];
  s.even = std::count_if(s.intervals.begin(), s.intervals.end(),
                         [&](double d) { return std::fabs(d - s.median) <= rate / 1000.0; });
  return s;
}

std::string JudgeBars(const std::vector<Onset>& clicks, int rate, size_t bars, size_t perBar,
                      double beatSeconds) {
  const std::string intervals =
      "; intervals in samples: " + ::testing::PrintToString(JudgeSpacing(clicks, rate).intervals);
  // The checks run in order: count, accents, every interval, then each bar's spread. The first
  // failure is returned, always followed by the full interval list.
  if (clicks.size() != bars * perBar)
    return std::to_string(clicks.size()) + " clicks instead of " + std::to_string(bars * perBar) + intervals;
  for (size_t i = 0; i < clicks.size(); ++i)
    if (clicks[i].accent != (i % perBar == 0))
      return "click " + std::to_string(i) + " has the wrong accent" + intervals;
  for (size_t i = 1; i < clicks.size(); ++i) {
    const double d = static_cast<double>(clicks[i].sample - clicks[i - 1].sample) / rate;
    if (std::fabs(d - beatSeconds) > 0.05 * beatSeconds)
      return "interval " + std::to_string(i) + " is " + std::to_string(d) + " s" + intervals;
  }
  for (size_t bar = 0; bar < bars; ++bar) {
    // With perBar 1 no interval is taken, so lang - kurz stays negative and the bar passes.
    double kurz = 1e18, lang = 0;
    for (size_t i = bar * perBar + 1; i < (bar + 1) * perBar; ++i) {
      const double d = static_cast<double>(clicks[i].sample - clicks[i - 1].sample);
      kurz = std::min(kurz, d);
      lang = std::max(lang, d);
    }
    if (lang - kurz > rate / 1000.0) return "bar " + std::to_string(bar + 1) + " is uneven" + intervals;
  }
  return "";
}

bool PlayTwoBarsOfClicks(AudioOut& audio, int ausklingenMs) {
  const int64_t first = Millisecs() + 3500;
  bool alle = true;
  int next = 0;
  while (next < 8) {
    const double now = static_cast<double>(Millisecs()) + audio.LeadMs();
    // Click n is due at first + 500n and handed over once that is before now plus the output's
    // lead. Its bar starts at first + 2000 * (n / 4); for example, click 5 is due first + 2500 in
    // the bar starting at first + 2000.
    while (next < 8 && static_cast<double>(first + 500 * next) < now) {
      const double bar = static_cast<double>(first + 2000 * (next / 4));
      // The call comes before `&& alle`, so the remaining clicks are still played after a refusal.
      alle = audio.Play(next % 4 == 0 ? 1 : 3, 0.7f, static_cast<double>(first + 500 * next), bar) !=
                 kKeinChannel &&
             alle;
      ++next;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  // Waits for the last click to ring out before returning.
  std::this_thread::sleep_for(std::chrono::milliseconds(ausklingenMs));
  return alle;
}
