// SPDX-License-Identifier: GPL-3.0-or-later
// Bar length and timing of the current bar: ticks, milliseconds per tick and beat.
#pragma once

// Ticks of a whole note.
inline constexpr int kTicksProGanze = 96;

// MetrumZaehler x 96 / MetrumNenner (integer division); 0 when the beat unit is not positive.
int TaktLaengeInTicks();

// 1 - TempoFaktor / 100, TempoFaktor read from the settings (section MIDI).
float LiesTempoMultiplikator();

// MsProTick, MsProSchlag and TaktMs from AktTempo, the metre and the current
// TempoMultiplikator, in single precision, truncating toward zero.
void BerechneTaktZeiten();

// The same beat and tick in double precision, for the sound schedule: a click and a note on
// the same beat land on the same sample, which single precision does not give (at tempo 150
// 24 ticks of 16.67 ms come to 399.99 ms, the beat to 400).
double MsProTickGenau();
double MsProSchlagGenau();

// A float truncated toward zero; values beyond the int range saturate, NaN gives 0.
int GanzZahl(float wert);
