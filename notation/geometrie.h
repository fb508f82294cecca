// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry of the drawn bar: margins, picture size, staff and head room, all derived
// from the drawing scale Massstab, and SetzeMassstab which sets them together.
#pragma once

extern int RandLinks;      // left margin of the picture (60)
extern int RandOben;       // top margin of the picture (30)
extern int BildBreite;     // width available for the bar picture (105 units)
extern int BildHoehe;      // height of the paper (45 units)
extern int SystemOben;     // room above the first staff line (5 units)
extern int KopfBreite;     // room for clef and time signature before the first note (16 units)
extern int SystemAbstand;  // distance of the two systems in units (20)

// Height kept free under the canvas for the mode's control panel, and the height of the
// main window; the window sets both. A window height of 0 means there is no window (the
// command line, tests): the scale is then not fitted to it.
extern int PanelHoehe;
extern int FensterHoehe;

// Massstab = s, made smaller until the paper fits the window (not in the drum editor, which
// needs its full size), then the sizes above. The scale never drops below 1.
void SetzeMassstab(int s);
// Massstab = s as it is, with the sizes above: for bars laid out for paper, not the window.
void SetzeMassstabFest(int s);

// The y of the dot of a dotted note whose head is at kopfY: a head in a space keeps its dot
// there; a head on a staff line (or a ledger line) has it in the space above, as engraved.
int PunktY(int kopfY);
