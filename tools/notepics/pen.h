// SPDX-License-Identifier: GPL-3.0-or-later
// Broad-pen strokes for the engraved pictures: an elliptic pen nib is swept along cubic
// Bézier curves, its size changing smoothly from one key point to the next, as engravers'
// fonts were drawn. The swept area becomes one cairo path, so anti-aliasing is done once.
#pragma once

#include <cairo.h>

#include <vector>

namespace notepics {

struct Pt {
  double x = 0, y = 0;
};

// The pen at a key point: half-axes of the nib ellipse (pixels) and the angle of its long
// axis (degrees, counter-clockwise on screen, 0 = horizontal).
struct Nib {
  double along = 1, across = 1, angle = 0;
};

// One piece of a stroke: a cubic Bézier from `from` through the controls to `to`, with the
// nib growing or shrinking from `start` to `end`.
struct Piece {
  Pt from, c1, c2, to;
  Nib start, end;
};

// Adds the area swept by the pen along the pieces to the current path of `cr`.
// Call cairo_fill afterwards (the fill rule must be CAIRO_FILL_RULE_WINDING).
void AddStroke(cairo_t* cr, const std::vector<Piece>& pieces);

// A pen-swept stroke through points with smooth tangents (a Catmull-Rom curve), the nib
// given at each point.
std::vector<Piece> SmoothThrough(const std::vector<Pt>& points, const std::vector<Nib>& nibs);

// Adds a filled ellipse (centre, half-axes, rotation in degrees) to the current path,
// clockwise or not (for holes with the even-odd rule).
void AddEllipse(cairo_t* cr, Pt centre, double rx, double ry, double angle, bool reverse = false);

// Adds a closed "superellipse" |x/rx|^n + |y/ry|^n = 1, rotated: fuller than an ellipse,
// like the round shapes of engraved note heads.
void AddSuperellipse(cairo_t* cr, Pt centre, double rx, double ry, double n, double angle,
                     bool reverse = false);

}  // namespace notepics
