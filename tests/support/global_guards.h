// SPDX-License-Identifier: GPL-3.0-or-later
// Guards for the program-wide settings a test may change: each puts its setting back when
// it goes out of scope, so a test that stops early (a failed ASSERT, a skip, an exception)
// leaves nothing behind for the next one. Keep one as a fixture member or as a local.
#pragma once

#include <vector>

#include "platform/audio_capture.h"
#include "platform/midi_port.h"
#include "sound/midi.h"

// Installs a capture (a fake microphone) in place of the OpenAL one for as long as the
// guard lives; the OpenAL one is installed again when it goes.
class AudioCaptureGuard {
 public:
  AudioCaptureGuard() = default;
  explicit AudioCaptureGuard(AudioCapture* capture) { Install(capture); }
  ~AudioCaptureGuard() { SetzeAudioAufnahme(nullptr); }
  AudioCaptureGuard(const AudioCaptureGuard&) = delete;
  AudioCaptureGuard& operator=(const AudioCaptureGuard&) = delete;

  void Install(AudioCapture* capture) { SetzeAudioAufnahme(capture); }
};

// Closes the MIDI ports and forgets the messages still queued.
inline void ForgetMidi() {
  MIDI::Close();
  while (MIDI::IsAnyMessage() > 0) MIDI::GetNextMessage();
}

// Sets the MIDI systems that clients are created on for as long as the guard lives. When it
// goes, the clients made meanwhile are closed, what they received is forgotten, and the
// program's own order (ALSA, then JACK) is set again.
class MidiSystemsGuard {
 public:
  MidiSystemsGuard() = default;
  explicit MidiSystemsGuard(const std::vector<MidiSystem>& systems) { Set(systems); }
  ~MidiSystemsGuard() {
    ForgetMidi();
    MIDI::SetzeSysteme({MidiSystem::Alsa, MidiSystem::Jack});
  }
  MidiSystemsGuard(const MidiSystemsGuard&) = delete;
  MidiSystemsGuard& operator=(const MidiSystemsGuard&) = delete;

  void Set(const std::vector<MidiSystem>& systems) { MIDI::SetzeSysteme(systems); }
};

// Installs a MIDI driver (the loop-back bus) for as long as the guard lives. The MIDI ports
// are closed and their queue emptied on both sides of each change, so no client of one
// driver outlives it and nothing it received is taken for the other's.
class MidiDriverGuard {
 public:
  explicit MidiDriverGuard(MidiDriver* driver) {
    ForgetMidi();
    SetzeMidiTreiber(driver);
  }
  ~MidiDriverGuard() {
    ForgetMidi();
    SetzeMidiTreiber(nullptr);
  }
  MidiDriverGuard(const MidiDriverGuard&) = delete;
  MidiDriverGuard& operator=(const MidiDriverGuard&) = delete;
};
