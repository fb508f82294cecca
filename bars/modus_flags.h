// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's mode, the run flags and the drawing scale, as far as the bar code
// reads them. The practice run and the drawing set them; they live here because bars are
// the lowest module that needs them.
#pragma once

extern int AktModus;       // 0 idle, 1 bar editor, 4 practice or adjustment run, 5 quiz, ...
extern int UebungLaeuft;   // 1 = taps are recorded and the cursor runs over the bar
extern int Justiermodus;   // 1 = the adjustment run is active
extern int ErwartungenAn;  // 1 = laying out a bar in a run also builds its expectation windows
extern float Massstab;     // pixels per layout unit of the drawn bar
