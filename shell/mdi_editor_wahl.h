// SPDX-License-Identifier: GPL-3.0-or-later
// The bar editor's current choices in its picture groups, as the main window starts them.
// The editor's buttons change them.
#pragma once

extern int AktLaenge;  // note length picture 0..4 (whole ... sixteenth)
extern int AktHoehe;   // pitch picture 0..7 (C ... A, random, rest)
extern int AktPause;   // 1 = the rest picture is chosen
extern int AktTyp;     // 0 normal, 1 dotted, 2 triplet
extern int AktBalken;  // beam picture 1..5 (grouping in eighths)
extern int AktBogen;   // 1 = the next note is tied
