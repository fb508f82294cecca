// SPDX-License-Identifier: GPL-3.0-or-later
// The bar library: every topic's bars, combined from its cells, given a tune and a tempo,
// and written through SaveTyp so that the lines and weights are the program's own.
#pragma once

#include <string>
#include <vector>

#include "rhythm.h"
#include "topics.h"

namespace barlib {

inline constexpr int kLibraryBars = 500;  // sections 1..500 of "Gesamt.tkt"
inline constexpr int kAdjustmentBar = 999;

struct Bar {
  int number = 0;
  const Topic* topic = nullptr;
  Rhythm upper, lower;
  std::vector<int> upperPitch, lowerPitch;
  int tempo = 0;
  int difficulty = 0;
  std::vector<std::string> lines;  // the bar file, as SaveTyp built it
};

struct Library {
  std::vector<Bar> bars;  // numbers 1..500 in order
  Bar adjustment;         // bar 999

  const Bar& ByNumber(int n) const;
  // The bars of a topic, easiest first.
  std::vector<const Bar*> OfTopic(const std::string& id) const;
};

// Builds the whole library; throws when a topic cannot give the bars it asks for.
Library BuildLibrary();

// The lines of a bar built through SaveTyp: header from the bar state, one AddZeile per
// note in time order (the systems interleaved), the weights brought up to date at the end.
std::vector<std::string> WriteThroughSaveTyp(const Topic& topic, int tempo, const Rhythm& upper,
                                             const std::vector<int>& upperPitch, const Rhythm& lower,
                                             const std::vector<int>& lowerPitch);

// "Gesamt.tkt": sections "[Takt0000N.tkt]" with the bar lines, CR LF line ends.
std::string GesamtText(const Library& library);

// One line per bar for reading the library through: number, topic, metre, tempo, rhythm
// and pitches.
std::string Listing(const Library& library);

std::string BarFileName(int number);

// For tuning the topic table: how many distinct bars each topic could give.
std::string Capacities();  // "Takt0000" + number + ".tkt"

}  // namespace barlib
