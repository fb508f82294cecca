// SPDX-License-Identifier: GPL-3.0-or-later
// The colour table, by code.
#include "notation/farb_tabelle.h"

namespace {

struct Farbe {
  int r, g, b;
};

// The position in the table is the code, 0 to 13. Code 11 is the near-black that DrawAll uses.
constexpr Farbe kTabelle[] = {
    {0, 255, 0},     {80, 255, 0}, {165, 255, 0},   {255, 255, 0},   {255, 160, 0},
    {255, 80, 0},    {255, 0, 0},  {255, 100, 100}, {255, 255, 255}, {100, 255, 100},
    {200, 200, 200}, {1, 1, 1},    {232, 232, 232}, {95, 101, 117},
};

// The count follows the table, so a new entry becomes a valid code without further changes.
constexpr int kAnzahl = static_cast<int>(sizeof kTabelle / sizeof kTabelle[0]);

}  // namespace

bool FarbeVonCode(int index, int* r, int* g, int* b) {
  // A negative or too large code returns false before any output is written.
  if (index < 0 || index >= kAnzahl) return false;
  *r = kTabelle[index].r;
  *g = kTabelle[index].g;
  *b = kTabelle[index].b;
  return true;
}

void SetzeFarbCode(platform::Canvas& leinwand, int index) {
  int r, g, b;
  if (FarbeVonCode(index, &r, &g, &b)) leinwand.SetColor(r, g, b);
}
