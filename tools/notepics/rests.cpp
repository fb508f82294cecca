// SPDX-License-Identifier: GPL-3.0-or-later
// Rest pictures, drawn in staff coordinates (y 0 = top staff line, lines 20 pixels apart)
// and shifted into the picture by the offset at which the program places each rest.
#include <cmath>

#include "pen.h"
#include "pictures.h"

namespace notepics {

namespace {

void Fill(cairo_t* cr) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

// The quarter rest, from the middle of the top space down to the bottom space: a hairline,
// a heavy stroke down to the left, another hairline and a hook curling back to the right.
void QuarterRest(cairo_t* cr) {
  const Nib hair{4.8, 0.85, -48};
  const Nib heavy{5.2, 0.9, -48};
  std::vector<Piece> s;
  s.push_back({{7.0, 10.0}, {9.5, 13.0}, {13.0, 17.0}, {15.5, 21.5}, hair, hair});
  s.push_back({{15.5, 21.5}, {11.5, 25.5}, {8.5, 30.5}, {9.0, 35.0}, heavy, heavy});
  s.push_back({{9.0, 35.0}, {11.5, 39.0}, {14.0, 43.0}, {16.5, 47.0}, hair, hair});
  s.push_back({{16.5, 47.0}, {12.5, 50.5}, {8.0, 53.0}, {8.0, 57.5}, heavy, heavy});
  s.push_back({{8.0, 57.5}, {7.5, 63.0}, {10.5, 67.0}, {15.0, 68.0}, heavy, Nib{2.4, 2.0, -48}});
  AddStroke(cr, s);
  Fill(cr);
}

// A flag of an eighth or sixteenth rest: the round blob with a hairline sweeping up to
// the stem at (sx, sy).
void RestFlag(cairo_t* cr, Pt blob, double radius, Pt stemTop) {
  AddEllipse(cr, blob, radius, radius * 0.95, 0);
  std::vector<Piece> s;
  s.push_back({{blob.x + radius * 0.3, blob.y + radius * 0.75},
               {blob.x + radius * 1.3, blob.y + radius * 1.25},
               {stemTop.x - 3.5, stemTop.y + 3.5},
               stemTop,
               Nib{1.5, 0.8, 30},
               Nib{1.2, 0.9, 30}});
  AddStroke(cr, s);
}

void Stem(cairo_t* cr, Pt top, Pt bottom) {
  std::vector<Piece> s;
  const Pt d{bottom.x - top.x, bottom.y - top.y};
  s.push_back({top,
               {top.x + d.x / 3, top.y + d.y / 3},
               {top.x + 2 * d.x / 3, top.y + 2 * d.y / 3},
               bottom,
               Nib{1.6, 1.4, 0},
               Nib{1.3, 1.1, 0}});
  AddStroke(cr, s);
}

}  // namespace

std::vector<Picture> RestPictures() {
  std::vector<Picture> list;
  // Placed at the top staff line.
  list.push_back({"Pause24.png", 25, 71, 0, 0, [](cairo_t* cr) { QuarterRest(cr); }});
  // Placed 0.75 units above the top line.
  list.push_back({"Pause12.png", 25, 71, 0, 0, [](cairo_t* cr) {
                    cairo_translate(cr, 0, 7.5);
                    RestFlag(cr, {7.5, 30.5}, 4.9, {19.5, 25.5});
                    Stem(cr, {19.5, 25.5}, {11.5, 60});
                    Fill(cr);
                  }});
  // Placed 1.25 units below the top line.
  list.push_back({"Pause6.png", 32, 71, 0, 0, [](cairo_t* cr) {
                    cairo_translate(cr, 0, -12.5);
                    RestFlag(cr, {11.5, 30.5}, 4.9, {23.5, 25.5});
                    RestFlag(cr, {7.5, 50.5}, 4.9, {19.2, 45.5});
                    Stem(cr, {23.5, 25.5}, {11.5, 80});
                    Fill(cr);
                  }});
  return list;
}

}  // namespace notepics
