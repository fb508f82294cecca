// SPDX-License-Identifier: GPL-3.0-or-later
// The bar chain: where the bar being scheduled starts, what is played with it, and the
// step that schedules the next bar when the last click of the current one fires.
#pragma once

extern int TaktStart;    // start of the bar being scheduled, in ms after StartZeit
extern int TaktVersatz;  // added to TaktStart at the next bar change
extern int Wiedergabe;   // 1 = the tick runs the sound list; the clicks are scheduled
extern int MelodieAn;    // 1 = the melody of the bar is scheduled each pass
extern int DrumsAn;      // 1 = the drum pattern is scheduled each pass

// Moves to the next bar and schedules its clicks, melody and drums. Called by the sound
// list when an entry with Message 3 fires.
void NaechsterTakt();
