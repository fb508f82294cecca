// SPDX-License-Identifier: GPL-3.0-or-later
// Where the mixed sound goes: SDL's audio device in the program; tests drive one by hand.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioDevice {
 public:
  // Fills `frames` mono float frames; `nowMs` is the clock reading when the buffer was asked for.
  using Render = std::function<void(float* out, int frames, double nowMs)>;

  virtual ~AudioDevice() = default;
  virtual std::vector<std::string> Drivers() = 0;
  // Opens the output on `driver` ("" = the system's default), paused. False with the reason
  // in `error`.
  virtual bool Open(const std::string& driver, Render render, std::string* error) = 0;
  // Starts calling `render`, until Close.
  virtual void Start() = 0;
  virtual void Close() = 0;                // returns once `render` is no longer called
  virtual std::string Driver() const = 0;  // the driver open ("" when closed)
  virtual int Rate() const = 0;            // frames per second while open
  virtual int BufferFrames() const = 0;    // frames per callback while open
};

// SDL2's audio device, mono float. `nowMs` reads the clock (null: the monotonic clock).
std::unique_ptr<AudioDevice> NeuesSdlAudioDevice(double (*nowMs)());

}  // namespace platform
