// SPDX-License-Identifier: GPL-3.0-or-later
// The clock map: a straight line "clock ms = offset + slope x sample", fitted by least squares
// over the recent callbacks. Offset and slope are fitted together so that a device whose clock
// runs a little fast or slow is followed; callbacks far off the line (one late buffer) are left
// out of the fit, and a lasting jump (a stalled device) restarts it. The map handed out follows
// the fit smoothly, so the sounds of a bar stay evenly spaced while the fit settles or wanders.
#include "platform/clock_map.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kMinForSlope = 8;           // fewer points: keep the nominal rate
constexpr double kMinSpanSeconds = 0.05;  // nor before they span this much audio
constexpr double kMaxAgeSeconds = 12.0;   // older callbacks no longer count
constexpr double kSlopeTolerance = 0.25;  // a fitted rate further off than this is not believed
constexpr double kMinOutlierMs = 1.0;     // a callback this close to the line always counts
constexpr double kJumpMs = 10.0;          // this far off, several callbacks in a row mean a jump
constexpr int kJumpCallbacks = 8;
constexpr double kFollowAfterSeconds = 1.0;  // before, the map is the fit itself
constexpr double kMaxSlew = 5e-4;            // the map's rate stays within 0.05 % of the fit's
constexpr double kCatchUpSeconds = 1.0;      // an offset is worked off over about this long
constexpr double kAheadMs = 4.0;             // the device this far ahead of the map: sounds could be late
constexpr double kBehindMs = 30.0;           // this far behind: the latency has grown too much

}  // namespace

ClockMap::ClockMap(double nominalRate, int window)
    : nominalMsPerSample_(1000.0 / (nominalRate > 0 ? nominalRate : 44100.0)),
      window_(std::max(window, 2 * kJumpCallbacks)),
      ring_(window_),
      msPerSample_(nominalMsPerSample_),
      mapMsPerSample_(nominalMsPerSample_),
      inlier_(window_),
      scratch_(window_),
      median_(window_) {}

void ClockMap::Reset() {
  first_ = 0;
  count_ = 0;
  fitted_ = false;
  outliersInRow_ = 0;
  msPerSample_ = nominalMsPerSample_;
  baseSample_ = 0;
  baseMs_ = 0;
  mapMsPerSample_ = nominalMsPerSample_;
  mapSample_ = 0;
  mapMs_ = 0;
}

const ClockMap::Point& ClockMap::At(int i) const { return ring_[(first_ + i) % window_]; }

void ClockMap::AddCallback(double nowMs, int64_t sample) {
  if (count_ > 0 && sample <= At(count_ - 1).sample) Reset();  // the counter went back: start over
  if (count_ == window_) {
    first_ = (first_ + 1) % window_;
    --count_;
  }
  ring_[(first_ + count_) % window_] = {nowMs, sample};
  ++count_;
  const auto maxAge = static_cast<int64_t>(kMaxAgeSeconds * 1000.0 / nominalMsPerSample_);
  DropOlderThan(sample - maxAge);
  Fit();
  RestartIfJumped();
  Follow();
}

void ClockMap::DropOlderThan(int64_t sample) {
  while (count_ > kMinForSlope && At(0).sample < sample) {
    first_ = (first_ + 1) % window_;
    --count_;
  }
}

// Least squares of ms over sample (the sample counter is exact, the callback time carries
// the jitter), over the points marked in `use` (all when null). Centred sums keep the
// precision although clock values are large.
bool ClockMap::FitLine(const std::vector<bool>* use, double& a, double& b) const {
  const Point& ref = At(count_ - 1);
  double n = 0, sx = 0, sy = 0;
  for (int i = 0; i < count_; ++i) {
    if (use && !(*use)[i]) continue;
    const Point& p = At(i);
    n += 1;
    sx += static_cast<double>(p.sample - ref.sample);
    sy += p.ms - ref.ms;
  }
  if (n < 2) return false;
  const double mx = sx / n, my = sy / n;
  double sxx = 0, sxy = 0;
  for (int i = 0; i < count_; ++i) {
    if (use && !(*use)[i]) continue;
    const Point& p = At(i);
    const double dx = static_cast<double>(p.sample - ref.sample) - mx;
    sxx += dx * dx;
    sxy += dx * (p.ms - ref.ms - my);
  }
  if (sxx <= 0) return false;
  b = sxy / sxx;
  a = ref.ms + my - b * mx;  // ms at the newest sample
  return true;
}

