// SPDX-License-Identifier: GPL-3.0-or-later
// Engraved music signs. Shapes are given in staff spaces and scaled by the staff space in
// pixels; lines that must look crisp (staff lines, stems) are put on whole pixels.
#include "engrave.h"

#include <algorithm>
#include <cmath>

namespace buttonpics {

namespace {

struct HeadShape {
  double rx, ry, n, angle;  // in staff spaces; angle clockwise on screen
};

// Engraved heads lean up to the right; the whole note is broader and upright.
constexpr HeadShape kBlack{0.64, 0.44, 2.3, -22};
constexpr HeadShape kWhole{0.86, 0.54, 2.2, 0};

HeadShape ShapeOf(Head head) { return head == Head::Whole ? kWhole : kBlack; }

// Half the width of a rotated superellipse's box.
double HalfWidth(const HeadShape& h, double s) {
  const double rad = h.angle * M_PI / 180;
  double best = 0;
  for (int i = 0; i < 720; ++i) {
    const double phi = 2 * M_PI * i / 720;
    const double co = std::cos(phi), si = std::sin(phi);
    const double x = h.rx * std::copysign(std::pow(std::fabs(co), 2 / h.n), co);
    const double y = h.ry * std::copysign(std::pow(std::fabs(si), 2 / h.n), si);
    best = std::max(best, x * std::cos(rad) - y * std::sin(rad));
  }
  return best * s;
}

}  // namespace

void Engraver::Fill() {
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr_);
}

double Engraver::HeadWidth(Head head) const { return 2 * HalfWidth(ShapeOf(head), s_); }

// Thin stems vanish at button size; never thinner than a pixel.
double Engraver::StemWidth() const { return std::max(1.15, 0.13 * s_); }

void Engraver::NoteHead(Pt c, Head head) {
  const HeadShape h = ShapeOf(head);
  AddSuperellipse(cr_, c, h.rx * s_, h.ry * s_, h.n, h.angle);
  if (head == Head::Half) AddSuperellipse(cr_, c, 0.46 * s_, 0.165 * s_, 2.1, -36, true);
  if (head == Head::Whole) AddSuperellipse(cr_, c, 0.40 * s_, 0.27 * s_, 2.0, 56, true);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr_);
}

double Engraver::UpStem(Pt c, Head head, double top) {
  const double w = StemWidth();
  // The stem's right edge on a whole pixel, at the head's right edge.
  const double right = std::round(c.x + HeadWidth(head) / 2 - 0.02 * s_);
  cairo_rectangle(cr_, right - w, top, w, c.y - 0.1 * s_ - top);
  Fill();
  return right - w / 2;
}

void Engraver::Flags(double stemX, double top, int count) {
  const double x0 = stemX + StemWidth() / 2, back = stemX - StemWidth() / 2;
  const double w = 1.05 * s_;
  const double l = (count == 1 ? 3.0 : 2.05) * s_;
  for (int i = 0; i < count; ++i) {
    const double y0 = top + i * 0.82 * s_;
    // A full body swelling out from the stem, narrowing into a tail that bends down.
    cairo_move_to(cr_, back, y0);
    cairo_line_to(cr_, x0, y0);
    cairo_curve_to(cr_, x0 + 0.08 * w, y0 + 0.33 * l, x0 + 1.05 * w, y0 + 0.40 * l, x0 + 0.96 * w,
                   y0 + 0.76 * l);
    cairo_curve_to(cr_, x0 + 0.93 * w, y0 + 0.87 * l, x0 + 0.84 * w, y0 + 0.95 * l, x0 + 0.72 * w,
                   y0 + 1.0 * l);
    cairo_curve_to(cr_, x0 + 0.69 * w, y0 + 1.0 * l, x0 + 0.68 * w, y0 + 0.98 * l, x0 + 0.70 * w,
                   y0 + 0.96 * l);
    cairo_curve_to(cr_, x0 + 0.80 * w, y0 + 0.82 * l, x0 + 0.76 * w, y0 + 0.62 * l, x0 + 0.42 * w,
                   y0 + 0.53 * l);
    cairo_curve_to(cr_, x0 + 0.26 * w, y0 + 0.46 * l, x0 + 0.06 * w, y0 + 0.43 * l, back, y0 + 0.42 * l);
    cairo_close_path(cr_);
  }
  Fill();
}

void Engraver::Beam(double x0, double y0, double x1, double y1, int count) {
  const double t = 0.48 * s_, gap = 0.26 * s_;
  for (int i = 0; i < count; ++i) {
    const double d = i * (t + gap);
    cairo_move_to(cr_, x0, y0 + d);
    cairo_line_to(cr_, x1, y1 + d);
    cairo_line_to(cr_, x1, y1 + d + t);
    cairo_line_to(cr_, x0, y0 + d + t);
    cairo_close_path(cr_);
  }
  Fill();
}

void Engraver::Dot(Pt c) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, c.x, c.y, std::max(0.95, 0.21 * s_), 0, 2 * M_PI);
  Fill();
}

void Engraver::Tie(Pt a, Pt b, bool below) {
  const double dir = below ? 1 : -1;
  const double len = b.x - a.x;
  const double h = std::min(0.55 * s_, 0.2 * len);
  const double t = std::max(1.8, 0.3 * s_);
  const double k = 4.0 / 3.0;
  cairo_move_to(cr_, a.x, a.y);
  cairo_curve_to(cr_, a.x + 0.2 * len, a.y + dir * (h + t / 2) * k, b.x - 0.2 * len,
                 b.y + dir * (h + t / 2) * k, b.x, b.y);
  cairo_curve_to(cr_, b.x - 0.22 * len, b.y + dir * (h - t / 2) * k, a.x + 0.22 * len,
                 a.y + dir * (h - t / 2) * k, a.x, a.y);
  cairo_close_path(cr_);
  Fill();
}

