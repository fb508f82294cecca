// SPDX-License-Identifier: GPL-3.0-or-later
// Windowed-sinc resampling: slow but exact enough, and it only runs while samples load.
#include "platform/audio_resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kZeroCrossings = 16.0;  // kernel half-width in zero crossings of the sinc

double Sinc(double x) {
  if (std::fabs(x) < 1e-9) return 1.0;
  const double px = std::numbers::pi * x;
  return std::sin(px) / px;
}

double Blackman(double u) {  // u in -1 .. 1
  return 0.42 + 0.5 * std::cos(std::numbers::pi * u) + 0.08 * std::cos(2 * std::numbers::pi * u);
}

}  // namespace

std::vector<float> ResampleMono(const std::vector<float>& in, int fromRate, int toRate) {
  if (fromRate <= 0 || toRate <= 0 || fromRate == toRate || in.empty()) return in;
  const double step = static_cast<double>(fromRate) / toRate;  // input samples per output sample
  // Below the lower Nyquist frequency, with a little room for the kernel's slope.
  const double cutoff = 0.95 * std::min(1.0, 1.0 / step);
  const double half = kZeroCrossings / cutoff;
  const auto outCount = static_cast<size_t>(std::ceil(static_cast<double>(in.size()) / step));
  const auto last = static_cast<long>(in.size()) - 1;
  std::vector<float> out(outCount);
  for (size_t j = 0; j < outCount; ++j) {
    const double x = static_cast<double>(j) * step;
    const long lo = std::max(0L, static_cast<long>(std::ceil(x - half)));
    const long hi = std::min(last, static_cast<long>(std::floor(x + half)));
    double sum = 0;
    for (long k = lo; k <= hi; ++k) {
      const double d = x - static_cast<double>(k);
      sum += in[static_cast<size_t>(k)] * cutoff * Sinc(cutoff * d) * Blackman(d / half);
    }
    out[j] = static_cast<float>(sum);
  }
  return out;
}

}  // namespace platform
