// SPDX-License-Identifier: GPL-3.0-or-later
// The broad pen: the nib is placed densely along each piece and the convex hull of every two
// neighbouring nib positions goes into the path, all turning the same way, so the winding
// fill gives their union.
#include "pen.h"

#include <algorithm>
#include <cmath>

namespace buttonpics {

namespace {

// Each nib ellipse is approximated by a polygon with this many corners.
constexpr int kNibCorners = 32;

// Evaluates the cubic Bézier at `t` with the Bernstein weights (1−t)³, 3(1−t)²t, 3(1−t)t² and t³.
Pt Bezier(const Piece& p, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p.from.x + b * p.c1.x + c * p.c2.x + d * p.to.x,
          a * p.from.y + b * p.c1.y + c * p.c2.y + d * p.to.y};
}

Nib Blend(const Nib& a, const Nib& b, double t) {
  // Smoothstep 3t²−2t³ makes the nib change ease in and out; t = 0.25 gives 0.156 and t = 0.5
  // gives 0.5.
  const double s = t * t * (3 - 2 * t);
  return {a.along + (b.along - a.along) * s, a.across + (b.across - a.across) * s,
          a.angle + (b.angle - a.angle) * s};
}

// Appends to `out` without clearing it: the corners of the ellipse with half-axes along and
// across, rotated by the nib angle and moved to `at`.
void NibCorners(Pt at, const Nib& nib, std::vector<Pt>& out) {
  const double rad = nib.angle * M_PI / 180;
  const double ca = std::cos(rad), sa = std::sin(rad);
  for (int i = 0; i < kNibCorners; ++i) {
    const double phi = 2 * M_PI * i / kNibCorners;
    const double ex = nib.along * std::cos(phi), ey = nib.across * std::sin(phi);
    out.push_back({at.x + ex * ca - ey * sa, at.y + ex * sa + ey * ca});
  }
}

// Twice the signed area of the triangle o, a, b; its sign tells which way the path turns at a.
double Cross(const Pt& o, const Pt& a, const Pt& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain; the result always turns the same way.
std::vector<Pt> Hull(std::vector<Pt> pts) {
  // Sorts by x, then by y. The lower chain is built first, then the upper chain. Cross ≤ 0 drops
  // collinear points as well as wrong turns.
  std::sort(pts.begin(), pts.end(),
            [](const Pt& a, const Pt& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // A chain can never hold more than twice the number of points, so `h` never needs to grow.
  std::vector<Pt> h(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // Setting `t` to k+1 keeps the upper chain from popping back into the finished lower chain.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  // The last point added repeats the first one, so it is dropped.
  h.resize(k > 0 ? k - 1 : 0);
  return h;
}

void AddPolygon(cairo_t* cr, const std::vector<Pt>& poly) {
  if (poly.empty()) return;
  // A new sub-path keeps each polygon separate from the previous one, so no line joins them.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, poly[0].x, poly[0].y);
  for (size_t i = 1; i < poly.size(); ++i) cairo_line_to(cr, poly[i].x, poly[i].y);
  cairo_close_path(cr);
}

}  // namespace

void AddStroke(cairo_t* cr, const std::vector<Piece>& pieces) {
  for (const Piece& p : pieces) {
    // The length of the control polygon is an upper bound on the curve's length. It sets about
    // four samples per pixel, never fewer than 8; for example, length 10 gives 40 steps.
    const double length = std::hypot(p.c1.x - p.from.x, p.c1.y - p.from.y) +
                          std::hypot(p.c2.x - p.c1.x, p.c2.y - p.c1.y) +
                          std::hypot(p.to.x - p.c2.x, p.to.y - p.c2.y);
    const int steps = std::max(8, static_cast<int>(length * 4));
    std::vector<Pt> previous;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      std::vector<Pt> nib;
      NibCorners(Bezier(p, t), Blend(p.start, p.end, t), nib);
      // Each pair of neighbouring nib positions is joined by its convex hull, which covers the gap
      // between the two samples; the first sample only becomes `previous`.
      if (!previous.empty()) {
        std::vector<Pt> both = previous;
        both.insert(both.end(), nib.begin(), nib.end());
        AddPolygon(cr, Hull(both));
      }
      previous = nib;
    }
  }
}

// Fewer than two points give no pieces, and `nibs` needs one entry per point.
std::vector<Piece> Through(const std::vector<Pt>& pts, const std::vector<Nib>& nibs) {
  std::vector<Piece> out;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Pt p0 = pts[i > 0 ? i - 1 : i], p1 = pts[i], p2 = pts[i + 1],
             p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
    // Catmull-Rom tangents turned into Bézier controls: c1 = p1 + (p2 − p0)/6 and c2 = p2 − (p3 −
    // p1)/6. At the ends, the missing neighbour is the end point itself.
    const Pt c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
    const Pt c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
    out.push_back({p1, c1, c2, p2, nibs[i], nibs[i + 1]});
  }
  return out;
}

void AddSuperellipse(cairo_t* cr, Pt c, double rx, double ry, double n, double angle, bool reverse) {
  const double rad = angle * M_PI / 180;
  const double ca = std::cos(rad), sa = std::sin(rad);
  constexpr int kCorners = 96;
  cairo_new_sub_path(cr);
  for (int i = 0; i < kCorners; ++i) {
    // With `reverse`, phi runs backwards from 2π, so the outline starts at the same point but
    // turns the other way.
    const double phi = 2 * M_PI * (reverse ? kCorners - i : i) / kCorners;
    const double co = std::cos(phi), si = std::sin(phi);
    // The exponent is 2/n: n = 2 gives an ellipse, and a larger n gives squarer sides.
    const double x = rx * std::copysign(std::pow(std::fabs(co), 2 / n), co);
    const double y = ry * std::copysign(std::pow(std::fabs(si), 2 / n), si);
    const double px = c.x + x * ca - y * sa, py = c.y + x * sa + y * ca;
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

}  // namespace buttonpics
