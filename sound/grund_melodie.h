// SPDX-License-Identifier: GPL-3.0-or-later
// The base melody: the notes of the current bar played with accents that follow the metre.
#pragma once

// Schedules the melody of the bar starting at TaktStart from the position field; does
// nothing unless MelodieAn is 1.
void ErstelleGrundMelodie();

// The velocity of a note at tick i in the current metre, with the accent dynamics
// `akzentDynamik` (the setting AkzentDynamik, held to 50..100).
int MelodieVelocity(int i, int akzentDynamik);
