// SPDX-License-Identifier: GPL-3.0-or-later
// The run flags the practice run adds to the mode (bars/modus_flags.h, which also holds
// ErwartungenAn, read by the layout) and the sound flags (sound/takt_kette.h): what the
// canvas shows, MIDI polling, and the pending automatic start.
#pragma once

#include <cstdint>

#include "bars/modus_flags.h"

extern int TaktAnzeigen;       // 1 = the canvas shows the mode's picture, 0 plain grey
extern int MidiEmpfang;        // 1 = the MIDI input is polled every 10 ms
extern int64_t AutoStartZeit;  // clock time at which the bar starts by itself; 0 = none
