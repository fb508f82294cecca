// SPDX-License-Identifier: GPL-3.0-or-later
// The score's drawing primitives: note heads, stems, beams, bar lines, dots, ties and
// triplet brackets as cairo paths, and the pictures of flags, rests, clef and brace.
// Every primitive leaves the context's state as it found it.
#include <cmath>

#include "score/pdf_intern.h"
#include "score/pdf_typ.h"

namespace {

// Converts degrees to the radians that cairo's angle arguments take.
double Rad(double grad) { return grad * M_PI / 180.0; }

// The state saved and black set; restored when it goes.
class Stift {
 public:
  // Each primitive creates one Stift. Its save/restore pair keeps the translate, scale, rotate,
  // line width and font from reaching later drawing. Copying is deleted because a copy would
  // restore once more than it saved.
  Stift() : cr_(PDF_TYP::PdfKontext) {
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
  }
  ~Stift() { cairo_restore(cr_); }
  Stift(const Stift&) = delete;
  Stift& operator=(const Stift&) = delete;
  cairo_t* operator*() const { return cr_; }

 private:
  cairo_t* cr_;
};

// The line width applies in the current user space. Callers only translate before calling, so the
// width stays in page units.
void Linie(cairo_t* cr, double breite, double x1, double y1, double x2, double y2) {
  cairo_set_line_width(cr, breite);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

// The picture is drawn at (x, y) after the scale, so sx and sy shrink it in page units.
void Bild(float x, float y, double sx, double sy, const char* name) {
  Stift s;
  cairo_translate(*s, x, y);
  cairo_scale(*s, sx, sy);
  PdfBild(*s, name);
}

}  // namespace

// A unit circle is scaled to 6.5 by 4.25 along the rotated axes, which gives a filled oval tilted
// 25 degrees.
void PDF_TYP::NotenBauch(float x, float y) {
  Stift s;
  cairo_translate(*s, x, y);
  cairo_rotate(*s, Rad(-25));
  cairo_scale(*s, 6.5, 4.25);
  cairo_arc(*s, 0, 0, 1, 0, Rad(360));
  cairo_fill(*s);
}

// An outer ellipse, then an inner one traced the opposite way. Under cairo's default nonzero fill
// rule, the reverse winding leaves the inner one hollow. The hole is 0.4 by 0.85 of the outer
// ellipse's scale.
void PDF_TYP::HalbeBauch(float x, float y) {
  Stift s;
  cairo_translate(*s, x + 0.4, y);
  cairo_rotate(*s, Rad(55));
  cairo_scale(*s, 2.1 * 2.2, 2.1 * 3.0);
  cairo_arc(*s, 0, 0, 1, 0, Rad(360));
  cairo_rotate(*s, Rad(-3));
  cairo_scale(*s, 0.4, 0.85);
  cairo_arc_negative(*s, 0, 0, 1, Rad(360), 0);
  cairo_fill(*s);
}

// The same construction: an 8.2 by 5.0 oval with a hole of 3.28 by 4.25, tilted -10 degrees.
void PDF_TYP::GanzeBauch(float x, float y) {
  Stift s;
  cairo_translate(*s, x + 0.4, y);
  cairo_scale(*s, 8.2, 5.0);
  cairo_arc(*s, 0, 0, 1, 0, Rad(360));
  cairo_rotate(*s, Rad(-10));
  cairo_scale(*s, 0.4, 0.85);
  cairo_arc_negative(*s, 0, 0, 1, Rad(360), 0);
  cairo_fill(*s);
}

// The stem runs 5.65 right of the head's centre, from 1.3 above y up to l above it. A negative l
// turns it downwards, because cairo's y grows down.
void PDF_TYP::NotenHals(float x, float y, float l) {
  Stift s;
  cairo_translate(*s, x, y);
  Linie(*s, 1, 5.65, -1.3, 5.65, -l);
}

void PDF_TYP::Fahne(float x, float y, int n) {
  Bild(x + 6, y - 35, 0.15, 0.15, n == 1 ? "daten/fahne12black.png" : "daten/fahne6black.png");
}

// A parallelogram 4 units high, sitting above the line from the origin to (dx, dy), with vertical
// ends.
void PDF_TYP::Balken(float x, float y, float dx, float dy) {
  Stift s;
  cairo_translate(*s, x, y);
  cairo_move_to(*s, 0, 0);
  cairo_line_to(*s, dx, dy);
  cairo_line_to(*s, dx, dy - 4);
  cairo_line_to(*s, 0, -4);
  cairo_close_path(*s);
  cairo_fill(*s);
}

void PDF_TYP::Pause(float x, float y, int n) {
  const char* name = n == 1   ? "daten/Pause24black.png"
                     : n == 2 ? "daten/Pause12black.png"
                              : "daten/Pause6black.png";
  Bild(x, y + 6, 0.14, 0.14, name);
}

void PDF_TYP::Schluessel(float x, float y) { Bild(x - 13, y - 44, 0.14, 0.14, "daten/schlusselblack.png"); }

void PDF_TYP::MalKlammer(float x, float y) { Bild(x - 2, y + 1, 0.1, 0.12, "daten/KlammerBlack.png"); }

// A vertical line of width w, reaching l down from y.
void PDF_TYP::TaktStriche(float x, float y, float w, float l) {
  Stift s;
  cairo_translate(*s, x, y);
  Linie(*s, w, 0, 0, 0, l);
}

// A horizontal bar 15 long and 4.5 thick, centred on y.
void PDF_TYP::PauseBlock(float x, float y) {
  Stift s;
  cairo_translate(*s, x, y);
  Linie(*s, 4.5, 0, 0, 15, 0);
}

void PDF_TYP::CStrich(float x, float y) {
  Stift s;
  cairo_translate(*s, x, y);
  Linie(*s, 0.7, 0, 0, 18, 0);
}

void PDF_TYP::EinPunkt(float x, float y, float r) {
  Stift s;
  cairo_translate(*s, x, y);
  cairo_scale(*s, r, r);
  cairo_arc(*s, 0, 0, 1, 0, Rad(360));
  cairo_fill(*s);
}

// Two arcs with y pointing down. The first is the lower arc of radius b/3 (50 to 130 degrees),
// centred b/4 right of x and 15 above y. The second is a wider arc, 1.5 times that, shifted up and
// traced back; filling between them gives a crescent. For b = 30: radius 10, centre at x + 7.5.
void PDF_TYP::CairoHalteBogen(float x, float y, float b) {
  if (!(b > 0)) return;  // a tie of no width has no shape (and cannot be scaled to)
  Stift s;
  cairo_translate(*s, x + b / 4, y - 15);
  cairo_scale(*s, b / 3, b / 3);
  cairo_arc(*s, 0, 0, 1, Rad(50), Rad(130));
  cairo_scale(*s, 1.5, 1.5);
  cairo_translate(*s, 0, -0.4);
  cairo_arc_negative(*s, 0, 0, 1, Rad(115), Rad(65));
  cairo_fill(*s);
}

// The bracket is b/2 wide, 8 above y, with 5-unit ends hanging down. The "3" sits at b/4 - 3, 3
// above it, in size 10. The Stift restore also drops that font.
void PDF_TYP::Triole(float x, float y, float b) {
  Stift s;
  cairo_translate(*s, x, y - 8);
  cairo_set_line_width(*s, 0.7);
  cairo_move_to(*s, 0, 5);
  cairo_line_to(*s, 0, 0);
  cairo_line_to(*s, b / 2, 0);
  cairo_line_to(*s, b / 2, 5);
  cairo_stroke(*s);
  cairo_translate(*s, b / 4 - 3, -3);
  PdfSchrift(*s, 10);
  cairo_move_to(*s, 0, 0);
  cairo_show_text(*s, "3");
}
