// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes an Ogg Vorbis file held in memory into mono float samples (the shipped sound
// samples are decoded once at load time, never while playing).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DecodedSound {
  int rate = 0;                // frames per second of the file
  std::vector<float> samples;  // mono, -1.0 .. 1.0; several channels are averaged
};

// nullopt, with the reason in `error`, when the bytes are not a readable Ogg Vorbis stream.
std::optional<DecodedSound> DecodeVorbis(const std::string& bytes, std::string* error = nullptr);

}  // namespace platform
