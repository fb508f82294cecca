// SPDX-License-Identifier: GPL-3.0-or-later
// The real audio output: the sample slots and our mixer in front of an AudioDevice.
#pragma once

#include <array>
#include <memory>

#include "platform/audio_device.h"
#include "platform/audio_mixer.h"
#include "platform/audio_out.h"

namespace platform {

class AudioEngine : public AudioOut {
 public:
  explicit AudioEngine(std::unique_ptr<AudioDevice> device);
  ~AudioEngine() override;

  std::vector<std::string> Drivers() override;
  bool SelectDriver(const std::string& name) override;
  bool IsOpen() override { return mixer_ != nullptr; }
  std::string CurrentDriver() override;
  std::string LastError() override { return error_; }

  bool LoadSample(int slot, const std::string& path) override;
  bool HasSample(int slot) override;
  void ClearSamples() override;

  TChannel Play(int slot, float volume, double dueMs, double barMs = std::nan("")) override;
  int LateStarts() override { return lateBefore_ + (mixer_ ? mixer_->LateStarts() : 0); }
  void SetVolume(TChannel channel, float volume) override;
  void StopAll() override;
  double LatencyMs() override;
  // Resting closes the device (its thread ends, nothing wakes up); waking opens it again
  // with the same driver and a new mixer, whose clock map starts afresh. Samples decoded
  // for another rate are decoded again.
  void Ruhen(double nowMs) override;
  void Wecken() override;
  bool Ruht() override { return ruht_; }

  // The mixer while the output is open (null when closed); tests drive it by hand.
  AudioMixer* Mixer() { return mixer_.get(); }

  double LeadMs() override { return mixer_ ? leadMs_ : 0.0; }

  // The latency for a device buffer: from a sound's hand-over to its start, the program tick
  // (4 ms) and one buffer must fit, with room for a late tick. Up to 512 frames at 44.1 kHz
  // it is all latency. A sound server queues about one buffer behind the callback, so a
  // longer buffer would have every sound heard later: its surplus comes off the latency and
  // goes to the lead (LeadMs), and the sounds are heard as with 512 frames.
  static double LatencyFor(int rate, int bufferFrames);
  static double LeadFor(int rate, int bufferFrames);

 private:
  void Close();
  int CreateMixer();  // a mixer for the open device; its rate
  bool OpenDevice(const std::string& driver);

  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<AudioMixer> mixer_;
  std::string requested_;  // the driver asked for ("" = default) while open
  std::array<SampleData, kSlots> slots_;
  std::array<std::string, kSlots> paths_;  // where each slot's sample came from
  bool ruht_ = false;
  double klingtBis_ = 0;         // when the last sound started ends, on the program's clock
  std::string ruhenderTreiber_;  // the driver open when the output went to rest
  int lateBefore_ = 0;           // late starts of the mixers before the current one
  double leadMs_ = 0.0;          // the lead of the open device's buffer
  std::string error_;
};

}  // namespace platform
