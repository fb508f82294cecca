// SPDX-License-Identifier: GPL-3.0-or-later
// Sample-rate conversion of a decoded sound to the output device's rate, done once at load.
#pragma once

#include <vector>

namespace platform {

// Band-limited (windowed-sinc) conversion of mono samples; a copy when the rates are equal.
std::vector<float> ResampleMono(const std::vector<float>& in, int fromRate, int toRate);

}  // namespace platform
