// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded audio callbacks and Play calls of real devices, replayed through the real mixer
// and its clock map: where each sound would have started, deterministically and without a
// device. Header-only, so the drift report in bench/ uses the same replay as the tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio_engine.h"
#include "platform/audio_mixer.h"

namespace audio_trace {

inline constexpr int kRate = 44100;
inline constexpr int kAccentSlot = 67;  // the bar's first click: where a bar begins

// One line of a trace: "callback,T,FRAMES" or "play,T,DUE,SLOT".
struct Event {
  bool play = false;
  double ms = 0;
  int frames = 0;
  double dueMs = 0;
  int slot = 0;
};

inline std::vector<Event> Load(const std::string& path) {
  std::vector<Event> events;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream fields(line);
    std::string kind, a, b, c;
    std::getline(fields, kind, ',');
    std::getline(fields, a, ',');
    std::getline(fields, b, ',');
    std::getline(fields, c, ',');
    Event e;
    e.play = kind == "play";
    e.ms = std::stod(a);
    if (e.play) {
      e.dueMs = std::stod(b);
      e.slot = std::stoi(c);
    } else {
      e.frames = std::stoi(b);
    }
    events.push_back(e);
  }
  return events;
}

struct Sound {
  double dueMs;
  double barMs;  // the due time of its bar's first click
  int slot;
  int64_t sample = -1;  // where it started in the output (-1: never)
  bool late = false;
  // The device's rate as the clock map held it when the mixer took the sound (samples per
  // ms, without the hair the map bends it by while it works an offset off).
  double heldSamplesPerMs = 0;
};

struct Callback {
  double ms;
  int64_t sample;
};

struct Replay {
  std::vector<Sound> sounds;
  std::vector<Callback> callbacks;
  int late = 0;
  double latencyMs = 0;     // the latency given to the mixer
  double endLatencyMs = 0;  // and the one it ended with (raised for a device that runs ahead)
  int jumps = 0;            // steps of the clock map
};

// Feeds the trace to a mixer in the order it happened: each Play before the callbacks that
// followed it, each callback with its recorded time. Sounds carry the start of their bar, as
// the program hands it over.
inline Replay Run(const std::vector<Event>& events) {
  Replay r;
  r.latencyMs = platform::AudioEngine::LatencyFor(kRate, 512);
  platform::AudioMixer mixer(kRate, r.latencyMs);
  std::vector<platform::AudioMixer::Start> starts;
  starts.reserve(events.size());
  mixer.LogStarts(&starts);
  auto blip = std::make_shared<const std::vector<float>>(1, 0.25f);
  std::map<TChannel, size_t> byChannel;
  double barMs = std::numeric_limits<double>::quiet_NaN();
  std::vector<float> buffer;
  size_t taken = 0;  // the sounds before this one went to the mixer with an earlier callback
  for (const Event& e : events) {
    if (e.play) {
      if (e.slot == kAccentSlot) barMs = e.dueMs;
      byChannel[mixer.Play(blip, 1.0f, e.dueMs, barMs)] = r.sounds.size();
      r.sounds.push_back({e.dueMs, barMs, e.slot});
    } else {
      buffer.resize(static_cast<size_t>(e.frames));
      r.callbacks.push_back({e.ms, mixer.FramesMixed()});
      mixer.Mix(buffer.data(), e.frames, e.ms);
      for (; taken < r.sounds.size(); ++taken)
        r.sounds[taken].heldSamplesPerMs = mixer.Map().SteadySamplesPerMs();
    }
  }
  for (const auto& s : starts) {
    Sound& sound = r.sounds[byChannel[s.channel]];
    sound.sample = s.sample;
    sound.late = s.late;
  }
  r.late = mixer.LateStarts();
  r.endLatencyMs = mixer.LatencyMs();
  r.jumps = mixer.Map().Jumps();
  return r;
}

// Least-squares line "sample = a + b * due" through the sounds; the largest distance from it.
inline double WorstOffLine(const std::vector<const Sound*>& sounds) {
  if (sounds.size() < 3) return 0;
  const double d0 = sounds.front()->dueMs;
  const auto s0 = static_cast<double>(sounds.front()->sample);
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const Sound* s : sounds) {
    const double x = s->dueMs - d0, y = static_cast<double>(s->sample) - s0;
    n += 1;
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  const double den = n * sxx - sx * sx;
  if (den <= 0) return 0;
  const double b = (n * sxy - sx * sy) / den, a = (sy - b * sx) / n;
  double worst = 0;
  for (const Sound* s : sounds)
    worst = std::max(worst, std::fabs(static_cast<double>(s->sample) - s0 - (a + b * (s->dueMs - d0))));
  return worst;
}

inline std::vector<const Sound*> Started(const Replay& r) {
  std::vector<const Sound*> out;
  for (const Sound& s : r.sounds)
    if (s.sample >= 0) out.push_back(&s);
  return out;
}

inline std::map<double, std::vector<const Sound*>> ByBar(const Replay& r) {
  std::map<double, std::vector<const Sound*>> bars;
  for (const Sound* s : Started(r))
    if (!std::isnan(s->barMs)) bars[s->barMs].push_back(s);
  return bars;
}

// The worst distance, in samples, of a sound from where its written distance to its bar's
// first sound puts it, at the device's rate as the map held it when the bar began.
inline double WorstInABar(const Replay& r) {
  double worst = 0;
  for (const auto& [bar, sounds] : ByBar(r)) {
    const Sound& first = *sounds.front();
    for (const Sound* s : sounds) {
      const double written = (s->dueMs - first.dueMs) * first.heldSamplesPerMs;
      worst = std::max(worst, std::fabs(static_cast<double>(s->sample - first.sample) - written));
    }
  }
  return worst;
}

