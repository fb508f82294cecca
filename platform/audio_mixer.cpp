// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer: commands from the program thread, voice allocation and sample-exact starts.
#include "platform/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The device may run ahead of a bar's line by this much before the latency is raised: the
// given latency leaves about 12 ms beyond one buffer and one tick, and the rest is for a
// hand-over that comes a little late.
constexpr double kFreeAheadMs = 10.0;
constexpr double kBarHorizonMs = 3000.0;  // a bar of four beats at tempo 80
constexpr double kMaxExtraMs = 100.0;

}  // namespace

AudioMixer::AudioMixer(int rate, double latencyMs)
    : rate_(rate), latencyMs_(latencyMs), voices_(kVoices), map_(rate) {
  pending_.reserve(512);
  incoming_.reserve(512);
}

void AudioMixer::Queue(Command command) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.push_back(std::move(command));
}

TChannel AudioMixer::Play(SampleData sample, float volume, double dueMs, double barMs) {
  if (!sample || sample->empty()) return kKeinChannel;
  TChannel channel = nextChannel_.fetch_add(1);
  if (channel <= 0) {  // after two billion sounds: start the numbers again
    nextChannel_ = 2;
    channel = 1;
  }
  Queue({Kind::kPlay, channel, std::move(sample), std::clamp(volume, 0.0f, 1.0f), dueMs, barMs});
  return channel;
}

void AudioMixer::SetVolume(TChannel channel, float volume) {
  if (channel == kKeinChannel) return;
  Queue({Kind::kVolume, channel, nullptr, std::clamp(volume, 0.0f, 1.0f), 0, 0});
}

void AudioMixer::StopAll() { Queue({Kind::kStop, kKeinChannel, nullptr, 0, 0, 0}); }

int64_t AudioMixer::StartSampleFor(double dueMs) const {
  return std::llround(map_.SampleAt(dueMs + LatencyMs()));
}

// The first sound of a bar fixes where the bar lies; the bar's later sounds follow from
// there at the same rate, so a correction of the map falls between bars, never inside one.
double AudioMixer::StartSampleOf(double dueMs, double barMs) {
  const double latency = LatencyMs();
  if (std::isnan(barMs)) return map_.SampleAt(dueMs + latency);
  for (const BarLine& line : barLines_)
    if (line.barMs == barMs) return line.sample + (dueMs - barMs) / line.msPerSample;
  BarLine& line = barLines_[nextBarLine_];
  nextBarLine_ = (nextBarLine_ + 1) % kBarLines;
  line.barMs = barMs;
  line.sample = map_.SampleAt(barMs + latency);
  line.msPerSample = 1.0 / map_.SteadySamplesPerMs();
  line.latencyMs = latency;
  return line.sample + (dueMs - barMs) / line.msPerSample;
}

int AudioMixer::ActiveVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice& v) { return v.channel != kKeinChannel; }));
}

// A free voice, or else the one that has sounded longest (by then it has mostly decayed).
AudioMixer::Voice& AudioMixer::FreeVoice() {
  Voice* oldest = &voices_.front();
  for (Voice& v : voices_) {
    if (v.channel == kKeinChannel) return v;
    if (!v.waiting && (oldest->waiting || v.pos > oldest->pos)) oldest = &v;
  }
  return *oldest;
}

void AudioMixer::TakeCommands() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.swap(incoming_);
  }
  for (Command& c : incoming_) {
    switch (c.kind) {
      case Kind::kPlay: {
        Voice& v = FreeVoice();
        v.channel = c.channel;
        v.sample = std::move(c.sample);
        v.pos = 0;
        v.volume = c.volume;
        v.startSample = StartSampleOf(c.dueMs, c.barMs);
        v.waiting = true;
        break;
      }
      case Kind::kVolume:
        for (Voice& v : voices_)
          if (v.channel == c.channel) v.volume = c.volume;
        break;
      case Kind::kStop:
        for (Voice& v : voices_) {
          v.channel = kKeinChannel;
          v.sample.reset();
        }
        for (BarLine& line : barLines_) line = BarLine{};
        break;
    }
  }
  incoming_.clear();
}

void AudioMixer::MixVoice(Voice& v, float* out, int frames) {
  int offset = 0;
  if (v.waiting) {
    const int64_t start = std::llround(v.startSample);
    if (start >= framesMixed_ + frames) return;  // due in a later buffer
    const bool late = start < framesMixed_;
    if (late) lateStarts_.fetch_add(1);
    offset = late ? 0 : static_cast<int>(start - framesMixed_);
    v.waiting = false;
    std::vector<Start>* log = startLog_.load();
    if (log && log->size() < log->capacity()) log->push_back({v.channel, framesMixed_ + offset, late});
  }
  const std::vector<float>& data = *v.sample;
  const size_t n = std::min(static_cast<size_t>(frames - offset), data.size() - v.pos);
  const float* src = data.data() + v.pos;
  float* dst = out + offset;
  const float volume = v.volume;
  for (size_t i = 0; i < n; ++i) dst[i] += volume * src[i];
  v.pos += n;
  if (v.pos >= data.size()) {
    v.channel = kKeinChannel;
    v.sample.reset();
  }
}

// The latency has to cover how far the device runs ahead of a bar's line, since the bar's
// sounds keep their line whatever the device does: what its pace has shown it can do over a
// bar, and what it did against the newest bar's line, beyond the small share the given
// latency leaves to spare. Raised at once (it moves the bars that follow, never one that has
// begun), never lowered.
void AudioMixer::WatchAhead(double nowMs) {
  if (map_.Points() % 8 == 0) Raise(map_.AheadOverMs(kBarHorizonMs) - kFreeAheadMs);
  const BarLine& line = barLines_[(nextBarLine_ + kBarLines - 1) % kBarLines];
  if (std::isnan(line.barMs)) return;
  // When the bar's line has the device reach the sample it now asks for.
  const double lineMs =
      line.barMs + line.latencyMs + (static_cast<double>(framesMixed_) - line.sample) * line.msPerSample;
  Raise(lineMs - nowMs - kFreeAheadMs);
}

void AudioMixer::Raise(double extraMs) {
  if (extraMs > extraMs_.load()) extraMs_ = std::min(extraMs, kMaxExtraMs);
}

void AudioMixer::Mix(float* out, int frames, double nowMs) {
  if (frames <= 0) return;
  map_.AddCallback(nowMs, framesMixed_);
  WatchAhead(nowMs);
  TakeCommands();
  std::fill(out, out + frames, 0.0f);
  for (Voice& v : voices_)
    if (v.channel != kKeinChannel) MixVoice(v, out, frames);
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  framesMixed_ += frames;
}

}  // namespace platform
