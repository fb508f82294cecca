// SPDX-License-Identifier: GPL-3.0-or-later
// The installed MIDI driver.
#include "platform/midi_port.h"

namespace {

// Stays null until a test installs a driver; while it is null, DerMidiTreiber answers with the
// RtMidi one.
MidiDriver* installed = nullptr;

MidiDriver& Real() {
  // Built on the first call and kept until the program ends.
  static const std::unique_ptr<MidiDriver> real = RtMidiTreiber();
  return *real;
}

}  // namespace

MidiDriver& DerMidiTreiber() { return installed ? *installed : Real(); }

void SetzeMidiTreiber(MidiDriver* treiber) { installed = treiber; }