// How far the interval between two sounds in a row (of different due times) lies from the
// written one, at the nominal sample rate, as a recording shows it: the 90th percentile, in ms.
inline double IntervalP90Ms(const Replay& r) {
  auto sounds = Started(r);
  std::sort(sounds.begin(), sounds.end(), [](const Sound* a, const Sound* b) { return a->dueMs < b->dueMs; });
  std::vector<double> off;
  for (size_t i = 1; i < sounds.size(); ++i) {
    const double written = sounds[i]->dueMs - sounds[i - 1]->dueMs;
    if (written <= 0) continue;
    const double heard = 1000.0 * static_cast<double>(sounds[i]->sample - sounds[i - 1]->sample) / kRate;
    off.push_back(std::fabs(heard - written));
  }
  if (off.empty()) return 0;
  std::sort(off.begin(), off.end());
  return off[static_cast<size_t>(0.9 * static_cast<double>(off.size() - 1) + 0.5)];
}

// A gap between two callbacks this much longer than the audio of the first: the device
// stalled there, and its timeline steps (a late callback that the next ones make up for stays
// far below this).
inline constexpr double kStallMs = 20.0;

inline bool StallAfter(const Replay& r, size_t i) {
  if (i + 1 >= r.callbacks.size()) return false;
  const Callback &a = r.callbacks[i], &b = r.callbacks[i + 1];
  return b.ms - a.ms - 1000.0 * static_cast<double>(b.sample - a.sample) / kRate > kStallMs;
}

// The time the device reached `sample`: a line through the callbacks of the half second
// either side, so one late callback does not count, but only through those on the same side
// of every stall, so a stall shows as the step it is instead of being smeared over a second.
inline double DeviceMsAt(const Replay& r, double sample) {
  const auto& cb = r.callbacks;
  if (cb.empty() || sample < static_cast<double>(cb.front().sample))
    return std::numeric_limits<double>::quiet_NaN();
  // The callback that asked for the buffer holding `sample`.
  size_t k = 0;
  while (k + 1 < cb.size() && static_cast<double>(cb[k + 1].sample) <= sample) ++k;
  const double span = 0.5 * kRate;
  size_t lo = k, hi = k;
  while (lo > 0 && !StallAfter(r, lo - 1) && sample - static_cast<double>(cb[lo - 1].sample) <= span) --lo;
  while (hi + 1 < cb.size() && !StallAfter(r, hi) && static_cast<double>(cb[hi + 1].sample) - sample <= span)
    ++hi;
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (size_t i = lo; i <= hi; ++i) {
    const double x = static_cast<double>(cb[i].sample) - sample;
    n += 1;
    sx += x;
    sy += cb[i].ms;
    sxx += x * x;
    sxy += x * cb[i].ms;
  }
  const double den = n * sxx - sx * sx;
  // Too few callbacks for a line (right at a stall): the nominal rate from their mean.
  const double b = n >= 3 && den > 0 ? (n * sxy - sx * sy) / den : 1000.0 / kRate;
  return (sy - b * sx) / n;  // the line at x = 0
}

// Whether the device stalled between two samples of its output.
inline bool StallBetween(const Replay& r, int64_t from, int64_t to) {
  for (size_t i = 0; i + 1 < r.callbacks.size(); ++i)
    if (r.callbacks[i + 1].sample > from && r.callbacks[i].sample < to && StallAfter(r, i)) return true;
  return false;
}

struct Drift {
  double soundsMs = 0;  // how far the sounds move against their due times over the trace
  double allMs = 0;     // the same, counting the sounds a stall pushed back inside their bar
  int pushed = 0;       // those sounds
  double deviceMs = 0;  // how far the device's own clock moves against the program's
};

// The sounds' drift: the spread of (when the device played it - when it was due). A bar keeps
// its spacing, so a stall inside a bar pushes the rest of that bar back by the whole stall:
// no map can help that, and those sounds count apart. The device's own clock error: the
// spread of its timeline against a nominal-rate line (what sounds placed by counting samples
// would drift), over the stretch the sounds span, taken at its callbacks and at the sounds
// themselves.
inline Drift DriftOf(const Replay& r) {
  Drift d;
  std::vector<double> off, all;
  for (const auto& [bar, sounds] : ByBar(r)) {
    for (const Sound* s : sounds) {
      const double ms = DeviceMsAt(r, static_cast<double>(s->sample));
      if (std::isnan(ms)) continue;
      all.push_back(ms - s->dueMs);
      if (StallBetween(r, sounds.front()->sample, s->sample)) {
        ++d.pushed;
      } else {
        off.push_back(ms - s->dueMs);
      }
    }
  }
  auto spread = [](const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
  };
  d.soundsMs = spread(off);
  d.allMs = spread(all);
  const auto sounds = Started(r);
  if (sounds.empty()) return d;
  const auto [first, last] = std::minmax_element(
      sounds.begin(), sounds.end(), [](const Sound* a, const Sound* b) { return a->sample < b->sample; });
  const int64_t from = (*first)->sample, to = (*last)->sample;
  std::vector<double> dev;
  auto error = [&](int64_t sample) {
    const double ms = DeviceMsAt(r, static_cast<double>(sample));
    if (!std::isnan(ms)) dev.push_back(ms - 1000.0 * static_cast<double>(sample) / kRate);
  };
  for (const Callback& c : r.callbacks)
    if (c.sample >= from && c.sample <= to) error(c.sample);
  for (const Sound* s : sounds) error(s->sample);
  d.deviceMs = spread(dev);
  return d;
}

}  // namespace audio_trace
