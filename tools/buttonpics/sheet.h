// SPDX-License-Identifier: GPL-3.0-or-later
// The contact sheet: every picture in mock-ups of the panels that show it, on the program's
// colours, at 1x and enlarged 3x pixel for pixel, to judge the pictures as a user sees them.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "picture.h"

namespace buttonpics {

bool WriteSheet(const std::vector<Picture>& pictures, const std::map<std::string, cairo_surface_t*>& rendered,
                const std::string& path);

}  // namespace buttonpics
