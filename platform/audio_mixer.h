// SPDX-License-Identifier: GPL-3.0-or-later
// Our own small mixer: sounds are started at the sample that their due time maps to, so the
// rhythm heard does not depend on the timer tick or the output buffer size.
#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio_out.h"
#include "platform/clock_map.h"

namespace platform {

// Decoded samples at the mixer's rate, shared by the slot table and the voices playing them.
using SampleData = std::shared_ptr<const std::vector<float>>;

class AudioMixer {
 public:
  static constexpr int kVoices = 64;  // a dense bar with drums, melody and fades stays far below

  AudioMixer(int rate, double latencyMs);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int Rate() const { return rate_; }
  // The output latency: the one given, and on top what the device has shown it needs (any
  // thread).
  double LatencyMs() const { return latencyMs_ + extraMs_.load(); }

  // Program thread: queue a command for the next buffer. Play returns the new channel.
  // `barMs`, the due time of the start of the bar the sound belongs to (NaN: none), keeps the
  // sounds of one bar on one line: whatever the map does meanwhile, they keep their written
  // spacing to the sample.
  TChannel Play(SampleData sample, float volume, double dueMs, double barMs = std::nan(""));
  void SetVolume(TChannel channel, float volume);
  void StopAll();

  // Output thread (or a test or benchmark by hand): the next `frames` mono frames, the buffer
  // being asked for at `nowMs` on the clock that due times are given on.
  void Mix(float* out, int frames, double nowMs);

  // Only while Mix is not running: the map, the frames mixed so far, the sounding voices, and
  // the sample a sound due at `dueMs` starts at under the current map.
  const ClockMap& Map() const { return map_; }
  int64_t FramesMixed() const { return framesMixed_; }
  int ActiveVoices() const;
  int64_t StartSampleFor(double dueMs) const;
  // Sounds whose start sample had already been mixed when they came (they start at once).
  int LateStarts() const { return lateStarts_.load(); }

  // Tests and benchmarks: every start is written to `log` (reserve room beforehand; null
  // stops it). May be set while a device plays; read the log once Mix has stopped for good.
  struct Start {
    TChannel channel;
    int64_t sample;
    bool late;
  };
  void LogStarts(std::vector<Start>* log) { startLog_ = log; }

 private:
  enum class Kind { kPlay, kVolume, kStop };
  struct Command {
    Kind kind;
    TChannel channel;
    SampleData sample;
    float volume;
    double dueMs;
    double barMs;
  };
  struct Voice {
    TChannel channel = kKeinChannel;  // kKeinChannel: free
    SampleData sample;
    size_t pos = 0;
    float volume = 0;
    double startSample = 0;  // fractional, fixed when the voice is taken
    bool waiting = false;    // not started yet
  };
  // Where a bar's sounds go: its start's sample and the rate, both fixed by its first sound.
  struct BarLine {
    double barMs = std::nan("");
    double sample = 0;
    double msPerSample = 0;
    double latencyMs = 0;  // the latency it was placed with
  };
  static constexpr int kBarLines = 8;  // bars whose sounds may still come in

  void Queue(Command command);
  void WatchAhead(double nowMs);
  void Raise(double extraMs);
  void TakeCommands();
  double StartSampleOf(double dueMs, double barMs);
  Voice& FreeVoice();
  void MixVoice(Voice& voice, float* out, int frames);

  const int rate_;
  const double latencyMs_;
  std::atomic<TChannel> nextChannel_{1};
  std::mutex mutex_;               // guards pending_ only, held for a push or a swap
  std::vector<Command> pending_;   // filled by the program thread
  std::vector<Command> incoming_;  // taken over by the output thread
  std::vector<Voice> voices_;
  ClockMap map_;
  int64_t framesMixed_ = 0;
  BarLine barLines_[kBarLines];
  int nextBarLine_ = 0;
  std::atomic<int> lateStarts_{0};
  std::atomic<double> extraMs_{0.0};
  std::atomic<std::vector<Start>*> startLog_{nullptr};
};

}  // namespace platform
