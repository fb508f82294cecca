// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures buttonpics draws: file name, pixel size, how they are centred and where the
// program shows them (for the contact sheet).
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace buttonpics {

// A place the program shows a picture: a panel of this size whose background shows through.
struct Slot {
  int width = 0, height = 0;
};

struct Picture {
  std::string file;
  int width = 0, height = 0;
  bool centreX = true;  // shift the drawn ink so its box sits in the middle (whole pixels)
  bool centreY = true;
  std::vector<Slot> slots;
  std::function<void(cairo_t*)> draw;  // draws into a width x height area at (0, 0)
};

std::vector<Picture> EditorPictures();  // note and rest values, pitches, random, rest
std::vector<Picture> SignPictures();    // beams, staves, tie, dot, triplet, two bars, metres
std::vector<Picture> SignalPictures();  // the three traffic lights of the input test

// The 20-icon toolbar strip, 960 x 48.
inline constexpr int kToolbarIcons = 20;
inline constexpr int kToolbarIcon = 48;
Picture ToolbarPicture();
// The settings dialog's strip of ten, 480 x 48: gear, blank, IN, OUT, the rest blank.
inline constexpr int kToolbar2Icons = 10;
Picture Toolbar2Picture();

// Renders a picture: transparent ground, ink centred as the picture asks; scale 2 gives it
// at twice its size. Returns nullptr (and says why on stderr) when ink falls outside it.
cairo_surface_t* Render(const Picture& picture, int scale = 1);

}  // namespace buttonpics
