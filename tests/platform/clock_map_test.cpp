// SPDX-License-Identifier: GPL-3.0-or-later
// The clock map against a simulated device: jittery and late callbacks, a clock that runs
// fast, a stalled device.
#include "platform/clock_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using platform::ClockMap;

namespace {

constexpr double kRate = 44100;
constexpr int kFrames = 512;

// A device whose sample clock runs `speed` times as fast as the program's clock; callback k
// asks for the frames from k * kFrames on and is seen at its true time plus a delay.
struct SimDevice {
  double speed = 1.0;
  double startMs = 5000.25;
  double TrueMs(double sample) const { return startMs + sample * 1000.0 / (kRate * speed); }
  double TrueSample(double ms) const { return (ms - startMs) * kRate * speed / 1000.0; }
};

struct Case {
  const char* name;
  double speed;
  double maxDelayMs;  // uniform extra delay of every callback
  bool integerClock;  // the callback sees whole milliseconds, like Millisecs()
  int lateCallback;   // this one comes 40 ms late (-1: none)
  double maxStepSamples;
};

}  // namespace

TEST(ClockMapTest, ExactCallbacksGiveTheExactLine) {
  SimDevice dev;
  ClockMap map(kRate);
  for (int k = 0; k < 300; ++k) map.AddCallback(dev.TrueMs(k * kFrames), int64_t{k} * kFrames);
  for (double ms : {dev.startMs + 1000.0, dev.startMs + 7001.5})
    EXPECT_NEAR(map.SampleAt(ms), dev.TrueSample(ms), 1e-3);
  EXPECT_NEAR(map.MsAt(map.SampleAt(9000.0)), 9000.0, 1e-6);
}

// Once settled, the map is one straight line through the device's lower edge (the callbacks
// that came on time). What the ear hears is the spacing: two sounds half a second apart land
// within a few samples of their true distance, and the line stays within the small
// tolerance the output latency leaves for it.
TEST(ClockMapTest, FollowsJitterDriftAndALateCallback) {
  const Case cases[] = {
      {"whole-ms clock", 1.0, 0.0, true, -1, 1.0},
      {"jitter up to 2 ms", 1.0, 2.0, false, -1, 4.41},
      {"device 5 % fast, whole-ms clock", 1.05, 0.0, true, -1, 2.0},
      {"device 3 % slow, whole-ms clock, jitter and a late callback", 0.97, 1.0, true, 500, 4.41},
  };
  constexpr int kHalfSecond = 43;  // callbacks
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimDevice dev;
    dev.speed = c.speed;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> delay(0.0, c.maxDelayMs);
    ClockMap map(kRate);
    std::vector<double> offsets;  // map minus truth, for a sound due 25 ms after each callback
    for (int k = 0; k < 1000; ++k) {
      const int64_t sample = int64_t{k} * kFrames;
      double seen = dev.TrueMs(static_cast<double>(sample)) + delay(rng) + (k == c.lateCallback ? 40.0 : 0.0);
      if (c.integerClock) seen = std::floor(seen);
      map.AddCallback(seen, sample);
      if (k >= 260) offsets.push_back(map.SampleAt(seen + 25.0) - dev.TrueSample(seen + 25.0));  // settled
    }
    EXPECT_NEAR(map.DeviceSamplesPerMs(), kRate * c.speed / 1000.0, kRate * c.speed / 1000.0 * 1e-4);
    double worstStep = 0;
    for (size_t i = kHalfSecond; i < offsets.size(); ++i)
      worstStep = std::max(worstStep, std::fabs(offsets[i] - offsets[i - kHalfSecond]));
    EXPECT_LT(worstStep, c.maxStepSamples);
    const auto [lo, hi] = std::minmax_element(offsets.begin(), offsets.end());
    EXPECT_LT(*hi - *lo, 1.0 * kRate / 1000.0);  // the line stays put within 1 ms
    // Never ahead of the device by more than the tolerance (sounds would come late), never
    // far behind it.
    EXPECT_GT(*lo, -8.0 * kRate * c.speed / 1000.0);
    EXPECT_LT(*hi, 3.0 * kRate * c.speed / 1000.0);
    EXPECT_EQ(map.Jumps(), 0);
  }
}

TEST(ClockMapTest, OneLateCallbackDoesNotMoveTheMap) {
  SimDevice dev;
  ClockMap steady(kRate), withLate(kRate);
  for (int k = 0; k < 400; ++k) {
    const int64_t sample = int64_t{k} * kFrames;
    const double seen = std::floor(dev.TrueMs(static_cast<double>(sample)));
    steady.AddCallback(seen, sample);
    withLate.AddCallback(k == 350 ? seen + 60.0 : seen, sample);
  }
  EXPECT_NEAR(withLate.SampleAt(dev.TrueMs(400.0 * kFrames)), steady.SampleAt(dev.TrueMs(400.0 * kFrames)),
              1.0);
  EXPECT_EQ(withLate.Jumps(), 0);
}

