// SPDX-License-Identifier: GPL-3.0-or-later
// The course: which library bars each lesson practises, at which tempo, with which drums
// and counting help, and the lesson's title and description in three languages.
#pragma once

#include <string>
#include <vector>

namespace barlib {

// Title and description of a lesson, in English, German and Czech (UTF-8, may hold HTML).
struct LessonText {
  const char* nameEn;
  const char* nameDe;
  const char* nameCz;
  const char* textEn;
  const char* textDe;
  const char* textCz;
};

// Steps taken from one topic, spread evenly over its bars from easy to hard.
struct StepGroup {
  std::string topic;
  int steps = 0;
  int tempoLo = 0, tempoHi = 0;  // quarter notes per minute
  std::string drum;              // empty: the program chooses by metre
};

struct LessonPlan {
  std::string file;  // file name with extension
  int level = 0;     // 1..7 for the lesson browser; 0 writes no Level
  int ablauf = 4;    // 1 in order, 4 at random
  int zaehl = 0;     // counting help: 0 none, 1 written, 2 count aloud
  std::vector<StepGroup> groups;
  std::string textKey;
};

// Counting help values of a step (the order of the counting combo box).
inline constexpr int kZaehlKeine = 0;
inline constexpr int kZaehlSchreiben = 1;
inline constexpr int kZaehlLaut = 2;

// The 21 standard lessons, in the order of "UebungsListe.Lst".
const std::vector<LessonPlan>& StandardLessons();
// The two sample lessons that "Setup.Lst" copies.
const std::vector<LessonPlan>& SampleLessons();

const LessonText& TextFor(const std::string& key);

}  // namespace barlib
