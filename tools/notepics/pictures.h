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

std::vector<Picture> NotePictures();   // heads, stems, flags
std::vector<Picture> RestPictures();   // quarter, eighth and sixteenth rests
std::vector<Picture> ClefPictures();   // treble clef and brace
std::vector<Picture> FramePictures();  // the paper's shadow edges (own colours)

}  // namespace notepics
