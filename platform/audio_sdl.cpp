// SPDX-License-Identifier: GPL-3.0-or-later
// SDL2's audio device behind AudioDevice: mono float at the device's preferred rate, and the
// real output reached through DieAudioAusgabe().
#include <SDL2/SDL.h>

#include <chrono>
#include <string>

#include "platform/audio_device.h"
#include "platform/audio_engine.h"

namespace platform {

namespace {

constexpr int kWantedRate = 44100;
constexpr int kWantedFrames = 512;  // 11.6 ms: short enough for a small constant latency
// A PulseAudio server asks its client for a quarter of the buffer at a time, so SDL's audio
// thread wakes four times per buffer: 345 times a second with 512 frames, which costs more
// than all our mixing. Twice the buffer halves that; the lead the engine then asks of the
// sound list keeps every sound where 512 frames would have had it heard.
constexpr int kServerFrames = 1024;

int WantedFrames() {
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver && std::string(driver) == "pulseaudio" ? kServerFrames : kWantedFrames;
}

double SteadyMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

class SdlAudioDevice : public AudioDevice {
 public:
  explicit SdlAudioDevice(double (*nowMs)()) : nowMs_(nowMs ? nowMs : &SteadyMs) {}
  ~SdlAudioDevice() override { Close(); }

  std::vector<std::string> Drivers() override {
    std::vector<std::string> names;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) names.emplace_back(SDL_GetAudioDriver(i));
    return names;
  }

  bool Open(const std::string& driver, Render render, std::string* error) override {
    Close();
    if (SDL_AudioInit(driver.empty() ? nullptr : driver.c_str()) != 0) {
      if (error) *error = SDL_GetError();
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(WantedFrames());
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts format and channels for us; rate and buffer size are the device's own,
    // the samples are resampled to that rate when they load.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) {
      if (error) *error = SDL_GetError();
      SDL_AudioQuit();
      return false;
    }
    render_ = std::move(render);
    rate_ = have.freq;
    frames_ = have.samples;
    const char* current = SDL_GetCurrentAudioDriver();
    driver_ = current ? current : driver;
    return true;
  }

  void Start() override {
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
  }

  void Close() override {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback to end
    SDL_AudioQuit();
    device_ = 0;
    render_ = nullptr;
    driver_.clear();
  }

  std::string Driver() const override { return driver_; }
  int Rate() const override { return rate_; }
  int BufferFrames() const override { return frames_; }

 private:
  static void SDLCALL Callback(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const double now = device->nowMs_();
    device->render_(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)), now);
  }

  double (*nowMs_)();
  SDL_AudioDeviceID device_ = 0;
  Render render_;
  std::string driver_;
  int rate_ = kWantedRate;
  int frames_ = kWantedFrames;
};

}  // namespace

std::unique_ptr<AudioDevice> NeuesSdlAudioDevice(double (*nowMs)()) {
  return std::make_unique<SdlAudioDevice>(nowMs);
}

}  // namespace platform

std::unique_ptr<AudioOut> NeueSdlAudioAusgabe(double (*nowMs)()) {
  return std::make_unique<platform::AudioEngine>(platform::NeuesSdlAudioDevice(nowMs));
}

namespace {
std::unique_ptr<AudioOut> realAudio;
AudioOut* installedAudio = nullptr;
}  // namespace

AudioOut& DieAudioAusgabe() {
  if (installedAudio) return *installedAudio;
  if (!realAudio) realAudio = NeueSdlAudioAusgabe();
  return *realAudio;
}

void SetzeAudioAusgabe(AudioOut* audio) { installedAudio = audio; }
