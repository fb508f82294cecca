// SPDX-License-Identifier: GPL-3.0-or-later
// The clock map: a straight line "clock ms = offset + slope x sample" that holds steady for
// as long as the device keeps to it. The slope is the device's rate: the nominal one until a
// least-squares fit over the callbacks shows, beyond its own uncertainty, that the device
// runs at another. The offset follows the lower edge of the callback times (a callback can
// come late, never early); the map leaves it alone within a small tolerance, works a larger
// offset off by bending its rate a little, and steps only for a real stall.
#include "platform/clock_map.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kMinForSlope = 16;            // fewer points: keep the nominal rate
constexpr double kMinSlopeSpanMs = 250.0;   // nor before they span this much audio
constexpr double kMaxAgeMs = 12000.0;       // older callbacks no longer count
constexpr double kNominalWithin = 2e-3;     // a fitted rate this close counts as the nominal one
constexpr double kSlopeTolerance = 0.25;    // a fitted rate further off than this is not believed
constexpr double kSlopeSignificance = 5.0;  // standard errors a new rate must differ by
constexpr double kMinRateChange = 2e-5;     // and at least this much
constexpr double kMinOutlierMs = 1.0;       // a callback this close to the line always counts
constexpr double kEdgeSpanMs = 2000.0;      // the offset comes from the callbacks of this span
constexpr int kEdgeSkip = 1;                // their lower edge, the earliest one left out
constexpr double kSettleMs = 2500.0;        // before, the map is the device's line itself
constexpr double kAheadMs = 5.0;            // the device this far ahead: sounds could come late
constexpr double kBehindMs = 8.0;           // this far behind: sounds come later than they need
constexpr double kSteadyMs = 0.2;           // worked off to within this, the map holds again
constexpr double kCatchUpMs = 1000.0;       // an offset is worked off over about this long
constexpr double kMaxSlew = 1e-3;           // bending the rate by at most this much
constexpr double kJumpMs = 12.0;            // this far off, several callbacks in a row mean a stall
constexpr int kJumpCallbacks = 8;

}  // namespace

ClockMap::ClockMap(double nominalRate, int window)
    : nominalMsPerSample_(1000.0 / (nominalRate > 0 ? nominalRate : 44100.0)),
      window_(std::max(window, 2 * kMinForSlope)),
      ring_(window_),
      deviceMsPerSample_(nominalMsPerSample_),
      mapMsPerSample_(nominalMsPerSample_),
      steadyMsPerSample_(nominalMsPerSample_),
      scratch_(window_),
      median_(window_),
      inlier_(window_) {}

void ClockMap::Reset() {
  first_ = 0;
  count_ = 0;
  deviceMsPerSample_ = nominalMsPerSample_;
  mapSample_ = 0;
  mapMs_ = 0;
  mapMsPerSample_ = nominalMsPerSample_;
  steadyMsPerSample_ = nominalMsPerSample_;
  settled_ = false;
  steering_ = false;
  lateInRow_ = 0;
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
  DropOlderThan(sample - static_cast<int64_t>(kMaxAgeMs / nominalMsPerSample_));
  if (count_ == 1) {
    PlaceMap(sample, nowMs, deviceMsPerSample_);
    return;
  }
  if (StalledOrRanAhead(nowMs - MsAt(static_cast<double>(sample)))) return;
  LearnRate();
  settled_ = settled_ || static_cast<double>(sample - At(0).sample) * nominalMsPerSample_ >= kSettleMs;
  Steer(DeviceOffsetNow() - MsAt(static_cast<double>(sample)));
}

void ClockMap::DropOlderThan(int64_t sample) {
  while (count_ > kMinForSlope && At(0).sample < sample) {
    first_ = (first_ + 1) % window_;
    --count_;
  }
}

void ClockMap::DropAllButNewest(int keep) {
  if (count_ <= keep) return;
  first_ = (first_ + count_ - keep) % window_;
  count_ = keep;
}

void ClockMap::PlaceMap(int64_t sample, double ms, double msPerSample) {
  mapSample_ = sample;
  mapMs_ = ms;
  mapMsPerSample_ = msPerSample;
}

// Least squares of ms over sample (the sample counter is exact, the callback time carries
// the jitter), callbacks far off a first line left out. Centred sums keep the precision
// although clock values are large.
bool ClockMap::FitSlope(double& slope, double& stdError) {
  const Point& ref = At(count_ - 1);
  for (int pass = 0; pass < 2; ++pass) {
    double n = 0, sx = 0, sy = 0;
    for (int i = 0; i < count_; ++i) {
      if (pass == 1 && !inlier_[i]) continue;
      n += 1;
      sx += static_cast<double>(At(i).sample - ref.sample);
      sy += At(i).ms - ref.ms;
    }
    if (n < 3) return false;
    const double mx = sx / n, my = sy / n;
    double sxx = 0, sxy = 0;
    for (int i = 0; i < count_; ++i) {
      if (pass == 1 && !inlier_[i]) continue;
      const double dx = static_cast<double>(At(i).sample - ref.sample) - mx;
      sxx += dx * dx;
      sxy += dx * (At(i).ms - ref.ms - my);
    }
    if (sxx <= 0) return false;
    slope = sxy / sxx;
    double ss = 0;
    for (int i = 0; i < count_; ++i) {
      const double dx = static_cast<double>(At(i).sample - ref.sample) - mx;
      scratch_[i] = std::fabs(At(i).ms - ref.ms - my - slope * dx);
      if (pass == 1 && inlier_[i]) ss += scratch_[i] * scratch_[i];
    }
    if (pass == 1) {
      stdError = std::sqrt(ss / std::max(1.0, n - 2) / sxx);
      return true;
    }
    // The scale of the jitter from the median deviation, which a few very late buffers do
    // not move.
    std::copy(scratch_.begin(), scratch_.begin() + count_, median_.begin());
    std::nth_element(median_.begin(), median_.begin() + count_ / 2, median_.begin() + count_);
    const double limit = std::max(kMinOutlierMs, 6.0 * 1.4826 * median_[count_ / 2]);
    for (int i = 0; i < count_; ++i) inlier_[i] = scratch_[i] <= limit;
  }
  return false;
}

