// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of a laid-out bar as picture elements: bar lines, brace, repeat sign, middle
// bar line of a double bar, the bar's name, and per system clef and time signature.
#pragma once

// 1 while bar thumbnails are drawn for the bar search: the bar's file name is shown above it.
extern int NamenAnzeigen;

// The staves shown: both in the bar editor, so the lower one can be written into from the
// start; elsewhere as many as the bar has.
int GezeigteSysteme();
// Adds the frame of the current bar (after PosTyp::ArrangeFeld).
void FuegeTaktRahmenHinzu();
