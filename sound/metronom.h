// SPDX-License-Identifier: GPL-3.0-or-later
// The metronome clicks of one bar (they also carry the bar chain), and the two short test
// sequences of the settings dialog.
#pragma once

// Schedules the clicks of the bar starting at TaktStart: the first accented with Message 1,
// the last with Message 3, which schedules the next bar.
void MetronomFuerTakt();

// Four clicks, accent first, 600 ms apart, on the output the settings name.
void MetronomTest();
// C, D, E, F, G of the settings, 200 ms apart, on the melody channel.
void MelodieTest();
