// SPDX-License-Identifier: GPL-3.0-or-later
// Microphone capture through OpenAL, loaded with dlopen on first use: a machine without
// the library still runs the program, only the microphone input is unavailable.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio_capture.h"

namespace {

struct OpenAL {
  ALCdevice* (*OpenDevice)(const ALCchar*) = nullptr;
  ALCboolean (*CloseDevice)(ALCdevice*) = nullptr;
  ALCboolean (*IsExtensionPresent)(ALCdevice*, const ALCchar*) = nullptr;
  ALCdevice* (*CaptureOpenDevice)(const ALCchar*, ALCuint, ALCenum, ALCsizei) = nullptr;
  ALCboolean (*CaptureCloseDevice)(ALCdevice*) = nullptr;
  void (*CaptureStart)(ALCdevice*) = nullptr;
  void (*CaptureStop)(ALCdevice*) = nullptr;
  void (*CaptureSamples)(ALCdevice*, ALCvoid*, ALCsizei) = nullptr;
  void (*GetIntegerv)(ALCdevice*, ALCenum, ALCsizei, ALCint*) = nullptr;
  const ALCchar* (*GetString)(ALCdevice*, ALCenum) = nullptr;
  // Optional: OpenAL Soft's device clock, which tells a device's latency.
  void (*GetInteger64v)(ALCdevice*, ALCenum, ALCsizei, ALCint64SOFT*) = nullptr;
};

// Used when the device does not tell its capture latency: an estimate of the time a desktop
// sound server holds captured sound before handing it over (about one 10 ms period).
constexpr double kGeschaetzteLatenzMs = 10.0;

template <class Fn>
bool Bind(void* lib, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(::dlsym(lib, name));
  return fn != nullptr;
}

class OpenALCapture : public AudioCapture {
 public:
  explicit OpenALCapture(std::string library) : library_(std::move(library)) {}
  ~OpenALCapture() override { Schliessen(); }

  std::vector<std::string> Geraete() override {
    std::vector<std::string> namen;
    if (!Load() || !al_.IsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT")) return namen;
    // A list of names, each ended by a zero, the list by a second zero.
    const ALCchar* liste = al_.GetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER);
    for (const ALCchar* p = liste; p && *p; p += std::strlen(p) + 1) namen.emplace_back(p);
    return namen;
  }

  AufnahmeFehler Oeffnen(int rate, int bufferSamples) override {
    Schliessen();
    if (!Load()) return AufnahmeFehler::KeineBibliothek;
    playback_ = al_.OpenDevice(nullptr);
    if (!playback_) return AufnahmeFehler::KeinAbspielGeraet;
    if (!al_.IsExtensionPresent(playback_, "ALC_EXT_CAPTURE")) {
      Schliessen();
      return AufnahmeFehler::KeinRecording;
    }
    // The chosen device when this machine offers it, else the default one.
    const std::vector<std::string> geraete = Geraete();
    const bool bekannt = std::find(geraete.begin(), geraete.end(), Geraet()) != geraete.end();
    capture_ = al_.CaptureOpenDevice(bekannt ? Geraet().c_str() : nullptr, static_cast<ALCuint>(rate),
                                     AL_FORMAT_MONO8, bufferSamples);
    if (!capture_) {
      Schliessen();
      return AufnahmeFehler::KeinAufnahmeGeraet;
    }
    return AufnahmeFehler::Keiner;
  }

  void Schliessen() override {
    if (capture_) {
      al_.CaptureStop(capture_);
      al_.CaptureCloseDevice(capture_);
      capture_ = nullptr;
    }
    if (playback_) {
      al_.CloseDevice(playback_);
      playback_ = nullptr;
    }
  }

  void Start() override {
    if (capture_) al_.CaptureStart(capture_);
  }

  void Stop() override {
    if (capture_) al_.CaptureStop(capture_);
  }

  int Verfuegbar() override {
    if (!capture_) return 0;
    ALCint n = 0;
    al_.GetIntegerv(capture_, ALC_CAPTURE_SAMPLES, 1, &n);
    return n > 0 ? n : 0;
  }

  void Lesen(uint8_t* ziel, int anzahl) override {
    if (capture_ && anzahl > 0) al_.CaptureSamples(capture_, ziel, anzahl);
  }

  double LatenzMs() override {
    if (!capture_) return 0.0;
    if (al_.GetInteger64v && al_.IsExtensionPresent(capture_, "ALC_SOFT_device_clock")) {
      ALCint64SOFT ns = 0;
      al_.GetInteger64v(capture_, ALC_DEVICE_LATENCY_SOFT, 1, &ns);
      if (ns > 0) return static_cast<double>(ns) / 1e6;
    }
    return kGeschaetzteLatenzMs;
  }

 private:
  // Loads the library once; a library without every function counts as missing.
  bool Load() {
    if (loaded_) return true;
    if (!lib_) lib_ = ::dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib_) return false;
    loaded_ = Bind(lib_, "alcOpenDevice", al_.OpenDevice) && Bind(lib_, "alcCloseDevice", al_.CloseDevice) &&
              Bind(lib_, "alcIsExtensionPresent", al_.IsExtensionPresent) &&
              Bind(lib_, "alcCaptureOpenDevice", al_.CaptureOpenDevice) &&
              Bind(lib_, "alcCaptureCloseDevice", al_.CaptureCloseDevice) &&
              Bind(lib_, "alcCaptureStart", al_.CaptureStart) &&
              Bind(lib_, "alcCaptureStop", al_.CaptureStop) &&
              Bind(lib_, "alcCaptureSamples", al_.CaptureSamples) &&
              Bind(lib_, "alcGetIntegerv", al_.GetIntegerv) && Bind(lib_, "alcGetString", al_.GetString);
    if (loaded_) Bind(lib_, "alcGetInteger64vSOFT", al_.GetInteger64v);
    return loaded_;
  }

  std::string library_;
  void* lib_ = nullptr;  // never unloaded: OpenAL keeps threads of its own
  bool loaded_ = false;
  OpenAL al_;
  ALCdevice* playback_ = nullptr;
  ALCdevice* capture_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioCapture> OpenALAufnahme(const std::string& library) {
  return std::make_unique<OpenALCapture>(library);
}
