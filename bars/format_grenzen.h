// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges the file formats allow for the numbers they store. Every reader checks a
// number against its range before it computes with it, so no bar, lesson, drum or settings
// file can make a pass of no length or a product that overflows.
#pragma once

#include <cstddef>
#include <string>

inline constexpr int kTempoMin = 20;  // quarter notes per minute
inline constexpr int kTempoMax = 400;
inline constexpr int kTempoFaktorMax = 50;  // the speed setting runs from -50 to +50 %
inline constexpr int kLaengsterTakt = 192;  // ticks: eight quarters as a double bar
// A bar file holds at most 100 short lines; anything much larger is no bar.
inline constexpr size_t kMaxTaktDateiBytes = 64 * 1024;

bool IstTempoGueltig(int tempo);

// The metre of a Metrum line: beat unit 4 or 8, double-bar flag 0 or 1, and a bar of 1 to
// kLaengsterTakt ticks.
bool IstMetrumGueltig(int nenner, int doppeltakt, int zaehler);

// The value moved into min ... max.
int Begrenzt(int wert, int min, int max);
