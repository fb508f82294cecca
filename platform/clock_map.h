// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the program's millisecond clock onto the output's sample counter, fitted over the
// recent audio callbacks, so a sound due at a given millisecond starts at one exact sample.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class ClockMap {
 public:
  // nominalRate: the device's sample rate (frames per second); window: callbacks kept (at
  // most 12 s of them count: a long baseline gives a steady rate).
  explicit ClockMap(double nominalRate, int window = 1024);

  void Reset();
  // One audio callback: it was called at `nowMs` to fill the frames from `sample` on.
  void AddCallback(double nowMs, int64_t sample);

  bool Ready() const { return fitted_; }
  int Points() const { return count_; }
  // The fractional sample that the clock reading `ms` corresponds to, and back.
  double SampleAt(double ms) const;
  double MsAt(double sample) const;
  // The fitted rate in samples per millisecond of the clock.
  double SamplesPerMs() const { return 1.0 / msPerSample_; }
  // Times the map was set straight onto the fit (at the start and after jumps).
  int Jumps() const { return jumps_; }

 private:
  struct Point {
    double ms;
    int64_t sample;
  };
  const Point& At(int i) const;  // i = 0 is the oldest kept point
  void DropOlderThan(int64_t sample);
  void Fit();
  bool FitLine(const std::vector<bool>* use, double& a, double& b) const;
  void RestartIfJumped();
  void Follow();

  double nominalMsPerSample_;
  int window_;
  std::vector<Point> ring_;
  int first_ = 0;
  int count_ = 0;
  // The fit: ms = baseMs_ + msPerSample_ * (sample - baseSample_).
  int64_t baseSample_ = 0;
  double baseMs_ = 0;
  double msPerSample_;
  bool fitted_ = false;
  int outliersInRow_ = 0;
  // The map handed out: it follows the fit with a limited slew, so that the fit's small
  // wanderings do not show between the sounds of a bar.
  int64_t mapSample_ = 0;
  double mapMs_ = 0;
  double mapMsPerSample_;
  int jumps_ = 0;
  std::vector<bool> inlier_;     // scratch, sized once
  std::vector<double> scratch_;  // scratch, sized once (the audio thread never allocates)
  std::vector<double> median_;
};

}  // namespace platform
