// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the program's millisecond clock onto the output's sample counter, learned from the
// audio callbacks, so a sound due at a given millisecond starts at one exact sample.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class ClockMap {
 public:
  // nominalRate: the device's sample rate (frames per second); window: callbacks kept (at
  // most the last 4 s of them count: the rate follows a device whose pace wanders).
  explicit ClockMap(double nominalRate, int window = 1024);

  void Reset();
  // One audio callback: it was called at `nowMs` to fill the frames from `sample` on.
  void AddCallback(double nowMs, int64_t sample);

  bool Ready() const { return count_ > 0; }
  int Points() const { return count_; }
  // The fractional sample that the clock reading `ms` corresponds to, and back.
  double SampleAt(double ms) const;
  double MsAt(double sample) const;
  // The map's rate in samples per millisecond of the clock (while it works off an offset
  // this differs from the device's by a hair).
  double SamplesPerMs() const { return 1.0 / mapMsPerSample_; }
  // The rate of the line without that hair: the spacing of sounds written a given time apart.
  double SteadySamplesPerMs() const { return 1.0 / steadyMsPerSample_; }
  // The device's own rate as learned so far, in samples per millisecond.
  double DeviceSamplesPerMs() const { return 1.0 / deviceMsPerSample_; }
  // Times the map had to be set straight with a step (a device that stalled and stayed
  // behind).
  int Jumps() const { return jumps_; }
  // How far the device may run ahead of a line at its rate over `horizonMs`, from the pace
  // its callbacks have shown.
  double AheadOverMs(double horizonMs);

 private:
  struct Point {
    double ms;
    int64_t sample;
    int segment;  // stretches between stalls are numbered
  };
  struct SegmentSums {
    double n, x, y;
  };
  const Point& At(int i) const;  // i = 0 is the oldest kept point
  void DropOlderThan(int64_t sample);
  void LearnRate();
  bool FitSlope(double& slope, double& stdError);
  double DeviceOffsetNow();
  int NewestStretch() const;
  bool Stalled(double error);
  void Steer(double error);
  void TakeFasterRate();
  void PlaceMap(int64_t sample, double ms, double msPerSample);

  double nominalMsPerSample_;
  int window_;
  std::vector<Point> ring_;
  int first_ = 0;
  int count_ = 0;
  // The device's rate as learned: the nominal one until the callbacks show clearly that the
  // device runs at another.
  double deviceMsPerSample_;
  // The map handed out: "ms = mapMs_ + mapMsPerSample_ * (sample - mapSample_)". It stays a
  // straight line while the device keeps to it; an offset beyond a small tolerance is worked
  // off by bending the rate a little, a real stall by one step.
  int64_t mapSample_ = 0;
  double mapMs_ = 0;
  double mapMsPerSample_;
  double steadyMsPerSample_;  // the line's rate without the bend that works an offset off
  bool settled_ = false;
  bool steering_ = false;
  int lateInRow_ = 0;
  int jumps_ = 0;
  std::vector<double> scratch_;  // sized once: the audio thread never allocates
  std::vector<double> median_;
  std::vector<bool> inlier_;
  std::vector<SegmentSums> segmentMean_;
  int segment_ = 0;
  int64_t settleFrom_ = 0;  // the first sample since the map started over
};

}  // namespace platform
