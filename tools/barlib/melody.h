// SPDX-License-Identifier: GPL-3.0-or-later
// Pitches for a rhythm: a simple tune within C..A (steps 0..5) for the upper system, a
// plain bass line on C, E and G for the lower one.
#pragma once

#include <cstdint>
#include <vector>

#include "rhythm.h"

namespace barlib {

// The pitch value written for a rest (the program ignores it).
inline constexpr int kRestPitch = 4;

// One pitch per event. Mostly steps, now and then a third or a fourth (followed by a step
// back), a tied note keeps the pitch before it, the bar ends on C, E or G; in a double bar
// the first half ends on E or G, the second mostly on C.
std::vector<int> Melody(const Rhythm& rhythm, int barLength, bool doubleBar, uint32_t seed);

// A bass line for the lower system on C, E and G: it starts on C and comes home to C
// (a line of only two notes goes from C to G).
std::vector<int> BassLine(const Rhythm& rhythm, int barLength, bool doubleBar, uint32_t seed);

}  // namespace barlib
