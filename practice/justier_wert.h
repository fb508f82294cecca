// SPDX-License-Identifier: GPL-3.0-or-later
// The adjustment run's measured correction: from the taps so far, the tap correction that
// lines them up with the clicks, taken over with one button, and the line that tells the
// player what to do and what was set.
#pragma once

#include <string>

inline constexpr int kKorrekturGrenze = 250;  // the correction slider's range: 0 .. 250 ms

// The correction (ms) that puts the mean of the rated taps on the clicks: their lateness
// before any correction, limited to 0 .. 250; -1 while nothing has been rated.
int JustierVorschlag();

// The "Use this value" button: sets the correction to JustierVorschlag (setting, memory,
// slider and its label), says so on the canvas and in the status line, and drops a pending
// slider change. False, with a message, while nothing has been rated.
bool JustierwertUebernehmen();

// The line under the adjustment bar: what to do, or which correction was set.
std::string JustierZeile();
// A new run: the line tells what to do again.
void JustierVergessen();
