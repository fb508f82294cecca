// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar icons: flat shapes with a 2-pixel outline in one palette, drawn on whole
// pixels where edges are straight so they stay crisp at 48 x 48.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engrave.h"
#include "ink.h"
#include "toolbar.h"

namespace buttonpics::icon {

namespace {

constexpr double kLine = 2.0;

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
  bool first = true;
  cairo_new_sub_path(cr);
  for (auto [x, y] : pts) {
    if (first)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
    first = false;
  }
  cairo_close_path(cr);
}

void Shape(cairo_t* cr, Rgb fill) { FillOutline(cr, fill, kLine); }

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// A line drawn as an outlined bar with round ends.
void OutlinedLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb fill) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColour(cr, colour::kOutline);
  cairo_set_line_width(cr, width + 2 * kLine);
  cairo_stroke_preserve(cr);
  SetColour(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A drum seen slightly from above: shell from `top` to `bottom`, head ellipse on top.
void Drum(cairo_t* cr, double cx, double top, double bottom, double rx, double ry, Rgb shell) {
  cairo_save(cr);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - rx, top);
  cairo_line_to(cr, cx - rx, bottom);
  cairo_translate(cr, cx, bottom);
  cairo_scale(cr, rx, ry);
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  cairo_restore(cr);
  cairo_line_to(cr, cx + rx, top);
  cairo_close_path(cr);
  Shape(cr, shell);
  Ellipse(cr, cx, top, rx, ry);
  Shape(cr, colour::kPaper);
}

}  // namespace

void Exit(cairo_t* cr) {
  // The doorway, dark inside, its door swung open towards us on the left hinge.
  cairo_rectangle(cr, 7, 5, 22, 38);
  Shape(cr, FromBytes(70, 74, 82));
  Polygon(cr, {{7, 5}, {18, 2}, {18, 46}, {7, 43}});
  Shape(cr, colour::kWood);
  Circle(cr, 15.5, 25, 1.6);
  SetColour(cr, colour::kOutline);
  cairo_fill(cr);
  // The arrow leading out.
  Polygon(cr, {{21, 20}, {32, 20}, {32, 12}, {45, 24}, {32, 36}, {32, 28}, {21, 28}});
  Shape(cr, colour::kGreen);
}

void Practice(cairo_t* cr) {
  // The keyboard.
  RoundedRect(cr, 3, 27, 42, 18, 3);
  Shape(cr, colour::kGrey);
  SetColour(cr, colour::kWhite);
  for (int row = 0; row < 3; ++row) {
    const int keys = row == 2 ? 3 : 7;
    for (int k = 0; k < keys; ++k) {
      double x = 6.5 + k * 5.1, w = 4;
      if (row == 2) {  // space bar between two keys
        x = k == 0 ? 6.5 : k == 1 ? 11.6 : 37.1;
        w = k == 1 ? 24.4 : 4;
      }
      RoundedRect(cr, x, 30 + row * 4.8, w, 3.6, 0.8);
    }
  }
  cairo_fill(cr);
  // The hand, its index finger on a key of the top row, coming in from the upper right.
  cairo_save(cr);
  cairo_translate(cr, 19, 32.5);
  cairo_rotate(cr, 30 * M_PI / 180);
  cairo_scale(cr, 0.7, 0.7);
  RoundedRect(cr, -5, -46, 22, 11, 2);  // sleeve
  Shape(cr, colour::kBlue);
  RoundedRect(cr, -4, -37, 20, 19, 6);  // back of the hand
  Shape(cr, colour::kSkin);
  for (int i = 0; i < 3; ++i) {  // the curled fingers
    RoundedRect(cr, 2.5 + i * 4.6, -22, 4.8, 7.5, 2.4);
    Shape(cr, colour::kSkin);
  }
  RoundedRect(cr, -4, -24, 6.5, 25, 3.25);  // the index finger
  Shape(cr, colour::kSkin);
  RoundedRect(cr, -8.5, -34, 7, 14, 3.5);  // the thumb
  Shape(cr, colour::kSkin);
  cairo_restore(cr);
}

void Quiz(cairo_t* cr) {
  const char* digits[] = {"1", "2", "3", "4"};
  for (int i = 0; i < 4; ++i) {
    const double x = 4 + (i % 2) * 22, y = 4 + (i / 2) * 22;
    RoundedRect(cr, x, y, 18, 18, 3.5);
    Shape(cr, colour::kBlue);
    if (CentredText(cr, Face::SansBold, digits[i], x + 9, y + 9, 10.5)) {
      SetColour(cr, colour::kWhite);
      cairo_fill(cr);
    }
  }
}

