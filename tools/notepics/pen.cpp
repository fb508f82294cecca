// SPDX-License-Identifier: GPL-3.0-or-later
// Broad-pen strokes: the nib is placed densely along each curve and the convex hull of
// every two neighbouring nibs is added to the path, all turning the same way, so the
// non-zero fill rule gives exactly their union.
#include "pen.h"

#include <algorithm>
#include <cmath>

namespace notepics {

namespace {

// Each nib is drawn as a polygon of this many points, so each step's hull has at most 80 points;
// fewer corners would show facets on the round edge.
constexpr int kNibCorners = 40;

// Cubic Bezier in Bernstein form: t = 0 gives from and t = 1 gives to, so neighbouring pieces meet
// exactly.
Pt Bezier(const Piece& p, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p.from.x + b * p.c1.x + c * p.c2.x + d * p.to.x,
          a * p.from.y + b * p.c1.y + c * p.c2.y + d * p.to.y};
}

// Smoothstep: 0 at 0, 1 at 1, 0.5 at 0.5, and flat at both ends, so the nib's size and angle
// change gently where pieces join.
double Smooth(double t) { return t * t * (3 - 2 * t); }

Nib Blend(const Nib& a, const Nib& b, double t) {
  const double s = Smooth(t);
  return {a.along + (b.along - a.along) * s, a.across + (b.across - a.across) * s,
          a.angle + (b.angle - a.angle) * s};
}

// Appends the nib's outline: an ellipse with half-axes along and across, turned by angle and moved
// to at.
void NibCorners(Pt at, const Nib& nib, std::vector<Pt>& out) {
  const double rad = -nib.angle * M_PI / 180;  // counter-clockwise on a y-down screen
  const double ca = std::cos(rad), sa = std::sin(rad);
  for (int i = 0; i < kNibCorners; ++i) {
    const double phi = 2 * M_PI * i / kNibCorners;
    const double ex = nib.along * std::cos(phi), ey = nib.across * std::sin(phi);
    out.push_back({at.x + ex * ca - ey * sa, at.y + ex * sa + ey * ca});
  }
}

double Cross(const Pt& o, const Pt& a, const Pt& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain: points are sorted by x then y, and the lower and then the upper chain are built,
// dropping each turn with Cross <= 0, so collinear points go. The closing point repeats the first,
// hence the final k - 1. Callers here pass 40 or 80 points.
std::vector<Pt> ConvexHull(std::vector<Pt> pts) {
  std::sort(pts.begin(), pts.end(),
            [](const Pt& a, const Pt& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Pt> hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  hull.resize(k > 0 ? k - 1 : 0);
  return hull;
}

// Sums 64 chords, which comes out slightly short of the true arc length; it only sets the step
// count.
double ApproxLength(const Piece& p) {
  double len = 0;
  Pt last = p.from;
  for (int i = 1; i <= 64; ++i) {
    const Pt q = Bezier(p, i / 64.0);
    len += std::hypot(q.x - last.x, q.y - last.y);
    last = q;
  }
  return len;
}

}  // namespace

void AddStroke(cairo_t* cr, const std::vector<Piece>& pieces) {
  std::vector<Pt> previous, current, both;
  for (const Piece& piece : pieces) {
    // About one nib every 0.2 units of length, at least 8 steps: a piece 10 long gives 50 steps,
    // so 51 nib positions.
    const int steps = std::max(8, static_cast<int>(ApproxLength(piece) / 0.2));
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      current.clear();
      NibCorners(Bezier(piece, t), Blend(piece.start, piece.end, t), current);
      // Only the stroke's first position stands alone; previous carries over between pieces, so
      // each piece's start joins the last nib of the piece before.
      if (previous.empty()) {
        both = current;
      } else {
        both = previous;
        both.insert(both.end(), current.begin(), current.end());
      }
      const std::vector<Pt> hull = ConvexHull(both);
      // A nib of zero size gives a hull of fewer than three points and adds nothing.
      if (hull.size() >= 3) {
        cairo_move_to(cr, hull[0].x, hull[0].y);
        for (size_t k = 1; k < hull.size(); ++k) cairo_line_to(cr, hull[k].x, hull[k].y);
        cairo_close_path(cr);
      }
      previous = current;
    }
  }
}

// Each interior tangent is half the difference of its two neighbours, and each end uses its one
// neighbour at full weight. A third of the tangent turns it into Bezier control points: for (0,0),
// (10,0), (20,10), the middle tangent is (10,5), so the first piece's c2 is (6.67, -1.67).
std::vector<Piece> SmoothThrough(const std::vector<Pt>& points, const std::vector<Nib>& nibs) {
  std::vector<Piece> pieces;
  const size_t n = points.size();
  if (n < 2 || nibs.size() != n) return pieces;
  auto tangent = [&](size_t i) {
    const Pt& a = points[i == 0 ? 0 : i - 1];
    const Pt& b = points[i + 1 < n ? i + 1 : n - 1];
    const double scale = (i == 0 || i + 1 == n) ? 1.0 : 0.5;
    return Pt{(b.x - a.x) * scale, (b.y - a.y) * scale};
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    const Pt t0 = tangent(i), t1 = tangent(i + 1);
    pieces.push_back({points[i],
                      {points[i].x + t0.x / 3, points[i].y + t0.y / 3},
                      {points[i + 1].x - t1.x / 3, points[i + 1].y - t1.y / 3},
                      points[i + 1],
                      nibs[i],
                      nibs[i + 1]});
  }
  return pieces;
}

// Traces |x/rx|^n + |y/ry|^n = 1 at 361 points, the last one equal to the first; n = 2 is an
// ellipse. With reverse set it runs the other way, so under the non-zero rule it cuts a hole in an
// outline traced forwards.
void AddSuperellipse(cairo_t* cr, Pt centre, double rx, double ry, double n, double angle, bool reverse) {
  const double rad = -angle * M_PI / 180;
  const double ca = std::cos(rad), sa = std::sin(rad);
  const int corners = 360;
  for (int i = 0; i <= corners; ++i) {
    const double phi = 2 * M_PI * (reverse ? corners - i : i) / corners;
    const double c = std::cos(phi), s = std::sin(phi);
    const double x = rx * std::copysign(std::pow(std::fabs(c), 2 / n), c);
    const double y = ry * std::copysign(std::pow(std::fabs(s), 2 / n), s);
    const double px = centre.x + x * ca - y * sa, py = centre.y + x * sa + y * ca;
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

void AddEllipse(cairo_t* cr, Pt centre, double rx, double ry, double angle, bool reverse) {
  AddSuperellipse(cr, centre, rx, ry, 2.0, angle, reverse);
}

}  // namespace notepics
