// SPDX-License-Identifier: GPL-3.0-or-later
// The installed microphone capture.
#include "platform/audio_capture.h"

namespace {

AudioCapture* installed = nullptr;

AudioCapture& Real() {
  // Kept for the whole run: OpenAL's devices must not be closed from a static destructor
  // after the library has torn itself down.
  static AudioCapture* real = OpenALAufnahme().release();
  return *real;
}

}  // namespace

AudioCapture& DieAudioAufnahme() { return installed ? *installed : Real(); }

void SetzeAudioAufnahme(AudioCapture* capture) { installed = capture; }