void DrumKit(cairo_t* cr) {
  // Cymbal on its stand, behind the drums.
  cairo_set_line_width(cr, 2);
  SetColour(cr, colour::kOutline);
  cairo_move_to(cr, 39, 13);
  cairo_line_to(cr, 39, 42);
  cairo_move_to(cr, 39, 40);
  cairo_line_to(cr, 34, 46);
  cairo_move_to(cr, 39, 40);
  cairo_line_to(cr, 44, 46);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 37, 12);
  cairo_rotate(cr, -10 * M_PI / 180);
  Ellipse(cr, 0, 0, 10, 2.8);
  cairo_restore(cr);
  Shape(cr, colour::kYellow);
  // Tom on top of the bass drum.
  Drum(cr, 14, 10, 19, 8, 2.6, colour::kRed);
  // Bass drum, seen from the front.
  Circle(cr, 21, 31, 13);
  Shape(cr, colour::kRed);
  Circle(cr, 21, 31, 9.5);
  Shape(cr, colour::kPaper);
  Circle(cr, 21, 31, 3.5);
  SetColour(cr, colour::kRedLight);
  cairo_fill(cr);
}

void Printer(cairo_t* cr) {
  cairo_rectangle(cr, 13, 4, 22, 16);  // paper waiting at the back
  Shape(cr, colour::kWhite);
  RoundedRect(cr, 4, 16, 40, 18, 3);
  Shape(cr, colour::kGrey);
  Circle(cr, 38, 21.5, 1.8);
  SetColour(cr, colour::kGreen);
  cairo_fill(cr);
  cairo_rectangle(cr, 9, 27, 30, 3);  // the slot
  SetColour(cr, colour::kGreyDark);
  cairo_fill(cr);
  // The printed page: a score.
  cairo_rectangle(cr, 11, 28, 26, 17);
  Shape(cr, colour::kWhite);
  Engraver e(cr, 2);
  SetColour(cr, colour::kInk);
  e.StaffLines(14, 34, 33);
  for (auto [x, y] : {std::pair{18.0, 38.0}, {23.0, 36.0}, {28.0, 37.0}}) {
    e.NoteHead({x, y}, Head::Black);
    e.UpStem({x, y}, Head::Black, y - 5.5);
  }
}

void Play(cairo_t* cr) {
  Polygon(cr, {{14, 8}, {40, 24}, {14, 40}});
  Shape(cr, colour::kGreen);
}

void Next(cairo_t* cr) {
  Polygon(cr, {{6, 19}, {24, 19}, {24, 9}, {42, 24}, {24, 39}, {24, 29}, {6, 29}});
  Shape(cr, colour::kBlue);
}

void Stop(cairo_t* cr) {
  RoundedRect(cr, 10, 10, 28, 28, 3);
  Shape(cr, colour::kRed);
}

void Listen(cairo_t* cr) {
  // Two beamed eighths, engraved like the notes on the page, filled and outlined like the
  // other icons: the notes are drawn once as a mask, spread for the outline.
  cairo_push_group(cr);
  Engraver e(cr, 8.5);
  cairo_set_source_rgb(cr, 0, 0, 0);
  const Pt a{14, 37}, b{34, 33};
  e.NoteHead(a, Head::Black);
  e.NoteHead(b, Head::Black);
  const double top = 8;
  const double xa = e.UpStem(a, Head::Black, top + 2), xb = e.UpStem(b, Head::Black, top - 2);
  const double half = e.StemWidth() / 2;
  e.Beam(xa - half, top + 2 - 0.5, xb + half, top - 2 - 0.5);
  cairo_pattern_t* notes = cairo_pop_group(cr);
  cairo_matrix_t original;
  cairo_pattern_get_matrix(notes, &original);
  SetColour(cr, colour::kOutline);
  for (int i = 0; i < 16; ++i) {
    const double angle = 2 * M_PI * i / 16;
    cairo_matrix_t shift, m;
    cairo_matrix_init_translate(&shift, -1.4 * std::cos(angle), -1.4 * std::sin(angle));
    cairo_matrix_multiply(&m, &shift, &original);
    cairo_pattern_set_matrix(notes, &m);
    cairo_mask(cr, notes);
  }
  cairo_pattern_set_matrix(notes, &original);
  SetColour(cr, colour::kBlue);
  cairo_mask(cr, notes);
  cairo_pattern_destroy(notes);
}

void Metronome(cairo_t* cr) {
  Polygon(cr, {{17, 4}, {31, 4}, {40, 41}, {8, 41}});
  Shape(cr, colour::kWood);
  Polygon(cr, {{19.5, 9}, {28.5, 9}, {34, 34}, {14, 34}});
  Shape(cr, colour::kWoodLight);
  RoundedRect(cr, 5, 40, 38, 5, 1.5);
  Shape(cr, colour::kWood);
  // The scale behind the pendulum.
  SetColour(cr, colour::kOutline, 0.55);
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 5; ++i) {
    const double y = 13.5 + i * 4;
    cairo_move_to(cr, 22.5, y);
    cairo_line_to(cr, 25.5, y);
  }
  cairo_stroke(cr);
  // The pendulum, swung to the right, with its sliding weight.
  cairo_set_line_width(cr, 2);
  SetColour(cr, colour::kOutline);
  cairo_move_to(cr, 24, 33);
  cairo_line_to(cr, 35, 6);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 31.2, 15.5);
  cairo_rotate(cr, 22 * M_PI / 180);
  RoundedRect(cr, -3.5, -3, 7, 6, 1);
  cairo_restore(cr);
  Shape(cr, colour::kGrey);
  Circle(cr, 24, 33, 2.2);
  Shape(cr, colour::kGrey);
}

