// SPDX-License-Identifier: GPL-3.0-or-later
// The clock map: a straight line "clock ms = offset + slope x sample" that holds steady for
// as long as the device keeps to it. The slope is the device's rate: the nominal one until a
// least-squares fit over the callbacks shows, beyond its own uncertainty, that the device
// runs at another; after that the fit goes on over the last seconds, a stall splitting the
// callbacks into stretches that share the rate but not the offset. The offset follows the
// lower edge of the callback times since the last stall (a callback can come late, never
// early); the map leaves it alone within a small tolerance, works a larger offset off by
// bending its rate a little, and steps only for a real stall.
#include "platform/clock_map.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int kMinForSlope = 16;              // fewer points: keep the nominal rate
constexpr double kMinSlopeSpanMs = 250.0;     // nor before they span this much audio
constexpr double kMaxAgeMs = 4000.0;          // the rate is the device's over the last seconds
constexpr double kNominalWithin = 2e-3;       // a fitted rate this close counts as the nominal one
constexpr double kYoungNominalWithin = 2e-2;  // and a fit over the first seconds this close
constexpr double kSlopeTolerance = 0.25;      // a fitted rate further off than this is not believed
constexpr double kSlopeSignificance = 5.0;    // standard errors a new rate must differ by
constexpr double kMinRateChange = 2e-5;       // and at least this much
constexpr double kMinOutlierMs = 1.0;         // a callback this close to the line always counts
constexpr double kStallMs = 20.0;             // a callback this much later than the audio before it: a stall
constexpr double kEdgeSpanMs = 2000.0;        // the offset comes from the callbacks of this span
constexpr int kEdgeSkip = 1;                  // their lower edge, the earliest one left out
constexpr double kSettleMs = 2500.0;          // before, the map is the device's line itself
constexpr double kAheadMs = 5.0;              // the device this far ahead: sounds could come late
constexpr double kBehindMs = 8.0;             // this far behind: sounds come later than they need
constexpr double kSteadyMs = 0.2;             // worked off to within this, the map holds again
constexpr double kCatchUpMs = 1000.0;         // an offset is worked off over about this long
constexpr double kMaxSlew = 1e-2;             // bending the rate by at most this much
constexpr double kJumpMs = 12.0;              // this far off, several callbacks in a row mean a stall
constexpr int kJumpCallbacks = 8;
constexpr int kPaceCallbacks = 9;  // the device's pace is taken over this many callbacks
constexpr int kMinForPace = 64;    // and believed from this many such stretches on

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
      inlier_(window_),
      segmentMean_(window_) {}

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
  segment_ = 0;
  settleFrom_ = 0;
}

const ClockMap::Point& ClockMap::At(int i) const { return ring_[(first_ + i) % window_]; }

void ClockMap::AddCallback(double nowMs, int64_t sample) {
  if (count_ > 0 && sample <= At(count_ - 1).sample) Reset();  // the counter went back: start over
  if (count_ > 0) {
    const Point& last = At(count_ - 1);
    if (nowMs - last.ms - static_cast<double>(sample - last.sample) * deviceMsPerSample_ > kStallMs)
      ++segment_;
  } else {
    settleFrom_ = sample;
  }
  if (count_ == window_) {
    first_ = (first_ + 1) % window_;
    --count_;
  }
  ring_[(first_ + count_) % window_] = {nowMs, sample, segment_};
  ++count_;
  DropOlderThan(sample - static_cast<int64_t>(kMaxAgeMs / nominalMsPerSample_));
  if (count_ == 1) {
    PlaceMap(sample, nowMs, deviceMsPerSample_);
    return;
  }
  LearnRate();
  if (Stalled(nowMs - MsAt(static_cast<double>(sample)))) return;
  settled_ = settled_ || static_cast<double>(sample - settleFrom_) * nominalMsPerSample_ >= kSettleMs;
  Steer(DeviceOffsetNow() - MsAt(static_cast<double>(sample)));
}

void ClockMap::DropOlderThan(int64_t sample) {
  while (count_ > kMinForSlope && At(0).sample < sample) {
    first_ = (first_ + 1) % window_;
    --count_;
  }
}

void ClockMap::PlaceMap(int64_t sample, double ms, double msPerSample) {
  mapSample_ = sample;
  mapMs_ = ms;
  mapMsPerSample_ = msPerSample;
}

