// SPDX-License-Identifier: GPL-3.0-or-later
// RtMidi clients created on the first MIDI system that works, and a guard that keeps
// every RtMidi error (thrown or reported) inside the MIDI module.
#pragma once

#include <RtMidi.h>

#include <memory>
#include <string>
#include <vector>

#include "sound/midi.h"

namespace midi {

// Whether a JACK server answers, asked at most once for the clients made together.
struct JackProbe {
  bool asked = false;
  bool runs = false;
};

std::unique_ptr<RtMidiOut> CreateOut(const std::vector<MidiSystem>& systems, JackProbe& jack,
                                     const std::string& clientName);
std::unique_ptr<RtMidiIn> CreateIn(const std::vector<MidiSystem>& systems, JackProbe& jack,
                                   const std::string& clientName, unsigned queueLimit);

// The text of the last error, kept for MIDI::LetzterFehler.
std::string& LastError();

// Set by the error callback of every client made here; cleared by Guard.
extern bool errorReported;

// Runs one RtMidi call. False when it threw or reported an error through the error
// callback; the text is then in LastError().
template <class F>
bool Guard(F&& call) {
  errorReported = false;
  try {
    call();
  } catch (const RtMidiError& e) {
    LastError() = e.getMessage();
    return false;
  } catch (const std::exception& e) {
    LastError() = e.what();
    return false;
  }
  return !errorReported;
}

}  // namespace midi
