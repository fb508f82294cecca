// SPDX-License-Identifier: GPL-3.0-or-later
// A broad pen for the calligraphic music signs (rests, ties): an elliptic nib swept along
// cubic Bézier curves. The swept area becomes one path, anti-aliased once when filled.
#pragma once

#include <cairo.h>

#include <vector>

namespace buttonpics {

struct Pt {
  double x = 0, y = 0;
};

// The nib: half-axes (pixels) and the angle of its long axis in degrees, measured
// clockwise on screen from the horizontal (y grows downwards).
struct Nib {
  double along = 1, across = 0.2, angle = 0;
};

// A cubic Bézier piece of a stroke; the nib changes smoothly from `start` to `end`.
struct Piece {
  Pt from, c1, c2, to;
  Nib start, end;
};

// Adds the swept area to the path; fill it with the non-zero (winding) rule.
void AddStroke(cairo_t* cr, const std::vector<Piece>& pieces);

// A stroke through the points with smooth tangents, the nib interpolated between points.
std::vector<Piece> Through(const std::vector<Pt>& points, const std::vector<Nib>& nibs);

// Adds a rotated "superellipse" |x/rx|^n + |y/ry|^n = 1 to the path: fuller than an
// ellipse, like engraved note heads. angle is clockwise on screen, in degrees; `reverse`
// turns the outline the other way (holes with the even-odd rule).
void AddSuperellipse(cairo_t* cr, Pt centre, double rx, double ry, double n, double angle,
                     bool reverse = false);

}  // namespace buttonpics
