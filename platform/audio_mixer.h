// SPDX-License-Identifier: GPL-3.0-or-later
// Our own small mixer: sounds are started at the sample that their due time maps to, so the
// rhythm heard does not depend on the timer tick or the output buffer size.
#pragma once

#include <atomic>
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
  double LatencyMs() const { return latencyMs_; }

  // Program thread: queue a command for the next buffer. Play returns the new channel.
  TChannel Play(SampleData sample, float volume, double dueMs);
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

 private:
  enum class Kind { kPlay, kVolume, kStop };
  struct Command {
    Kind kind;
    TChannel channel;
    SampleData sample;
    float volume;
    double dueMs;
  };
  struct Voice {
    TChannel channel = kKeinChannel;  // kKeinChannel: free
    SampleData sample;
    size_t pos = 0;
    float volume = 0;
    double dueMs = 0;
    bool waiting = false;  // not started yet
  };

  void Queue(Command command);
  void TakeCommands();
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
};

}  // namespace platform
