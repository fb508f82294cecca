// SPDX-License-Identifier: GPL-3.0-or-later
// The metronome, melody and output settings as the sound code uses them, held in memory
// and refreshed from the settings file by LeseMetronomEinstellungen.
#pragma once

extern int MetronomVolume;  // velocity of the clicks (the metronome switch changes it in memory)
extern int Metronom1;       // percussion key of the accented click
extern int Metronom2;       // percussion key of the other clicks
extern int MidiKanal;       // channel of the melody
extern int SignalOut;       // 1 = sounds go to the MIDI output, else to the samples
extern int msec;            // tap delay correction in ms (taps and the cursor)
extern int TastaturTonAn;   // 1 = every tap also sounds a note
// MIDI notes of the pitch steps C, D, E, F, G, A (0..5); 6..8 stay 0.
inline constexpr int kTonhoehen = 9;
extern int Tonhoehen[kTonhoehen];

// Reads the values above from the settings (section MIDI); missing keys read as 0.
void LeseMetronomEinstellungen();
