// The run flags the practice run adds to the mode (bars/modus_flags.h) and the sound
// flags (sound/takt_kette.h): what the canvas shows, whether laying out a bar builds its
// expectation windows, MIDI polling, and the pending automatic start.
#pragma once

#include <cstdint>

extern int ErwartungenAn;      // 1 = laying out a bar also builds its expectation windows
extern int TaktAnzeigen;       // 1 = the canvas shows the mode's picture, 0 plain grey
extern int MidiEmpfang;        // 1 = the MIDI input is polled every 10 ms
extern int64_t AutoStartZeit;  // clock time at which the bar starts by itself; 0 = none