// After a stall the map steps once, and keeps the rate it learned before: the callbacks on
// either side of the gap share it.
TEST(ClockMapTest, AStalledDeviceIsFollowedWithOneStep) {
  SimDevice dev;
  dev.speed = 1.03;
  ClockMap map(kRate);
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> delay(0.0, 1.0);
  for (int k = 0; k < 300; ++k) map.AddCallback(dev.TrueMs(k * kFrames) + delay(rng), int64_t{k} * kFrames);
  // The device stops for half a second and then goes on where it was.
  dev.startMs += 500.0;
  for (int k = 300; k < 320; ++k) map.AddCallback(dev.TrueMs(k * kFrames) + delay(rng), int64_t{k} * kFrames);
  const double now = dev.TrueMs(320.0 * kFrames);
  EXPECT_NEAR(map.SampleAt(now), dev.TrueSample(now), 1.5 * kRate / 1000.0);
  EXPECT_NEAR(map.DeviceSamplesPerMs(), kRate * dev.speed / 1000.0, kRate * dev.speed / 1000.0 * 1e-4);
  EXPECT_EQ(map.Jumps(), 1);
}

TEST(ClockMapTest, FewCallbacksUseTheNominalRate) {
  ClockMap map(kRate);
  map.AddCallback(100.0, 0);
  EXPECT_TRUE(map.Ready());
  EXPECT_NEAR(map.SampleAt(110.0), 441.0, 1e-9);
  map.AddCallback(111.6, 512);
  EXPECT_NEAR(map.SamplesPerMs(), kRate / 1000.0, 1e-9);
}

// A device that falls behind for good by a little (a short dropout) is left alone within the
// tolerance; by more, the map goes over to it bit by bit (its rate bent by at most 1 %: 5 ms
// per half second), without a step, and gets there.
TEST(ClockMapTest, AShiftWithinTheToleranceStaysAndALargerOneIsWorkedOffGently) {
  for (const double shift : {5.0, 10.0}) {
    SCOPED_TRACE(shift);
    SimDevice dev;
    ClockMap map(kRate);
    for (int k = 0; k < 300; ++k) map.AddCallback(dev.TrueMs(k * kFrames), int64_t{k} * kFrames);
    const double before = map.SampleAt(dev.TrueMs(300.0 * kFrames) + 25.0);
    dev.startMs += shift;
    std::vector<double> offsets;
    for (int k = 300; k < 2500; ++k) {
      map.AddCallback(dev.TrueMs(k * kFrames), int64_t{k} * kFrames);
      const double due = dev.TrueMs(k * kFrames) + 25.0;
      offsets.push_back(map.SampleAt(due) - dev.TrueSample(due));
    }
    for (size_t i = 43; i < offsets.size(); ++i)
      ASSERT_LE(std::fabs(offsets[i] - offsets[i - 43]), 5.0 * kRate / 1000.0) << i;
    if (shift < 8.0) {
      EXPECT_NEAR(map.SampleAt(dev.TrueMs(300.0 * kFrames) + 25.0 - shift), before, 1e-6);  // the line held
    } else {
      EXPECT_NEAR(offsets.back(), 0.0, 0.2 * kRate / 1000.0);
    }
    EXPECT_EQ(map.Jumps(), 0);
  }
}

// A sound server on a loaded machine runs dry now and then: the device falls behind by a few
// milliseconds each time, short of a stall, and a fit over its callbacks leans slow (over the
// first seconds by more than half a percent). The rate that bars are spaced at stays the
// nominal one all the while: such a device is never really slow.
TEST(ClockMapTest, DropoutsOfASoundServerDoNotBendTheHeldRate) {
  SimDevice dev;
  ClockMap map(kRate);
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> delay(0.0, 1.0);
  double worst = 0;
  for (int k = 0; k < 1200; ++k) {
    if (k % 100 == 50) dev.startMs += 8.0;  // the stream ran dry for 8 ms
    map.AddCallback(dev.TrueMs(k * kFrames) + delay(rng), int64_t{k} * kFrames);
    worst = std::max(worst, std::fabs(map.SteadySamplesPerMs() / (kRate / 1000.0) - 1.0));
  }
  EXPECT_EQ(worst, 0.0);
  EXPECT_LT(map.DeviceSamplesPerMs(), kRate / 1000.0 * 0.998);  // the fit did lean
}
