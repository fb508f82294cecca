// SPDX-License-Identifier: GPL-3.0-or-later
// The topics of the bar library, from the first quarter notes to "Take Five": for each the
// metre, grid and tempo, and the rhythm cells a teacher combines into bars of that topic.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace barlib {

// A rhythm cell: one beat, or a figure over several beats.
struct Cell {
  std::string text;    // in the notation of rhythm.h
  int weight = 1;      // how often it is chosen
  int align = 0;       // starts only where the tick is a multiple of this (0: every beat)
  bool focus = false;  // the figure the topic is about
};

struct Topic {
  std::string id;     // used by the lesson plan
  std::string title;  // for the review listing
  int nenner = 4, doppel = 0, zaehler = 4, raster = 24;
  int tempoLo = 60, tempoHi = 80;   // quarter notes per minute; the hardest bar gets tempoLo
  int count = 0;                    // bars wanted
  std::vector<Cell> cells;          // the upper (or only) system
  std::vector<std::string> idioms;  // whole one-system bars written out, taken first
  int minFocus = 1, maxFocus = 99;  // focus cells a bar must have, and may have
  int minNotes = 2;                 // notes (not rests) a bar must have
  int variants = 1;                 // bars that may share one rhythm, with other melodies
  std::vector<int> barriers;        // ticks no cell may cross (a double bar's middle always)
  std::vector<Cell> lower;          // cells of the lower system; empty: one system
  std::vector<std::pair<std::string, std::string>> lowerIdioms;  // whole two-system bars

  int Laenge() const { return zaehler * 96 / nenner; }
  int Beat() const { return nenner == 8 ? 36 : 24; }
  bool ZweiSysteme() const { return !lower.empty(); }
};

// Every topic, easiest first; bar numbers follow this order.
const std::vector<Topic>& Topics();
const Topic& TopicById(const std::string& id);

}  // namespace barlib
