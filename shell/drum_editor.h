// SPDX-License-Identifier: GPL-3.0-or-later
// The drum editor screen: the grid drawn on the canvas, clicks on its cells and row labels,
// the instrument and resolution combo boxes, the tempo, volume and metre controls of its
// panel, loading and saving patterns, undo and redo, and the question about an unsaved
// pattern.
#pragma once

#include "base/gadget_fabrik.h"

// Grid layout on the canvas, in pixels.
inline constexpr int kDrumLinks = 80;         // left edge
inline constexpr int kDrumOben = 60;          // top
inline constexpr int kDrumNamenBreite = 160;  // the column of row labels
inline constexpr int kDrumZeilenHoehe = 25;

// Draws the drum screen on the current canvas.
void MaleDrumGrid();
// A mouse press on the canvas in drum mode; button 1 is the left one.
void DrumGridKlick(int x, int y, int button);
// The instrument combo box chose `item` for the selected row.
void DrumInstrumentWaehlen(int item);
// The resolution combo box chose `item` (0..3: 2, 3, 4 or 6 columns per quarter). Hits
// that still lie on the new grid are kept.
void DrumRasterWaehlen(int item);

namespace DrumEditor {

// Installs the editor's part of the mode switch and of the delayed slider change.
void Anmelden();
// A gadget action of the main window in drum mode; true when it was the drum editor's.
bool Event(const GadgetEreignis& ereignis);
// Before a menu command in drum mode: the sound stops, the pattern stays. True when the
// loop was playing.
bool Anhalten();
// After the menu command: the loop starts again if it was playing and drum mode goes on.
void NachMenue(bool spielte);
// File > Open and Save in drum mode.
void Laden();
void Speichern();

// The number of grid columns drawn for the current metre and resolution.
int Spalten();
// The current cell width (it changes with the number of columns and otherwise stays).
int ZellBreite();
// The row whose instrument is being chosen; -1 for none.
int AuswahlZeile();

// Undo and redo of grid edits (cells, instruments, resolution).
int Rueckgaengig();
int Wiederholen();
bool KannRueckgaengig();
bool KannWiederholen();

// The pattern differs from what was saved or loaded last.
bool Ungespeichert();
// Before the pattern is lost (leaving drum mode, ending the program): with unsaved
// changes, asks whether to save, discard or cancel. False: stay.
bool Verlassen();

void ResetForTest();

}  // namespace DrumEditor