void ClockMap::Fit() {
  const Point& newest = At(count_ - 1);
  baseSample_ = newest.sample;
  const double span = static_cast<double>(newest.sample - At(0).sample) * nominalMsPerSample_;
  double a = 0, b = nominalMsPerSample_;
  bool free = count_ >= kMinForSlope && span >= kMinSpanSeconds * 1000.0 && FitLine(nullptr, a, b);
  if (free) {
    // Leave out the callbacks far off the first line: the scale comes from the median
    // deviation, which one very late buffer does not move.
    for (int i = 0; i < count_; ++i) {
      const Point& p = At(i);
      scratch_[i] = std::fabs(p.ms - (a + b * static_cast<double>(p.sample - baseSample_)));
    }
    std::copy(scratch_.begin(), scratch_.begin() + count_, median_.begin());
    std::nth_element(median_.begin(), median_.begin() + count_ / 2, median_.begin() + count_);
    const double limit = std::max(kMinOutlierMs, 6.0 * 1.4826 * median_[count_ / 2]);
    for (int i = 0; i < count_; ++i) inlier_[i] = scratch_[i] <= limit;
    free = FitLine(&inlier_, a, b) && std::fabs(b / nominalMsPerSample_ - 1.0) <= kSlopeTolerance;
  }
  if (!free) {
    // Too few points for a rate of its own: the nominal rate, offset from the median.
    b = nominalMsPerSample_;
    for (int i = 0; i < count_; ++i) {
      const Point& p = At(i);
      scratch_[i] = p.ms - b * static_cast<double>(p.sample - baseSample_);
    }
    std::nth_element(scratch_.begin(), scratch_.begin() + count_ / 2, scratch_.begin() + count_);
    a = scratch_[count_ / 2];
  }
  baseMs_ = a;
  msPerSample_ = b;
  fitted_ = true;
}

// A device that stalled or a clock that was set moves every new callback off the line; after
// several of them in a row the old points describe a past that no longer holds.
void ClockMap::RestartIfJumped() {
  const Point& newest = At(count_ - 1);
  outliersInRow_ = std::fabs(newest.ms - baseMs_) > kJumpMs ? outliersInRow_ + 1 : 0;
  if (outliersInRow_ < kJumpCallbacks) return;
  first_ = (first_ + count_ - kJumpCallbacks) % window_;
  count_ = kJumpCallbacks;
  outliersInRow_ = 0;
  Fit();
}

// The map moves onto the fit by bending its rate a little (at most kMaxSlew), never by a
// step, so the bend shifts two sounds half a second apart by at most 0.25 ms against each
// other. Only when the device has run too far from it (or the fit is still young) does it jump.
void ClockMap::Follow() {
  const int64_t now = baseSample_;
  const double mapNow = mapMs_ + mapMsPerSample_ * static_cast<double>(now - mapSample_);
  const double error = baseMs_ - mapNow;  // > 0: the device is behind the map
  const double span = static_cast<double>(now - At(0).sample) * nominalMsPerSample_;
  if (count_ == 1 || span < kFollowAfterSeconds * 1000.0 || error < -kAheadMs || error > kBehindMs) {
    if (count_ > 1 && span >= kFollowAfterSeconds * 1000.0) ++jumps_;
    mapSample_ = now;
    mapMs_ = baseMs_;
    mapMsPerSample_ = msPerSample_;
    return;
  }
  const double catchUp = kCatchUpSeconds * 1000.0 / nominalMsPerSample_;  // in samples
  const double maxBend = kMaxSlew * msPerSample_;
  mapSample_ = now;
  mapMs_ = mapNow;
  mapMsPerSample_ = msPerSample_ + std::clamp(error / catchUp, -maxBend, maxBend);
}

double ClockMap::SampleAt(double ms) const {
  return static_cast<double>(mapSample_) + (ms - mapMs_) / mapMsPerSample_;
}

double ClockMap::MsAt(double sample) const {
  return mapMs_ + mapMsPerSample_ * (sample - static_cast<double>(mapSample_));
}

}  // namespace platform