// Least squares of ms over sample (the sample counter is exact, the callback time carries
// the jitter), callbacks far off a first line left out. Each stretch between stalls has an
// offset of its own and all share one slope, so a stall neither tilts the rate nor throws
// the seconds before it away. Centred sums keep the precision although clock values are
// large.
bool ClockMap::FitSlope(double& slope, double& stdError) {
  const Point& ref = At(count_ - 1);
  const int firstSegment = At(0).segment;
  const int segments = segment_ - firstSegment + 1;
  auto x = [&](int i) { return static_cast<double>(At(i).sample - ref.sample); };
  auto y = [&](int i) { return At(i).ms - ref.ms; };
  for (int pass = 0; pass < 2; ++pass) {
    // Per stretch: count, mean x, mean y.
    for (int s = 0; s < segments; ++s) segmentMean_[s] = {0, 0, 0};
    for (int i = 0; i < count_; ++i) {
      if (pass == 1 && !inlier_[i]) continue;
      SegmentSums& m = segmentMean_[At(i).segment - firstSegment];
      m.n += 1;
      m.x += x(i);
      m.y += y(i);
    }
    double n = 0;
    for (int s = 0; s < segments; ++s) {
      SegmentSums& m = segmentMean_[s];
      if (m.n > 0) {
        m.x /= m.n;
        m.y /= m.n;
      }
      n += m.n;
    }
    double sxx = 0, sxy = 0;
    for (int i = 0; i < count_; ++i) {
      if (pass == 1 && !inlier_[i]) continue;
      const SegmentSums& m = segmentMean_[At(i).segment - firstSegment];
      const double dx = x(i) - m.x;
      sxx += dx * dx;
      sxy += dx * (y(i) - m.y);
    }
    if (n < 3 || sxx <= 0) return false;
    slope = sxy / sxx;
    double ss = 0;
    for (int i = 0; i < count_; ++i) {
      const SegmentSums& m = segmentMean_[At(i).segment - firstSegment];
      scratch_[i] = std::fabs(y(i) - m.y - slope * (x(i) - m.x));
      if (pass == 1 && inlier_[i]) ss += scratch_[i] * scratch_[i];
    }
    if (pass == 1) {
      stdError = std::sqrt(ss / std::max(1.0, n - 1 - segments) / sxx);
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

// Before the map settles, only a rate that the callbacks show beyond doubt replaces the
// nominal one; after that the estimate follows the fit over the last seconds (the map's line
// takes it over only when it has to move anyway).
void ClockMap::LearnRate() {
  const double span = static_cast<double>(At(count_ - 1).sample - At(0).sample) * nominalMsPerSample_;
  if (count_ < kMinForSlope || span < kMinSlopeSpanMs) return;
  double slope = 0, stdError = 0;
  if (!FitSlope(slope, stdError)) return;
  if (std::fabs(slope / nominalMsPerSample_ - 1.0) > kSlopeTolerance) return;
  // A sound server runs on the system's clock: its true rate is the nominal one to a few
  // hundredths of a percent, closer than a fit over the first seconds of jittery callbacks
  // can tell (a stream that runs dry now and then throws it off by up to a percent), and the
  // line is fixed on that first rate. Only a driver that keeps time by sleeping, like SDL's
  // disk driver, is further off.
  if (!settled_ && std::fabs(slope / nominalMsPerSample_ - 1.0) < kYoungNominalWithin)
    slope = nominalMsPerSample_;
  const double change = std::fabs(slope - deviceMsPerSample_);
  if (settled_ || (change > kSlopeSignificance * stdError && change > kMinRateChange * nominalMsPerSample_))
    deviceMsPerSample_ = slope;
}

// Where the device's line stands at the newest callback: the lower edge of the recent
// callbacks since the last stall, each moved along the device's rate to the newest sample.
// The callbacks just after a gap do not count yet: one late callback that the next ones make
// up for looks like a stall at first.
double ClockMap::DeviceOffsetNow() {
  const Point& newest = At(count_ - 1);
  const int sinceStall = NewestStretch();
  const int edgeSegment = sinceStall < kJumpCallbacks && sinceStall < count_
                              ? At(count_ - 1 - sinceStall).segment
                              : newest.segment;
  const auto span = static_cast<int64_t>(kEdgeSpanMs / nominalMsPerSample_);
  int n = 0;
  for (int i = count_ - 1; i >= 0 && newest.sample - At(i).sample <= span && At(i).segment >= edgeSegment;
       --i)
    if (At(i).segment == edgeSegment)
      scratch_[n++] = At(i).ms - deviceMsPerSample_ * static_cast<double>(At(i).sample - newest.sample);
  if (n == 0) return newest.ms;
  const int k = std::min(kEdgeSkip, n - 1);
  std::nth_element(scratch_.begin(), scratch_.begin() + k, scratch_.begin() + n);
  return scratch_[k];
}

// How many of the newest callbacks came since the last stall (all of them: count_).
int ClockMap::NewestStretch() const {
  int n = 0;
  while (n < count_ && At(count_ - 1 - n).segment == segment_) ++n;
  return n;
}

// A device that stalled comes back behind the map for good: when the callbacks since a stall
// all lie far behind, the map steps to where the device now is. An offset that grew without
// a stall is the device's rate drifting, and is worked off.
bool ClockMap::Stalled(double error) {
  lateInRow_ = error > kJumpMs ? lateInRow_ + 1 : 0;
  if (lateInRow_ < kJumpCallbacks) return false;
  const int sinceStall = NewestStretch();
  if (sinceStall == count_ || sinceStall > 2 * kJumpCallbacks) return false;
  lateInRow_ = 0;
  steering_ = false;
  ++jumps_;
  const int64_t now = At(count_ - 1).sample;
  TakeFasterRate();
  PlaceMap(now, DeviceOffsetNow(), steadyMsPerSample_);
  return true;
}

// Inside the tolerance the map keeps its line. Outside, it takes over the device's rate as
// learned meanwhile and bends it (by at most kMaxSlew) until the offset is worked off: two
// sounds a bar apart move by a hair, never by a step.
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
  if (!steering_ && (error < -kAheadMs || error > kBehindMs)) steering_ = true;
  if (!steering_) return;  // the line holds, whatever the rate estimate does meanwhile
  if (error < 0) TakeFasterRate();
  const double maxBend = kMaxSlew * steadyMsPerSample_;
  const double bend = std::clamp(error / (kCatchUpMs / nominalMsPerSample_), -maxBend, maxBend);
  PlaceMap(now, mapNow, steadyMsPerSample_ + bend);
}

// A device falls behind by dropouts and stalls, which make a fit over the callbacks lean
// slow: once settled, the line keeps its rate then (a device that really runs slow shows it
// in its first seconds). A device can run ahead only by a faster clock: the line takes over
// a faster rate learned meanwhile, unless it is within the jitter of a sound server's fit of
// the nominal one.
void ClockMap::TakeFasterRate() {
  const double rate = std::fabs(nominalMsPerSample_ / deviceMsPerSample_ - 1.0) < kNominalWithin
                          ? nominalMsPerSample_
                          : deviceMsPerSample_;
  if (rate < steadyMsPerSample_) steadyMsPerSample_ = rate;
}

// The device's pace is the median over stretches of a few callbacks (a tenth of a second:
// long enough that a whole-millisecond clock does not bias it) within the stretches between
// stalls. A device that keeps its rate runs at that pace all along; one that loses time to
// small delays, like SDL's disk driver, runs faster than its rate between them, and over a
// bar can get that much ahead of a line at its rate.
double ClockMap::AheadOverMs(double horizonMs) {
  if (!settled_) return 0;  // the rate is still young
  int n = 0;
  for (int i = 0; i + kPaceCallbacks < count_; ++i) {
    const Point &a = At(i), &b = At(i + kPaceCallbacks);
    if (a.segment == b.segment) scratch_[n++] = (b.ms - a.ms) / static_cast<double>(b.sample - a.sample);
  }
  if (n < kMinForPace) return 0;
  std::nth_element(scratch_.begin(), scratch_.begin() + n / 2, scratch_.begin() + n);
  return std::max(0.0, horizonMs * (deviceMsPerSample_ / scratch_[n / 2] - 1.0));
}

double ClockMap::SampleAt(double ms) const {
  return static_cast<double>(mapSample_) + (ms - mapMs_) / mapMsPerSample_;
}

double ClockMap::MsAt(double sample) const {
  return mapMs_ + mapMsPerSample_ * (sample - static_cast<double>(mapSample_));
}

}  // namespace platform
