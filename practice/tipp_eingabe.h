// SPDX-License-Identifier: GPL-3.0-or-later
// Taps from the computer keyboard, the microphone and a MIDI instrument: each becomes a hit
// of the looping bar, optionally with a tone of its own.
#pragma once

#include <cstdint>

// A key (digit keys "0" = 48 ... "9" = 57) or the microphone (code 99) went down (1) or
// up (0). Only while a run records taps.
void TippEingabe(int key, int down);
// The same for a tap that happened at clock time `zeit` in ms, to a fraction of one (a key
// carries the time of its event, the microphone the time its signal crossed the threshold,
// a MIDI message the time it arrived: all earlier than the moment the program sees them).
void TippEingabeZu(int key, int down, double zeit);
// One queued MIDI message, if there is one, as a tap down (note-on) or up (anything else),
// at the time it arrived.
void MidiTipp();
// The tone a key sounds with the tap tone on.
int TastenTon(int key);

// Sends the microphone's taps to TippEingabeZu.
void InstalliereAudioTipps();