double Engraver::LineY(double top, int line) const { return std::floor(top + line * s_) + 0.5; }

void Engraver::StaffLines(double x0, double x1, double top, int lines) {
  for (int i = 0; i < lines; ++i) cairo_rectangle(cr_, x0, LineY(top, i) - 0.5, x1 - x0, 1);
  Fill();
}

void Engraver::LedgerLine(double cx, double y, Head head) {
  const double half = HeadWidth(head) / 2 + 0.38 * s_;
  cairo_rectangle(cr_, std::round(cx - half), y - 0.5, std::round(2 * half), 1);
  Fill();
}

void Engraver::BarLine(double x, double top, double bottom, double width) {
  cairo_rectangle(cr_, x, top, width, bottom - top);
  Fill();
}

void Engraver::WholeRest(double cx, double lineY) {
  const double w = std::round(1.16 * s_), h = std::round(0.52 * s_);
  cairo_rectangle(cr_, std::round(cx - w / 2), lineY - 0.5, w, h);
  Fill();
}

void Engraver::HalfRest(double cx, double lineY) {
  const double w = std::round(1.16 * s_), h = std::round(0.52 * s_);
  cairo_rectangle(cr_, std::round(cx - w / 2), lineY + 0.5 - h, w, h);
  Fill();
}

void Engraver::QuarterRest(double cx, double middle) {
  // Drawn in a box 1 wide and 3 high (staff spaces) with a pen held like "\": strokes
  // going down to the right are hairlines, those going down to the left are heavy.
  const double s = s_;
  auto P = [&](double x, double y) { return Pt{cx + (x - 0.57) * s, middle + (y - 1.5) * s}; };
  const Nib pen{0.25 * s, std::max(0.5, 0.04 * s), 48};
  const Nib end{0.14 * s, std::max(0.6, 0.12 * s), 48};
  // Straight hairlines along the pen, heavy strokes across it, the hook curling back.
  auto Line = [&](Pt a, Pt b) {
    return Piece{a,
                 {a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3},
                 {a.x + 2 * (b.x - a.x) / 3, a.y + 2 * (b.y - a.y) / 3},
                 b,
                 pen,
                 pen};
  };
  std::vector<Piece> p;
  p.push_back(Line(P(0.24, 0.06), P(0.90, 0.80)));
  p.push_back({P(0.90, 0.80), P(0.66, 1.02), P(0.40, 1.18), P(0.32, 1.44), pen, pen});
  p.push_back(Line(P(0.32, 1.44), P(0.90, 2.12)));
  p.push_back({P(0.90, 2.12), P(0.56, 2.22), P(0.20, 2.40), P(0.26, 2.66), pen, pen});
  p.push_back({P(0.26, 2.66), P(0.30, 2.84), P(0.52, 2.94), P(0.76, 2.96), pen, end});
  AddStroke(cr_, p);
  Fill();
}

void Engraver::FlagRest(double cx, double middle, int flags) {
  // A round blob with a hairline sweeping up to the slanted stem, once or twice.
  const double s = s_;
  const double height = flags == 1 ? 2.0 : 2.85;
  const Pt stemTop{flags == 1 ? 0.96 : 1.12, 0.16}, stemFoot{flags == 1 ? 0.52 : 0.42, height};
  const double width = flags == 1 ? 1.1 : 1.25;
  auto P = [&](double x, double y) { return Pt{cx + (x - width / 2) * s, middle + (y - height / 2) * s}; };
  auto StemX = [&](double y) {
    return stemTop.x + (stemFoot.x - stemTop.x) * (y - stemTop.y) / (height - stemTop.y);
  };
  const double blobR = 0.3;
  for (int i = 0; i < flags; ++i) {
    const double y = 0.30 + i * 0.86;
    const double bx = StemX(y) - 0.66;
    const Pt blob = P(bx, y);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, blob.x, blob.y, blobR * s, 0, 2 * M_PI);
    const double ty = y - 0.12;
    std::vector<Piece> hair;
    const Nib a{0.08 * s, std::max(0.5, 0.06 * s), 30}, b{0.1 * s, std::max(0.6, 0.07 * s), 30};
    hair.push_back({P(bx + 0.05, y + 0.18), P(bx + 0.30, y + 0.30), P(StemX(ty) - 0.25, ty + 0.10),
                    P(StemX(ty), ty), a, b});
    AddStroke(cr_, hair);
  }
  std::vector<Piece> stem;
  const Nib top{std::max(0.75, 0.11 * s), 0.1 * s, 0}, foot{std::max(0.6, 0.085 * s), 0.08 * s, 0};
  const Pt t = P(stemTop.x, stemTop.y), f = P(stemFoot.x, stemFoot.y);
  stem.push_back({t,
                  {t.x + (f.x - t.x) / 3, t.y + (f.y - t.y) / 3},
                  {t.x + 2 * (f.x - t.x) / 3, t.y + 2 * (f.y - t.y) / 3},
                  f,
                  top,
                  foot});
  AddStroke(cr_, stem);
  Fill();
}

}  // namespace buttonpics
