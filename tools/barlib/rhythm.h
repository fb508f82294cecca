// SPDX-License-Identifier: GPL-3.0-or-later
// Rhythms as a teacher writes them down: notes and rests of one system, read from a short
// text ("8 8", "r4", "~4", "t8 t8 t8", "4. 8"), and the deterministic random source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace barlib {

// One note or rest of a system.
struct Event {
  int lang = 0;       // length in ticks
  bool rest = false;  // a rest
  bool tie = false;   // tied to the note before it
};
using Rhythm = std::vector<Event>;

// Reads a rhythm: blank-separated values "1" "2" "4" "8" "16" (whole .. sixteenth), a dot
// after the number for dotted values ("4."), "t" before it for triplet values ("t8"),
// "r" for a rest ("r8"), "~" for a note tied to the one before ("~4"). Throws on a typo.
Rhythm ParseRhythm(const std::string& text);

// The rhythm written back in the same notation (for keys and the review listing).
std::string RhythmText(const Rhythm& rhythm);

int Span(const Rhythm& rhythm);
bool IsTriplet(int lang);

// A fixed-seed generator whose sequence is the same on every machine and library.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  uint32_t Next();
  int Below(int n);  // 0 .. n-1
  // An index into `weights` chosen with probability proportional to its weight.
  int Weighted(const std::vector<int>& weights);

 private:
  uint64_t state_;
};

}  // namespace barlib