// The device's rate changes only when the fit differs from it by clearly more than its own
// uncertainty: a steady device keeps one rate for the whole run.
void ClockMap::LearnRate() {
  const double span = static_cast<double>(At(count_ - 1).sample - At(0).sample) * nominalMsPerSample_;
  if (count_ < kMinForSlope || span < kMinSlopeSpanMs) return;
  double slope = 0, stdError = 0;
  if (!FitSlope(slope, stdError)) return;
  if (std::fabs(slope / nominalMsPerSample_ - 1.0) > kSlopeTolerance) return;
  // A sound server runs on the system's clock: its true rate is the nominal one to a few
  // hundredths of a percent, closer than a fit over seconds of jittery callbacks can tell.
  if (std::fabs(slope / nominalMsPerSample_ - 1.0) < kNominalWithin) slope = nominalMsPerSample_;
  // Until the map is settled, only a rate the callbacks show beyond doubt replaces the
  // nominal one; after that the estimate goes on improving, and the map takes it over only
  // when it has to move anyway.
  const double change = std::fabs(slope - deviceMsPerSample_);
  if (settled_ || (change > kSlopeSignificance * stdError && change > kMinRateChange * nominalMsPerSample_))
    deviceMsPerSample_ = slope;
}

// Where the device's line stands at the newest callback: the lower edge of the recent
// callbacks, each moved along the device's rate to the newest sample.
double ClockMap::DeviceOffsetNow() {
  const Point& newest = At(count_ - 1);
  const auto span = static_cast<int64_t>(kEdgeSpanMs / nominalMsPerSample_);
  int n = 0;
  for (int i = count_ - 1; i >= 0 && newest.sample - At(i).sample <= span; --i)
    scratch_[n++] = At(i).ms - deviceMsPerSample_ * static_cast<double>(At(i).sample - newest.sample);
  const int k = std::min(kEdgeSkip, n - 1);
  std::nth_element(scratch_.begin(), scratch_.begin() + k, scratch_.begin() + n);
  return scratch_[k];
}

// A device that stalled comes back behind the map for good: after several callbacks far
// behind in a row, the old callbacks describe a past that no longer holds, and the map steps.
bool ClockMap::StalledOrRanAhead(double error) {
  lateInRow_ = error > kJumpMs ? lateInRow_ + 1 : 0;
  const bool stalled = lateInRow_ >= kJumpCallbacks;
  const bool ranAhead = settled_ && error < -kJumpMs;
  if (!stalled && !ranAhead) return false;
  DropAllButNewest(stalled ? kJumpCallbacks : 1);
  lateInRow_ = 0;
  steering_ = false;
  ++jumps_;
  const int64_t now = At(count_ - 1).sample;
  steadyMsPerSample_ = deviceMsPerSample_;
  PlaceMap(now, DeviceOffsetNow(), steadyMsPerSample_);
  return true;
}

// Inside the tolerance the map keeps its line. Outside, it bends its rate (by at most
// kMaxSlew) until the offset is worked off: two sounds a bar apart move by a hair, never by
// a step.
void ClockMap::Steer(double error) {
  const int64_t now = At(count_ - 1).sample;
  const double mapNow = MsAt(static_cast<double>(now));
  if (!settled_) {
    PlaceMap(now, mapNow + error, deviceMsPerSample_);
    steadyMsPerSample_ = deviceMsPerSample_;
    return;
  }
  if (steering_ && std::fabs(error) < kSteadyMs) {
    steering_ = false;
    PlaceMap(now, mapNow, steadyMsPerSample_);
  }
  if (!steering_ && (error < -kAheadMs || error > kBehindMs)) {
    steering_ = true;
    // A device falls behind by dropouts and stalls, which make a fit over the callbacks
    // lean: the line keeps its rate then. A device can run ahead only by a faster clock:
    // the line takes over the rate learned meanwhile.
    if (error < 0) steadyMsPerSample_ = deviceMsPerSample_;
  }
  if (!steering_) return;  // the line holds, whatever the rate estimate does meanwhile
  const double maxBend = kMaxSlew * steadyMsPerSample_;
  const double bend = std::clamp(error / (kCatchUpMs / nominalMsPerSample_), -maxBend, maxBend);
  PlaceMap(now, mapNow, steadyMsPerSample_ + bend);
}

double ClockMap::SampleAt(double ms) const {
  return static_cast<double>(mapSample_) + (ms - mapMs_) / mapMsPerSample_;
}

double ClockMap::MsAt(double sample) const {
  return mapMs_ + mapMsPerSample_ * (sample - static_cast<double>(mapSample_));
}

}  // namespace platform
