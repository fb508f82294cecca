// SPDX-License-Identifier: GPL-3.0-or-later
// The audio output the sound list plays its samples through: driver choice, 99 sample slots,
// sounds started on channels at an exact time, channel volumes. Tests install a fake.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An audio channel: one sounding sample. 0 is "no channel".
using TChannel = int32_t;
inline constexpr TChannel kKeinChannel = 0;

class AudioOut {
 public:
  static constexpr int kSlots = 99;  // sample slots 0..98

  virtual ~AudioOut() = default;

  // The output drivers this machine offers, for the settings dialog.
  virtual std::vector<std::string> Drivers() = 0;
  // Opens the output on the named driver (matched without regard to case); a name that is
  // not offered (such as "DirectSound") takes the system's default. Choosing the driver that
  // is already open changes nothing and keeps the samples; opening another one empties the
  // slots (they are decoded for the device's rate), so load them afterwards. False, with
  // LastError() saying why, when no output could be opened; then every sound is silent.
  virtual bool SelectDriver(const std::string& name) = 0;
  virtual bool IsOpen() = 0;
  // The driver actually open ("" when none).
  virtual std::string CurrentDriver() = 0;
  virtual std::string LastError() = 0;

  // Decodes an Ogg Vorbis file (a real path or "data:/...") into a slot, replacing what was
  // there. False, leaving the slot empty, when the slot is outside 0..98 or the file cannot
  // be read or decoded.
  virtual bool LoadSample(int slot, const std::string& path) = 0;
  virtual bool HasSample(int slot) = 0;
  virtual void ClearSamples() = 0;

  // Starts the slot's sample on a new channel at `volume` (0.0..1.0). `dueMs` is the time on
  // the program's millisecond clock the sound was due; it starts at exactly that time plus
  // the constant output latency (at once if that has passed). An empty slot, a slot outside
  // 0..98 or a closed output plays nothing and gives kKeinChannel. `barMs` is the due time
  // of the start of the bar the sound belongs to (NaN: none): the sounds of one bar keep
  // their written spacing to the sample.
  virtual TChannel Play(int slot, float volume, double dueMs, double barMs = std::nan("")) = 0;
  // Sounds that came too late for their sample and started at once instead.
  virtual int LateStarts() { return 0; }
  // Sets a channel's volume (clamped to 0.0..1.0) from the next output buffer on. A channel
  // that has ended, or kKeinChannel, is ignored.
  virtual void SetVolume(TChannel channel, float volume) = 0;
  // Silences every channel, including sounds not yet started.
  virtual void StopAll() = 0;
  // The constant time from a sound's due time to its start, in ms.
  virtual double LatencyMs() = 0;
  // How long before its due time a timed sound should be handed to Play (0: at its due time
  // is soon enough). A device with a long buffer takes its sounds that much earlier, so that
  // its latency can stay short; a sound handed over later still plays, as soon as it can.
  virtual double LeadMs() { return 0.0; }
  // Nothing will sound for a while: the output may stop asking for samples (no callbacks,
  // no wake-ups) until Wecken or the next Play, once every sound started has ended by
  // `nowMs` (the program's clock). Samples, driver and volume stay.
  virtual void Ruhen(double nowMs) { (void)nowMs; }
  // Sound will come soon: the output gets going again ahead of it, on a fresh clock map.
  virtual void Wecken() {}
  // True while resting.
  virtual bool Ruht() { return false; }
};

// The installed audio output: the real SDL one (created on first use) unless a test installed
// another.
AudioOut& DieAudioAusgabe();
void SetzeAudioAusgabe(AudioOut* audio);  // null restores the real output

// A new real output on SDL's audio device with our own mixer. Only one may be open at a time
// (SDL's audio subsystem is global). `nowMs` reads the clock the due times are given on; by
// default the monotonic clock of Millisecs(), at sub-millisecond resolution.
std::unique_ptr<AudioOut> NeueSdlAudioAusgabe(double (*nowMs)() = nullptr);
