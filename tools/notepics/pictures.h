// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures notepics draws: their file names, sizes, handles and drawing functions.
// Every picture is drawn in white at the pixel size the program uses at drawing scale 10,
// where one staff space is 20 pixels.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace notepics {

inline constexpr double kSpace = 20.0;  // one staff space in pixels

struct Picture {
  std::string file;
  int width = 0, height = 0;
  double handleX = 0, handleY = 0;
  // Draws the picture's shapes into the current path / onto the surface in white.
  std::function<void(cairo_t*)> draw;
};

// A flag hanging from the stem's top at (x0, y0) (its right edge): a full body that leaves
// the stem in a swelling curve and narrows into a tail bending down, as engraved flags do.
// `reach` is how far right it goes, `length` the drop of its tip, `neck` how far down the
// stem it holds on. Adds to the current path.
void AddFlag(cairo_t* cr, double x0, double y0, double reach, double length, double neck);

std::vector<Picture> NotePictures();   // heads, stems, flags
std::vector<Picture> RestPictures();   // quarter, eighth and sixteenth rests
std::vector<Picture> ClefPictures();   // treble clef and brace
std::vector<Picture> FramePictures();  // the paper's shadow edges (own colours)

}  // namespace notepics
