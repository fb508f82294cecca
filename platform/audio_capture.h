// SPDX-License-Identifier: GPL-3.0-or-later
// The microphone behind a small interface: the real one captures through OpenAL, loaded at
// run time so the program starts without it; tests install a fake with synthetic samples.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Why the capture could not be opened, in the order the steps are tried.
enum class AufnahmeFehler {
  Keiner,
  KeineBibliothek,     // the OpenAL library is not installed
  KeinAbspielGeraet,   // no default playback device
  KeinRecording,       // the device has no capture extension
  KeinAufnahmeGeraet,  // no default capture device
};

class AudioCapture {
 public:
  virtual ~AudioCapture() = default;
  // The capture devices this machine offers, by name, in the library's order.
  virtual std::vector<std::string> Geraete() { return {}; }
  // The device the next Oeffnen opens; "" or a name not offered opens the default device.
  virtual void WaehleGeraet(const std::string& name) { geraet_ = name; }
  const std::string& Geraet() const { return geraet_; }
  // Opens the default devices for mono 8-bit unsigned capture at `rate` Hz, keeping up to
  // `bufferSamples` samples. Nothing stays open when it fails.
  virtual AufnahmeFehler Oeffnen(int rate, int bufferSamples) = 0;
  virtual void Schliessen() = 0;  // harmless when nothing is open
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual int Verfuegbar() = 0;                       // captured samples waiting to be read
  virtual void Lesen(uint8_t* ziel, int anzahl) = 0;  // takes the oldest; anzahl <= Verfuegbar()
  // How long ago, in ms, the newest sample waiting to be read reached the microphone: the
  // device's own delay, not counting the samples still waiting.
  virtual double LatenzMs() { return 0.0; }

 private:
  std::string geraet_;
};

// The installed capture (the OpenAL one unless a test installs another).
AudioCapture& DieAudioAufnahme();
void SetzeAudioAufnahme(AudioCapture* capture);  // null restores the OpenAL one

// A capture through the OpenAL library of that name, loaded on the first Oeffnen.
std::unique_ptr<AudioCapture> OpenALAufnahme(const std::string& library = "libopenal.so.1");
