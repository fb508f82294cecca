// SPDX-License-Identifier: GPL-3.0-or-later
// The real audio output: driver choice, sample slots decoded at the device's rate, and the
// commands handed to the mixer.
#include "platform/audio_engine.h"

#include <algorithm>
#include <cctype>

#include "platform/audio_resample.h"
#include "platform/files.h"
#include "platform/vorbis_decode.h"

namespace platform {

namespace {

// LoadSample uses this rate while no mixer exists.
constexpr int kRateWhenClosed = 44100;  // samples loaded with no device open

// Lengths are compared first, so std::equal never reads past b.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool ValidSlot(int slot) { return slot >= 0 && slot < AudioOut::kSlots; }

}  // namespace

AudioEngine::AudioEngine(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

AudioEngine::~AudioEngine() { Close(); }

std::vector<std::string> AudioEngine::Drivers() { return device_->Drivers(); }

// Empty while no mixer exists. While resting, the device is closed, so the name saved by Ruhen is
// given.
std::string AudioEngine::CurrentDriver() {
  if (!mixer_) return {};
  return ruht_ ? ruhenderTreiber_ : device_->Driver();
}

namespace {

constexpr double kGivenLatencyMs = 28.0;
constexpr double kSpareMs = 13.0;  // beyond one buffer, for the tick and a late hand-over
// A 512-frame buffer at 44100 Hz, about 11.61 ms, is the reference buffer.
constexpr double kPlainBufferMs = 1000.0 * 512 / 44100;

double BufferMs(int rate, int bufferFrames) { return 1000.0 * bufferFrames / std::max(rate, 1); }

}  // namespace

// Up to the reference buffer, the latency is at least 28 ms: 512 frames at 44100 Hz gives max(28,
// 24.61) = 28. Larger buffers shorten it: 1024 frames at 48000 Hz (21.33 ms) gives 28 + 11.61 -
// 21.33 = 18.28, and 4096 frames at 44100 Hz gives 0.
double AudioEngine::LatencyFor(int rate, int bufferFrames) {
  const double bufferMs = BufferMs(rate, bufferFrames);
  if (bufferMs <= kPlainBufferMs) return std::max(kGivenLatencyMs, bufferMs + kSpareMs);
  // Heard when a 512-frame buffer would have it heard, as far as the latency reaches.
  return std::max(0.0, kGivenLatencyMs + kPlainBufferMs - bufferMs);
}

double AudioEngine::LeadFor(int rate, int bufferFrames) {
  const double bufferMs = BufferMs(rate, bufferFrames);
  if (bufferMs <= kPlainBufferMs) return 0.0;
  // Hand-over to start as far apart as the given latency leaves them beside a plain buffer.
  const double handOverMs = bufferMs + (kGivenLatencyMs - kPlainBufferMs);
  return handOverMs - LatencyFor(rate, bufferFrames);
}

// The device closes before the mixer is freed, so no callback reaches a freed mixer. Its late
// starts are added to lateBefore_; loaded samples stay.
void AudioEngine::Close() {
  device_->Close();
  if (mixer_) lateBefore_ += mixer_->LateStarts();
  mixer_.reset();
  requested_.clear();
  ruht_ = false;
}

// Needs an open device, whose rate and buffer size it reads.
int AudioEngine::CreateMixer() {
  const int rate = device_->Rate();
  mixer_ = std::make_unique<AudioMixer>(rate, LatencyFor(rate, device_->BufferFrames()));
  leadMs_ = LeadFor(rate, device_->BufferFrames());
  return rate;
}

bool AudioEngine::OpenDevice(const std::string& driver) {
  std::string why;
  // The callback reads mixer_, which the device is opened paused for: CreateMixer must come
  // between OpenDevice and Start.
  const auto render = [this](float* out, int frames, double nowMs) { mixer_->Mix(out, frames, nowMs); };
  if (!device_->Open(driver, render, &why)) {
    error_ = "Audio-Ausgabe über \"" + (driver.empty() ? std::string("Standard") : driver) +
             "\" nicht möglich: " + why;
    return false;
  }
  return true;
}

// Closes the device only when it is open, not already resting and no sound is due to still be
// heard.
void AudioEngine::Ruhen(double nowMs) {
  if (!mixer_ || ruht_ || nowMs < klingtBis_) return;
  ruhenderTreiber_ = device_->Driver();
  device_->Close();  // returns once no callback runs
  ruht_ = true;
}

// Reopens the driver last requested. If that fails, mixer_ stays null and requested_ is cleared.
// If the new rate differs, each filled slot is decoded again from its path.
void AudioEngine::Wecken() {
  if (!ruht_) return;
  ruht_ = false;
  const int vorher = mixer_->Rate();
  lateBefore_ += mixer_->LateStarts();
  mixer_.reset();
  if (!OpenDevice(requested_)) {
    requested_.clear();
    return;  // closed: every sound is silent, LastError says why
  }
  const int rate = CreateMixer();
  if (rate != vorher) {
    for (int slot = 0; slot < kSlots; ++slot) {
      if (slots_[slot]) LoadSample(slot, paths_[slot]);
    }
  }
  device_->Start();
}

// A name that matches no offered driver, ignoring case, selects the default "".
bool AudioEngine::SelectDriver(const std::string& name) {
  Wecken();            // a resting output compares and changes drivers as an open one
  std::string driver;  // "" = the system's default
  for (const std::string& offered : device_->Drivers())
    if (SameName(offered, name)) driver = offered;
  // The default is judged by requested_, not by the device's driver name, which is whatever the
  // system chose.
  if (mixer_ && (driver.empty() ? requested_.empty() : driver == device_->Driver())) return true;

  Close();
  // After a switch every slot is empty, so callers must load their samples again.
  ClearSamples();
  if (!OpenDevice(driver)) return false;
  CreateMixer();
  requested_ = driver;
  error_.clear();
  device_->Start();
  return true;
}

bool AudioEngine::LoadSample(int slot, const std::string& path) {
  if (!ValidSlot(slot)) {
    error_ = "Klangplatz " + std::to_string(slot) + " gibt es nicht";
    return false;
  }
  // The slot is emptied first so that a failed load leaves nothing playable. The path is kept
  // either way.
  slots_[slot].reset();
  paths_[slot] = path;
  const auto bytes = ReadFile(path);
  if (!bytes) {
    error_ = "Klang nicht lesbar: " + path;
    return false;
  }
  std::string why;
  auto sound = DecodeVorbis(*bytes, &why);
  if (!sound) {
    error_ = "Klang " + path + ": " + why;
    return false;
  }
  const int rate = mixer_ ? mixer_->Rate() : kRateWhenClosed;
  // Resampled to the open mixer's rate, or to kRateWhenClosed.
  slots_[slot] = std::make_shared<const std::vector<float>>(ResampleMono(sound->samples, sound->rate, rate));
  return true;
}

bool AudioEngine::HasSample(int slot) { return ValidSlot(slot) && slots_[slot] != nullptr; }

void AudioEngine::ClearSamples() {
  for (auto& s : slots_) s.reset();
}

// Wakes a resting output first. klingtBis_ grows to due time plus latency plus duration: 44100
// samples at 44100 Hz, due at 500 with 28 ms latency, reach 1528. Ruhen refuses until then.
TChannel AudioEngine::Play(int slot, float volume, double dueMs, double barMs) {
  Wecken();
  if (!mixer_ || !HasSample(slot)) return kKeinChannel;
  const double dauer = 1000.0 * static_cast<double>(slots_[slot]->size()) / mixer_->Rate();
  klingtBis_ = std::max(klingtBis_, dueMs + mixer_->LatencyMs() + dauer);
  return mixer_->Play(slots_[slot], volume, dueMs, barMs);
}

void AudioEngine::SetVolume(TChannel channel, float volume) {
  if (mixer_) mixer_->SetVolume(channel, volume);
}

void AudioEngine::StopAll() {
  if (mixer_) mixer_->StopAll();
}

// 0 while no mixer exists.
double AudioEngine::LatencyMs() { return mixer_ ? mixer_->LatencyMs() : 0.0; }

}  // namespace platform