void Drums(cairo_t* cr) {
  // A snare drum with its two sticks crossed over it.
  Drum(cr, 24, 25, 38, 18, 5, colour::kRed);
  SetColour(cr, colour::kRedLight);
  cairo_set_line_width(cr, 1.5);
  for (double x : {12.0, 20.0, 28.0, 36.0}) {
    cairo_move_to(cr, x, 31.5);
    cairo_line_to(cr, x, x == 12.0 || x == 36.0 ? 40.5 : 41.5);
  }
  cairo_stroke(cr);
  OutlinedLine(cr, 8, 5, 29, 23, 2.6, colour::kWoodLight);
  OutlinedLine(cr, 40, 5, 19, 23, 2.6, colour::kWoodLight);
}

void Settings(cairo_t* cr) {
  const double cx = 24, cy = 24, outer = 20, root = 15.5;
  constexpr int kTeeth = 8;
  cairo_new_sub_path(cr);
  for (int i = 0; i < kTeeth; ++i) {
    const double a = 2 * M_PI * i / kTeeth;
    const double topHalf = 0.17, rootHalf = 0.27;  // radians
    const double next = 2 * M_PI * (i + 1) / kTeeth;
    cairo_line_to(cr, cx + root * std::cos(a - rootHalf), cy + root * std::sin(a - rootHalf));
    cairo_line_to(cr, cx + outer * std::cos(a - topHalf), cy + outer * std::sin(a - topHalf));
    cairo_arc(cr, cx, cy, outer, a - topHalf, a + topHalf);
    cairo_line_to(cr, cx + root * std::cos(a + rootHalf), cy + root * std::sin(a + rootHalf));
    cairo_arc(cr, cx, cy, root, a + rootHalf, next - rootHalf);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, 6.5, 2 * M_PI, 0);
  cairo_close_path(cr);
  Shape(cr, colour::kGrey);
}

void Open(cairo_t* cr) {
  Polygon(cr, {{4, 9}, {17, 9}, {20, 13}, {40, 13}, {40, 40}, {4, 40}});
  Shape(cr, FromBytes(214, 160, 48));
  cairo_rectangle(cr, 9, 16, 26, 18);  // a sheet inside
  Shape(cr, colour::kWhite);
  Polygon(cr, {{10, 21}, {46, 21}, {40, 41}, {4, 41}});
  Shape(cr, colour::kYellow);
}

void Save(cairo_t* cr) {
  Polygon(cr, {{6, 6}, {37, 6}, {42, 11}, {42, 42}, {6, 42}});
  Shape(cr, colour::kBlue);
  cairo_rectangle(cr, 14, 6, 20, 12);  // the metal shutter with its window
  Shape(cr, colour::kGrey);
  cairo_rectangle(cr, 27, 8.5, 4, 7);
  SetColour(cr, colour::kGreyDark);
  cairo_fill(cr);
  RoundedRect(cr, 11, 24, 26, 18, 1.5);  // the label
  Shape(cr, colour::kWhite);
  SetColour(cr, colour::kGrey);
  cairo_rectangle(cr, 15, 30, 18, 1.5);
  cairo_rectangle(cr, 15, 35, 18, 1.5);
  cairo_fill(cr);
}

// The two MIDI pages: a socket (a round MIDI jack) with an arrow going into it or coming out
// of it, and the word above.
namespace {

void Socket(cairo_t* cr, double cx, double cy) {
  Circle(cr, cx, cy, 9);
  Shape(cr, colour::kGrey);
  Circle(cr, cx, cy, 5.5);
  SetColour(cr, colour::kGreyDark);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {  // the five pins of a DIN socket, on a half circle
    const double a = M_PI * (0.9 + 1.2 * i / 4.0);
    Circle(cr, cx + 3.6 * std::cos(a), cy + 3.6 * std::sin(a), 0.9);
  }
  SetColour(cr, colour::kWhite);
  cairo_fill(cr);
}

void Word(cairo_t* cr, const char* text) {
  if (CentredText(cr, Face::SansBold, text, 24, 9, 11)) {
    SetColour(cr, colour::kOutline);
    cairo_fill(cr);
  }
}

}  // namespace

void MidiIn(cairo_t* cr) {
  Word(cr, "IN");
  Socket(cr, 36, 33);
  Polygon(cr, {{3, 29}, {15, 29}, {15, 22}, {27, 33}, {15, 44}, {15, 37}, {3, 37}});
  Shape(cr, colour::kBlue);
}

void MidiOut(cairo_t* cr) {
  Word(cr, "OUT");
  Socket(cr, 12, 33);
  Polygon(cr, {{21, 29}, {33, 29}, {33, 22}, {45, 33}, {33, 44}, {33, 37}, {21, 37}});
  Shape(cr, colour::kGreen);
}

}  // namespace buttonpics::icon
