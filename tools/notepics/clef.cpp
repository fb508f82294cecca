// SPDX-License-Identifier: GPL-3.0-or-later
// The treble clef and the brace, drawn as broad-pen strokes.
#include <cmath>

#include "pen.h"
#include "pictures.h"

namespace notepics {

namespace {

// Clef coordinates: staff spaces from the handle on the G line, y upwards.
constexpr double kClefHandleX = 27, kClefHandleY = 97;

Pt ClefPoint(double x, double y) { return {kClefHandleX + x * kSpace, kClefHandleY - y * kSpace}; }

struct ClefNode {
  double x, y, r;  // position in spaces, pen radius in pixels
};

void TrebleClef(cairo_t* cr) {
  // One stroke from the inner end of the curl round the G line, out round the belly, up
  // through the stem into the head loop, and down the stem to the hooked tail.
  const ClefNode nodes[] = {
      // the curl: from its round end right of the stem, up and over to the left
      {0.44, -0.10, 2.6},
      {0.66, 0.26, 1.6},
      {0.46, 0.74, 1.3},
      {-0.05, 0.90, 1.4},
      // the belly: heavy on the left, light underneath, rising on the right
      {-0.70, 0.66, 2.4},
      {-1.04, 0.02, 3.8},
      {-0.88, -0.70, 3.2},
      {-0.30, -1.08, 1.5},
      {0.45, -1.02, 1.2},
      {1.00, -0.50, 1.9},
      {1.12, 0.24, 2.5},
      // the heavy diagonal through the stem, up into the head loop
      {0.84, 1.00, 3.8},
      {0.10, 1.66, 4.3},
      {-0.45, 2.32, 3.6},
      {-0.62, 3.00, 2.3},
      {-0.42, 3.78, 1.3},
      {0.12, 4.36, 0.9},
      // over the top and down the stem
      {0.46, 4.10, 1.0},
      {0.44, 3.30, 1.4},
      {0.16, 2.25, 1.8},
      {0.02, 1.00, 1.9},
      {0.04, -0.50, 1.9},
      {0.14, -1.70, 1.8},
      // the tail hooking left into the ball
      {0.06, -2.40, 1.5},
      {-0.28, -2.62, 1.3},
      {-0.60, -2.48, 1.5},
  };
  std::vector<Pt> points;
  std::vector<Nib> nibs;
  for (const ClefNode& n : nodes) {
    points.push_back(ClefPoint(n.x, n.y));
    nibs.push_back({n.r * 1.1, n.r, 0});
  }
  AddStroke(cr, SmoothThrough(points, nibs));
  AddEllipse(cr, ClefPoint(0.45, -0.08), 4.1, 3.9, 0);   // the curl's round end
  AddEllipse(cr, ClefPoint(-0.62, -2.17), 6.8, 6.6, 0);  // the tail's ball
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

// The brace, designed as it appears (16.2 x 280 pixels: the program squeezes the picture
// to 0.6 x 0.875) and stretched into the picture's 27 x 320.
void Brace(cairo_t* cr) {
  cairo_scale(cr, 1 / 0.6, 1 / 0.875);
  const double H = 280;
  struct Node {
    double x, y, r;
  };
  // Upper half, from the top tip to the middle point; the lower half mirrors it.
  const Node half[] = {{14.4, 1.0, 0.55}, {11.6, 7.5, 1.6},  {9.4, 30, 3.6}, {8.8, 78, 4.0},
                       {7.9, 116, 3.1},   {5.0, 132.5, 1.6}, {1.0, 140, 0.5}};
  std::vector<Pt> top, bottom;
  std::vector<Nib> nibsTop, nibsBottom;
  for (const Node& n : half) {
    top.push_back({n.x, n.y});
    nibsTop.push_back({n.r, n.r * 1.0, 0});
  }
  for (int i = static_cast<int>(std::size(half)) - 1; i >= 0; --i) {
    bottom.push_back({half[i].x, H - half[i].y});
    nibsBottom.push_back({half[i].r, half[i].r, 0});
  }
  AddStroke(cr, SmoothThrough(top, nibsTop));
  AddStroke(cr, SmoothThrough(bottom, nibsBottom));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

}  // namespace

std::vector<Picture> ClefPictures() {
  return {
      {"Schlussel.png", 53, 158, kClefHandleX, kClefHandleY, TrebleClef},
      {"KlammerWhite.png", 27, 320, 0, 0, Brace},
  };
}

}  // namespace notepics
