// SPDX-License-Identifier: GPL-3.0-or-later
// The screen of the bar search: the result strip on the left, the lesson strip on the
// right, both scrolled by their scroll bars, and their layout, which painting and the
// drag and drop share.
#pragma once

#include <vector>

namespace platform {
class Image;
}

// One picture place of a strip: the result position or the step index, its top on the
// canvas, its height and its thumbnail (nullptr: a step whose bar has none).
struct LeistenPlatz {
  int nummer = 0;
  int y = 0;
  int h = 0;
  const platform::Image* bild = nullptr;
};

inline constexpr int kLeisteBreite = 350;  // the dark ground of a strip
inline constexpr int kBildBreite = 340;    // a picture place
inline constexpr int kErgebnisGrund = 18;  // left edge of the result strip
inline constexpr int kErgebnisBildX = 23;  // pictures of the result strip
inline constexpr int kLeerHoehe = 80;      // a step without thumbnail, an empty place
inline constexpr int kPlatzAbstand = 5;

// The canvas the strips are painted on: its width W (the window's client width less the
// margins beside the canvas) and the height V of the strips.
int SuchBreite();
int SuchHoehe();
// Left edge of the lesson strip's ground (W - 368) and of its pictures (W - 363).
int LektionsLeisteLinks();
int LektionsBildX();

bool InErgebnisLeiste(int x);  // 19 .. 367
bool InLektionsLeiste(int x);  // W - 368 < x < W - 18

// The results that have a thumbnail, top-down from -(scroll bar), in result order.
std::vector<LeistenPlatz> ErgebnisPlaetze();
// Every step of the lesson, top-down from -(scroll bar).
std::vector<LeistenPlatz> LektionsPlaetze();
// The place at height y among the given ones (y within its picture); nullptr when none.
const LeistenPlatz* PlatzBei(const std::vector<LeistenPlatz>& plaetze, int y);
// Where a bar dropped at height y goes: before the first step whose picture ends below y,
// else after the last (the step count).
int EinfuegeStelle(int y);

// Paints the search screen on the current canvas, the dragged picture last.
void MaleSuchleisten();
