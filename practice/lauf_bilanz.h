// SPDX-License-Identifier: GPL-3.0-or-later
// What a run has achieved beyond its totals: when it began, what kind of run it is, the
// best pass of every bar it went through, and the rating of each finished pass (which
// the timing tendency and the tempo ramp act on).
#pragma once

#include <cstdint>
#include <map>
#include <string>

// What the overall box shows before the run's first tap.
inline constexpr const char* kKeineFigur = "\u2013";

// The kind of run, as the practice history names it.
inline constexpr const char* kLaufUebung = "practice";
inline constexpr const char* kLaufQuiz = "quiz";
inline constexpr const char* kLaufJustierung = "adjustment";

// A run begins now, with the file AktDatei names; forgets the passes of the run before.
void LaufBeginnt(const std::string& art);
std::string LaufArt();  // "" when no run is going on
// The lesson or bar the run practises. AktDatei may name another file meanwhile (the
// lesson browser shows lessons while a run waits); the run's record keeps to this one.
std::string LaufDatei();
// The run has been booked; it has no kind any more, and nothing has been tapped.
void LaufVorbei();
// The bar has started to play; the first time in a run, the practice time begins here
// (not while the lesson's information was being read).
void LaufSpielt();
bool LaufHatGespielt();
// A tap has been rated in this run; until then the overall box shows no figure (the
// formula counts five bars at 20 % in, so a run without taps would read 5 %).
void LaufGetippt();
bool LaufHatGetippt();
// The overall box: the figure the rating page would show, or a dash before the first tap.
void ZeigeGesamtFigur();
int64_t LaufStartZeit();  // clock time the run began to play

// The rating of the markers of one row (pass): 100 less the mean cube of their colours,
// as the bar rating counts them, limited to 0..100; -1 when the row has no markers.
int RundenProzent(int zeile);

// The pass `Runde` has ended (the next tap began a new one): its rating counts for the
// best pass of the current bar, the panel shows its timing, and a tempo ramp may speed up.
void RundeZuEnde();

// No run, nothing tapped, as a fresh program has it.
void LaufBilanzResetForTest();

// The best pass of every bar of this run, by bar file name.
const std::map<std::string, int>& BesteRunden();
