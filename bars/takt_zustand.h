// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the bar taken into use last: metre, grid, tempo, timing and weights.
#pragma once

#include <string>

extern int MetrumNenner;   // beat unit: 4 or 8
extern int MetrumZaehler;  // beats per bar
extern int Doppeltakt;     // 1 = notated as two bars of MetrumZaehler / 2 beats
extern int Raster;         // beam grouping in ticks
extern float AktTempo;     // quarter notes per minute
extern int ZweiSysteme;    // 1 = the bar has a lower system
extern float TempoMultiplikator;
extern float MsProTick;
extern float MsProSchlag;
extern int TaktMs;

extern int GewichtNoten;
extern int GewichtPausen;
extern int GewichtTriolen;
extern int GewichtSynkopen;

extern std::string AktTaktDatei;  // file name (no folder) of the bar loaded last
extern int SystemTausch;          // 2 = the two systems are shown swapped
extern int LastFreeFileNumber;    // counter for automatic file numbers

// The owner code of this installation's own bar files ("0000" marks the built-in bars).
inline constexpr const char* Inhaber = "7351";
