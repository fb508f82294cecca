// SPDX-License-Identifier: GPL-3.0-or-later
// The count-in: before the first pass of a run, one bar of metronome clicks (the first
// accented) that is not rated, its beats counted down on the canvas.
#pragma once

#include <cstdint>

// Whether the setting "Count-in" (section Allgemein, key Einzaehlen) is on; a settings
// file without the key has it on.
bool EinzaehlenEingeschaltet();

// A run begins: its first start counts in, when the setting is on.
void EinzaehlenVormerken();

// Right after the loop of a run was started at its time base: with a count-in due, moves
// the time base one bar on and schedules the count-in's clicks before it. 1 when it did.
int EinzaehlenStarten();

// Whether a tap at this clock time falls into the count-in, which is not rated.
bool ImEinzaehlen(double zeit);

// The beats of the count-in still to come at this clock time, the current one included;
// 0 outside a count-in.
int EinzaehlSchlaege(int64_t zeit);

// Draws the beats still to come large over the bar while counting in.
void MaleEinzaehlen();

// Forgets a count-in that is due or running.
void EinzaehlenVergessen();
