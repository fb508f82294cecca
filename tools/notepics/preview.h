// SPDX-License-Identifier: GPL-3.0-or-later
// Preview sheets of the drawn pictures, for looking at them before they are committed.
#pragma once

#include <cairo.h>

#include <map>
#include <string>

namespace notepics {

struct Rendered {
  cairo_surface_t* surface = nullptr;
  double handleX = 0, handleY = 0;
  bool tinted = true;  // white shapes, shown in the drawing colour
};

// Writes sheet.png (every picture enlarged on a dark ground) and bar10.png / bar4.png (a
// mock bar painted as the program paints it, at drawing scales 10 and 4).
bool WritePreviews(const std::map<std::string, Rendered>& pictures, const std::string& folder);

}  // namespace notepics
