// SPDX-License-Identifier: GPL-3.0-or-later
// Note pictures: tilted heads, stems of engraving thickness and flags, each with its head
// centred on the handle row (y 73) and its stem where the beams' stems stand (x 24 to 26.5).
#include <algorithm>
#include <cmath>

#include "pen.h"
#include "pictures.h"

namespace notepics {

namespace {

constexpr double kHeadY = 73;       // the handle row: middle of the head
constexpr double kStemLeft = 24;    // 12 + 1.2 units, as the beamed stems
constexpr double kStemWidth = 2.5;  // a quarter unit
constexpr double kStemRight = kStemLeft + kStemWidth;
constexpr double kStemTop = 3;  // 3.5 spaces above the head

struct Box {
  double left, top, right, bottom;
};

// The bounding box of a rotated superellipse centred at the origin.
Box SuperellipseBox(double rx, double ry, double n, double angle) {
  const double rad = -angle * M_PI / 180;
  Box b{1e9, 1e9, -1e9, -1e9};
  for (int i = 0; i < 3600; ++i) {
    const double phi = 2 * M_PI * i / 3600;
    const double c = std::cos(phi), s = std::sin(phi);
    const double x = rx * std::copysign(std::pow(std::fabs(c), 2 / n), c);
    const double y = ry * std::copysign(std::pow(std::fabs(s), 2 / n), s);
    const double px = x * std::cos(rad) - y * std::sin(rad), py = x * std::sin(rad) + y * std::cos(rad);
    b.left = std::min(b.left, px);
    b.right = std::max(b.right, px);
    b.top = std::min(b.top, py);
    b.bottom = std::max(b.bottom, py);
  }
  return b;
}

// The outline of a note head: a superellipse tilted like an engraved head, scaled so that
// it spans exactly `width` pixels and `height` pixels, its right edge at `right`.
struct Head {
  double rx, ry, n, angle;
  Pt centre;
};

Head FitHead(double width, double height, double n, double angle, double aspect, double right) {
  // Find half-axes with the given ratio whose tilted box is width wide; then stretch
  // vertically to the wanted height by adjusting the ratio once more.
  double ratio = aspect;
  Head h{};
  for (int iter = 0; iter < 40; ++iter) {
    const Box unit = SuperellipseBox(1.0, 1.0 / ratio, n, angle);
    const double s = width / (unit.right - unit.left);
    const Box b = SuperellipseBox(s, s / ratio, n, angle);
    h = {s, s / ratio, n, angle, {right - b.right, kHeadY}};
    const double gotHeight = b.bottom - b.top;
    ratio *= std::pow(gotHeight / height, 0.7);
  }
  return h;
}

// The filled (quarter) head.
Head BlackHead() { return FitHead(25.9, 21.4, 2.25, 24, 1.45, kStemRight); }

void AddBlackHead(cairo_t* cr) {
  const Head h = BlackHead();
  AddSuperellipse(cr, h.centre, h.rx, h.ry, h.n, h.angle);
}

// The open (half) head: the same outline with a narrow hole tilted more steeply.
void AddHalfHead(cairo_t* cr) {
  const Head h = BlackHead();
  AddSuperellipse(cr, h.centre, h.rx, h.ry, h.n, h.angle);
  AddSuperellipse(cr, h.centre, h.rx * 0.74, h.ry * 0.34, 2.0, 40, true);
}

void AddStem(cairo_t* cr) { cairo_rectangle(cr, kStemLeft, kStemTop, kStemWidth, kHeadY - kStemTop); }

void Fill(cairo_t* cr, cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING) {
  cairo_set_fill_rule(cr, rule);
  cairo_fill(cr);
}

}  // namespace

void AddFlag(cairo_t* cr, double x0, double y0, double reach, double length, double neck) {
  const double w = reach, l = length;
  auto P = [&](double u, double v) { return Pt{x0 + u * w, y0 + v * l}; };
  auto curve = [&](Pt a, Pt b, Pt c) { cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y); };
  cairo_move_to(cr, x0 - 1.0, y0);
  // outer edge: down from the stem top, swelling out to the right, then down the tail
  curve(P(0.04, 0.16), P(0.42, 0.30), P(0.78, 0.50));
  curve(P(1.06, 0.66), P(1.00, 0.86), P(0.80, 1.00));
  // the rounded tip, then the inner edge of the tail back up
  curve(P(0.77, 1.02), P(0.72, 1.00), P(0.74, 0.97));
  curve(P(0.88, 0.82), P(0.82, 0.68), P(0.55, 0.58));
  // the underside of the body back to the stem
  const double n = neck / l;
  curve(P(0.32, 0.50), P(0.10, n - 0.02), P(-1.0 / w, n));
  cairo_close_path(cr);
}

std::vector<Picture> NotePictures() {
  std::vector<Picture> list;
  list.push_back({"Note96.png", 37, 85, 12, 73, [](cairo_t* cr) {
                    // The whole note: a broad, untilted oval with a hole leaning the other way.
                    const Pt c{16.8, kHeadY};
                    AddSuperellipse(cr, c, 16.0, 10.4, 2.2, 0);
                    AddSuperellipse(cr, c, 8.0, 5.0, 2.0, -55, true);
                    Fill(cr, CAIRO_FILL_RULE_EVEN_ODD);
                  }});
  list.push_back({"Note48.png", 28, 85, 12, 73, [](cairo_t* cr) {
                    AddHalfHead(cr);
                    Fill(cr, CAIRO_FILL_RULE_EVEN_ODD);
                    AddStem(cr);
                    Fill(cr);
                  }});
  list.push_back({"Note24.png", 28, 84, 12, 73, [](cairo_t* cr) {
                    AddBlackHead(cr);
                    AddStem(cr);
                    Fill(cr);
                  }});
  list.push_back({"Note12.png", 46, 84, 12, 73, [](cairo_t* cr) {
                    AddBlackHead(cr);
                    AddStem(cr);
                    AddFlag(cr, kStemRight, kStemTop, 18.5, 54, 22);
                    Fill(cr);
                  }});
  list.push_back({"Note6.png", 48, 85, 12, 73, [](cairo_t* cr) {
                    AddBlackHead(cr);
                    AddStem(cr);
                    AddFlag(cr, kStemRight, kStemTop, 19.0, 36, 16);
                    AddFlag(cr, kStemRight, kStemTop + 15, 20.0, 44, 18);
                    Fill(cr);
                  }});
  list.push_back({"Note0.png", 27, 84, 12, 73, [](cairo_t* cr) {
                    AddBlackHead(cr);
                    Fill(cr);
                  }});
  return list;
}

}  // namespace notepics
