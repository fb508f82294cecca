// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing pieces the logo, the desktop icon and the button pictures share: a colour from
// 0..255 values, a rounded rectangle, a tilted note head and a beamed pair of eighths, all in
// cairo's current colour.
#pragma once

#include <cairo.h>

#include <cmath>

namespace zeichnen {

struct Rgb {
  double r, g, b;
};

inline void Farbe(cairo_t* cr, Rgb c, double a = 1) {
  cairo_set_source_rgba(cr, c.r / 255, c.g / 255, c.b / 255, a);
}

inline void RundesRechteck(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// A filled, slightly tilted note head centred at (x, y).
inline void Notenkopf(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -0.35);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
}

// Two eighths under one beam, heads at the bottom: x is the first head, unten its centre,
// hoehe the stem's length; stem and beam thickness are shares of it.
inline void Achtelpaar(cairo_t* cr, double x, double unten, double hoehe, double stielAnteil,
                       double balkenAnteil) {
  const double rx = hoehe * 0.16, ry = hoehe * 0.115, stiel = hoehe * stielAnteil;
  const double x1 = x, x2 = x + hoehe * 0.62;
  const double y1 = unten, y2 = unten - hoehe * 0.1;
  Notenkopf(cr, x1, y1, rx, ry);
  Notenkopf(cr, x2, y2, rx, ry);
  const double s1 = x1 + rx * 0.92 - stiel, s2 = x2 + rx * 0.92 - stiel;
  const double oben1 = y1 - hoehe, oben2 = y2 - hoehe;
  cairo_rectangle(cr, s1, oben1, stiel, y1 - oben1 - ry * 0.3);
  cairo_rectangle(cr, s2, oben2, stiel, y2 - oben2 - ry * 0.3);
  cairo_fill(cr);
  const double balken = hoehe * balkenAnteil;
  cairo_move_to(cr, s1, oben1);
  cairo_line_to(cr, s2 + stiel, oben2);
  cairo_line_to(cr, s2 + stiel, oben2 + balken);
  cairo_line_to(cr, s1, oben1 + balken);
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace zeichnen
