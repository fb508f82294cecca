// SPDX-License-Identifier: GPL-3.0-or-later
// Slider changes that act a little later: a slider event only records its value, and the
// tick applies the last one 200 ms after it; the tempo slider of a run (the correction
// slider in the adjustment run) is handled here.
#pragma once

#include <cstdint>
#include <functional>

extern int64_t SliderZeit;  // clock time at which the change is due; 0 = none
extern int SliderNummer;    // the slider of the pending change; -1 = none
extern int SliderNeuWert;   // its new position

// Records a change of `nummer` to `position`, due 200 ms from now; replaces an earlier one.
void ReglerVormerken(int nummer, int position);

// The tempo slider was moved: the change is recorded and the slider and its label show
// the new value at once (in the adjustment run the correction, 250 - position).
void TempoReglerBewegt(int position);

// Applies the pending change once it is due; called by every tick.
void SliderVerzoegertSetzen();

// The other sliders with a delayed change (drum tempo and volume, the tempo range of a
// lesson step) belong to the panel controls, which plug in here; until then their changes
// are dropped when due.
extern std::function<void(int nummer, int position)> WeitereReglerHook;

// Forgets a pending change (the run ended).
void ReglerVergessen();

// The metronome's beats per minute at the bar's tempo and a tempo slider at `faktor` percent.
int SchlaegeProMinute(int faktor);

// Shows the beats per minute of the bar as it plays now beside the tempo slider.
void ZeigeTempo();

// Announces the move to another bar in the status line, with its tempo.
void NaechsterTaktMelden();
