// SPDX-License-Identifier: GPL-3.0-or-later
// Assembling a lesson in the bar search: dragging a found bar into the lesson strip,
// moving a step within it, dragging a step out to remove it, and choosing a step to edit.
#pragma once

#include <string>

extern int AuswahlStep;  // the chosen step's index in LektionsListe; -1 = none
extern int ZiehModus;    // 0 nothing dragged, 1 a found bar, 2 a step of the lesson
extern std::string ZiehDatei;
extern int ZiehBild;  // thumbnail index of the dragged bar
extern int ZiehVersatzX;
extern int ZiehVersatzY;

// Phase 1 press, 2 move, 3 release, 4 draw the dragged picture; at (MausX, MausY).
void TaktZiehen(int phase);

// Offers saving when the lesson has at least five steps (what a random order needs).
void SpeichernSchalten();

// The drag state back to nothing dragged and no step chosen.
void TaktZiehenZuruecksetzen();
