// SPDX-License-Identifier: GPL-3.0-or-later
// Taps from a microphone: the captured signal is read on every tick and a loud moment
// becomes a tap-down, timed at the sample that crossed the threshold less the capture
// latency, and a tap-up once the signal has been quiet for 20 ms.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

extern int MikrofonAn;    // 1 while the capture runs (set by whoever switches it on)
extern int PegelZustand;  // the last result of AudioPegelPruefen; 0 = no audio tap held

// Opens the capture device of setting AudioInDevice, or the default one when the machine
// does not offer it (11025 Hz, mono, 8 bit, a 200 ms capture buffer). 1 when open; 0 when not, after the
// reason went to the message callback: the microphone then simply stays off.
int AudioEingangOeffnen();
// Stops and closes the capture. A tap still held ends here with a tap-up.
int AudioEingangSchliessen();
// Called on every tick with PegelZustand; reads what was captured since the last call, and
// the result (the level of the held tap, or 0) goes back into PegelZustand.
int AudioPegelPruefen(int prev);

// Starting and stopping the capture once it is open (the menu's microphone switch).
void AudioAufnahmeStarten();
void AudioAufnahmeStoppen();

// Where detected taps go: code 99 (the audio input), down 1 or up 0, and the clock time in
// ms (with fractions) of the tap. The practice run installs its tap handler here; until then taps go nowhere.
using AudioTippZiel = std::function<void(int code, int down, double zeit)>;
void SetzeAudioTippZiel(AudioTippZiel ziel);

// Where the failure texts of AudioEingangOeffnen go; an empty function restores the
// default, the main window's status line.
using AudioMeldung = std::function<void(const std::string& text)>;
void SetzeAudioMeldung(AudioMeldung meldung);

// Back to the state at start: microphone off, no tap held.
void AudioEingangResetForTest();
