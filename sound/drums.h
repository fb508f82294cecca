// SPDX-License-Identifier: GPL-3.0-or-later
// Drum patterns: the events of a one-bar groove, the editor grid they are edited on, the
// instruments of its rows, the pattern files, and scheduling the drums of a bar.
#pragma once

#include <string>
#include <vector>

// One drum hit.
struct DrumEventTyp {
  int Note = 0;    // General MIDI percussion key
  int Volume = 0;  // velocity
  int Pos = 0;     // ticks from the bar start
};

inline constexpr int kDrumSpalten = 50;     // grid columns
inline constexpr int kDrumZeilen = 10;      // grid rows A..J
inline constexpr int kDrumNamenMax = 50;    // names read from the list
inline constexpr int kErsteDrumTaste = 35;  // the key of DrumNamen[0]

// Ascending Pos (file order or grid order).
extern std::vector<DrumEventTyp> DrumEvents;
// Levels 0..8 by column and row; the velocity of a level is level x 15.
extern int DrumGrid[kDrumSpalten][kDrumZeilen];
// The percussion key of each row.
extern int DrumInstrumente[kDrumZeilen];
// Instrument names; the name of key k is entry k - 35.
extern std::vector<std::string> DrumNamen;
extern int DrumRaster;     // grid columns per quarter: 2, 3, 4 or 6
extern int DrumVolume;     // master drum volume 0..127
extern int DrumTaktTicks;  // length of the loaded pattern in ticks

// Reads a pattern file. apply 1: its tempo and metre become current and the grid is rebuilt;
// apply 0 (a lesson step): only events, instruments, grid resolution and volume. A missing
// file changes nothing. Returns 0.
int LadeDrumPattern(const std::string& pfad, int apply);
// The file text of the current pattern (metre, A = Doppeltakt, tempo, rows, events), lines
// ended by CR LF.
std::string DrumPatternText();
// The load and save commands, with their file dialogs and status texts; 1 when a pattern
// was loaded or written, 0 when the user cancelled or it failed.
int DrumPatternOeffnen();
int DrumPatternSpeichern();

// Empties DrumEvents and every grid cell.
void DrumEventsLoeschen();
// The list into the grid, and the grid into the list.
void GridAusEvents();
void EventsAusGrid();

// Schedules the drums of the bar starting at TaktStart (on channel 10), repeating a pattern
// that is shorter than the bar once.
void DrumsFuerTakt();

// Reads the names list "GMDrum.lst" from the default data into DrumNamen (up to 50).
void LadeDrumNamen();
// The default keys of the rows A..J.
void SetzeStandardInstrumente();
// The name of a percussion key, "" when it has none.
std::string DrumName(int taste);
