// SPDX-License-Identifier: GPL-3.0-or-later
// Taps from the computer keyboard, the microphone and a MIDI instrument: each becomes a hit
// of the looping bar, optionally with a tone of its own.
#pragma once

#include <cstdint>

// A key (digit keys "0" = 48 ... "9" = 57) or the microphone (code 99) went down (1) or
// up (0). Only while a run records taps.
void TippEingabe(int key, int down);
// The same for a tap that happened at clock time `zeit` (the microphone knows when its
// signal crossed the threshold, which is earlier than the poll that found it).
void TippEingabeZu(int key, int down, int64_t zeit);
// One queued MIDI message, if there is one, as a tap down (note-on) or up (anything else).
void MidiTipp();
// The tone a key sounds with the tap tone on.
int TastenTon(int key);

// Sends the microphone's taps to TippEingabeZu.
void InstalliereAudioTipps();
