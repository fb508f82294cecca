// SPDX-License-Identifier: GPL-3.0-or-later
// Finding metronome clicks in what SDL's "disk" audio driver wrote: the raw recording, the
// shipped click samples, where each click starts and whether it is the accented one, and
// how evenly they are spaced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class AudioOut;

struct Onset {
  int64_t sample;
  bool accent;
};

// The raw mono float samples of a file as the disk driver writes them.
std::vector<float> ReadFloats(const std::filesystem::path& path);
// A shipped Ogg Vorbis member of the default data, decoded.
std::vector<float> Decoded(const std::string& member);

// Each click in the recording is a copy of kling or klack at `volume`, at least a quarter
// second after the one before: finds where each starts, and which of the two it is.
std::vector<Onset> FindClicks(const std::vector<float>& rec, const std::vector<float>& kling,
                              const std::vector<float>& klack, float volume, int rate);

// The spacing of the clicks: their intervals in samples, the median interval, and how many
// intervals lie within 1 ms of the median. The disk driver's clock runs a few percent off
// real time and a loaded machine delays some of its buffers, so evenness is judged against
// the median, not against the nominal interval.
struct Spacing {
  std::vector<double> intervals;
  double median = 0;
  long even = 0;
};
Spacing JudgeSpacing(const std::vector<Onset>& clicks, int rate);

// Judges a whole recording of bars of `perBar` clicks each, accent first: "" when it is
// good, else what is wrong. Good: the number of clicks and the accents are right, the clicks
// of each bar keep their spacing within 1 ms of each other (a bar is placed as a whole), and
// every interval, the one between bars included, is within 5 % of `beatSeconds` on the
// device's own clock (the disk driver runs a few percent off and may shift between bars).
std::string JudgeBars(const std::vector<Onset>& clicks, int rate, size_t bars, size_t perBar,
                      double beatSeconds);

// Two bars of 4/4 at tempo 120 handed to `audio` the way the sound list does: each click at
// the first 4 ms tick after it was due (less the output's lead), with the start of its bar; slot 1 (accented)
// on the first beat, slot 3 on the others, at volume 0.7. The first is due 3.5 s ahead, so the clock map has
// settled; returns `ausklingenMs` after the last. False when a click was refused.
bool PlayTwoBarsOfClicks(AudioOut& audio, int ausklingenMs);
