// SPDX-License-Identifier: GPL-3.0-or-later
// The bar editor's state: the choices of its picture groups and buttons, and whether the
// lower stave is in use. The main window starts the picture groups; the editor's buttons
// change them.
#pragma once

extern int AktLaenge;             // length picture 0..4 (whole ... sixteenth)
extern int AktTyp;                // 0 normal, 1 dotted, 2 triplet
extern int EditorLang;            // ticks the next insert or change uses
extern int AktHoehe;              // pitch picture 0..7 (C ... A, random, rest)
extern int AktPause;              // 1 = the rest picture is chosen
extern int AktBogen;              // 1 = the next insert (or the selected note) is tied
extern int AktSystem;             // stave being edited: 0 upper, 1 lower
extern int ZweitesSystemBenutzt;  // 1 once an insert into the lower stave was tried
extern int AktBalken;             // beam picture 1..5; the grid is 12 x AktBalken ticks
