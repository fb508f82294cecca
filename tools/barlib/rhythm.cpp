// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the short rhythm notation of the topic tables.
#include "rhythm.h"

#include <sstream>
#include <stdexcept>

namespace barlib {

namespace {

// Ticks per value, with a whole at 96 and a quarter at 24; any other number throws.
int BaseLength(int value) {
  switch (value) {
    case 1:
      return 96;
    case 2:
      return 48;
    case 4:
      return 24;
    case 8:
      return 12;
    case 16:
      return 6;
  }
  throw std::runtime_error("no note value " + std::to_string(value));
}

Event ParseEvent(std::string token) {
  Event e;
  const std::string original = token;
  // Prefixes are read only in the order ~, r, t, then an optional trailing dot: "rt8" parses,
  // while "tr8" throws.
  if (!token.empty() && token[0] == '~') e.tie = true, token.erase(0, 1);
  if (!token.empty() && token[0] == 'r') e.rest = true, token.erase(0, 1);
  bool triplet = false, dotted = false;
  if (!token.empty() && token[0] == 't') triplet = true, token.erase(0, 1);
  if (!token.empty() && token.back() == '.') dotted = true, token.pop_back();
  if (token.empty() || token.find_first_not_of("0123456789") != std::string::npos) {
    throw std::runtime_error("cannot read the rhythm value \"" + original + "\"");
  }
  e.lang = BaseLength(std::stoi(token));
  // The triplet factor is applied first, then the dot: "t8" is 12*2/3 = 8, "4." is 24*3/2 = 36 and
  // "16." is 9.
  if (triplet) e.lang = e.lang * 2 / 3;
  if (dotted) e.lang = e.lang * 3 / 2;
  if (e.tie && e.rest) throw std::runtime_error("a rest cannot be tied: \"" + original + "\"");
  return e;
}

// The inverse of the lengths ParseEvent makes; an unlisted length comes back as "?" plus its tick
// count.
std::string ValueText(int lang) {
  switch (lang) {
    case 144:
      return "1.";
    case 96:
      return "1";
    case 72:
      return "2.";
    case 48:
      return "2";
    case 36:
      return "4.";
    case 24:
      return "4";
    case 18:
      return "8.";
    case 12:
      return "8";
    case 9:
      return "16.";
    case 6:
      return "16";
    case 64:
      return "t1";
    case 32:
      return "t2";
    case 16:
      return "t4";
    case 8:
      return "t8";
    case 4:
      return "t16";
  }
  return "?" + std::to_string(lang);
}

}  // namespace

Rhythm ParseRhythm(const std::string& text) {
  Rhythm rhythm;
  std::istringstream in(text);
  std::string token;
  while (in >> token) rhythm.push_back(ParseEvent(token));
  return rhythm;
}

std::string RhythmText(const Rhythm& rhythm) {
  std::string text;
  for (const Event& e : rhythm) {
    if (!text.empty()) text += ' ';
    text += std::string(e.tie ? "~" : "") + (e.rest ? "r" : "") + ValueText(e.lang);
  }
  return text;
}

int Span(const Rhythm& rhythm) {
  int sum = 0;
  for (const Event& e : rhythm) sum += e.lang;
  return sum;
}

// Straight and dotted lengths are multiples of 3 ticks (96, 36, 9 and so on); the triplet lengths
// 64, 32, 16, 8 and 4 are not.
bool IsTriplet(int lang) { return lang % 3 != 0; }

uint32_t Dice::Next() {
  // 64-bit linear congruential step (Knuth's MMIX constants), upper bits returned.
  state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
  return static_cast<uint32_t>(state_ >> 33);
}

// For n of 0 or 1 it returns 0 without advancing the state, so such calls leave later draws
// unchanged.
int Dice::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }

// Walks the running sum. For weights {4, 3, 2} the total is 9; a pick of 5 passes index 0 (5 - 4 =
// 1) and lands on index 1. With no negative weights, a zero weight is never chosen, and a total of
// zero gives -1.
int Dice::Weighted(const std::vector<int>& weights) {
  int total = 0;
  for (int w : weights) total += w;
  if (total <= 0) return -1;
  int pick = Below(total);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (pick < weights[i]) return static_cast<int>(i);
    pick -= weights[i];
  }
  return static_cast<int>(weights.size()) - 1;
}

}  // namespace barlib
