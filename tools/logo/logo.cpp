// SPDX-License-Identifier: GPL-3.0-or-later
// logo: draws "logo.png" (the program's name on its band with a beamed pair of eighths and a
// row of tap markers) and "metronom.png" (a pyramid metronome), the pictures at the top of
// the lesson, rating, help and about pages. Both are drawn at twice the size the pages
// show them (405 and 80 pixels wide), so they stay sharp on dense screens.
//
// Rerun after changing a picture (from the repository root):
//   cmake -S . -B build/tools -DTAPPWERK_TOOLS=ON -DTAPPWERK_GUI=OFF -DTAPPWERK_TESTS=OFF
//         -DTAPPWERK_BENCH=OFF   (one command)
//   cmake --build build/tools --target logo_run
// then look at data/pictures/logo.png and metronom.png and commit them. The font is
// Liberation Sans Bold (package fonts-liberation); the output is the same on every run.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/common/zeichnen.h"

namespace {

using zeichnen::Farbe;
using zeichnen::Rgb;
using zeichnen::RundesRechteck;

// The logo's pair of eighths: stems and beam as thick as there.
void Achtelpaar(cairo_t* cr, double x, double unten, double hoehe) {
  zeichnen::Achtelpaar(cr, x, unten, hoehe, 0.045, 0.15);
}

constexpr Rgb kBand{95, 101, 117};  // the colour of the pages' headings
constexpr Rgb kWeiss{255, 255, 255};
// The tap markers of the practice screen, exact to a little late.
constexpr Rgb kMarker[] = {{0, 255, 0}, {80, 255, 0}, {165, 255, 0}, {255, 255, 0}, {255, 160, 0}};

bool Schreibe(cairo_surface_t* s, const std::string& pfad) {
  if (cairo_surface_write_to_png(s, pfad.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "logo: cannot write %s\n", pfad.c_str());
    return false;
  }
  return true;
}

bool Logo(const std::string& ordner, FT_Face face) {
  const int w = 810, h = 140;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);

  // The band, a little lighter at the top.
  cairo_pattern_t* verlauf = cairo_pattern_create_linear(0, 8, 0, h - 8);
  cairo_pattern_add_color_stop_rgb(verlauf, 0, 118 / 255.0, 125 / 255.0, 143 / 255.0);
  cairo_pattern_add_color_stop_rgb(verlauf, 1, kBand.r / 255, kBand.g / 255, kBand.b / 255);
  RundesRechteck(cr, 6, 8, w - 12, h - 16, 22);
  cairo_set_source(cr, verlauf);
  cairo_fill(cr);
  cairo_pattern_destroy(verlauf);

  Farbe(cr, kWeiss);
  Achtelpaar(cr, 62, 100, 62);

  cairo_font_face_t* schrift = cairo_ft_font_face_create_for_ft_face(face, 0);
  cairo_set_font_face(cr, schrift);
  cairo_set_font_size(cr, 74);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "Tappwerk", &e);
  const double tx = 150, ty = 97;
  Farbe(cr, {40, 44, 54}, 0.45);  // a soft shadow
  cairo_move_to(cr, tx + 3, ty + 3);
  cairo_show_text(cr, "Tappwerk");
  Farbe(cr, kWeiss);
  cairo_move_to(cr, tx, ty);
  cairo_show_text(cr, "Tappwerk");

  // Tap markers on a thin line, as they appear under a practised bar.
  const double mx = tx + e.x_advance + 48, my = 70;
  Farbe(cr, kWeiss, 0.5);
  cairo_rectangle(cr, mx - 14, my - 1, 5 * 34 + 2, 2);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    Farbe(cr, kMarker[i]);
    cairo_arc(cr, mx + i * 34, my, 11, 0, 2 * M_PI);
    cairo_fill(cr);
  }

  cairo_destroy(cr);
  cairo_font_face_destroy(schrift);
  const bool ok = Schreibe(s, ordner + "/logo.png");
  cairo_surface_destroy(s);
  return ok;
}

bool Metronom(const std::string& ordner) {
  const int w = 160, h = 224;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  const double mitte = w / 2.0, fuss = 200, spitze = 14;

  // Body: a pyramid in warm wood, lit from the left.
  cairo_pattern_t* holz = cairo_pattern_create_linear(14, 0, w - 14, 0);
  cairo_pattern_add_color_stop_rgb(holz, 0, 0.72, 0.45, 0.24);
  cairo_pattern_add_color_stop_rgb(holz, 0.55, 0.58, 0.33, 0.16);
  cairo_pattern_add_color_stop_rgb(holz, 1, 0.40, 0.21, 0.09);
  cairo_move_to(cr, mitte - 14, spitze);
  cairo_line_to(cr, mitte + 14, spitze);
  cairo_line_to(cr, w - 18, fuss);
  cairo_line_to(cr, 18, fuss);
  cairo_close_path(cr);
  cairo_set_source(cr, holz);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.30, 0.15, 0.06);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_pattern_destroy(holz);

  // The open front with its scale.
  const double oben = 34, unten = 168;
  auto breite = [&](double y) { return 7 + (y - oben) * 0.3; };
  cairo_move_to(cr, mitte - breite(oben), oben);
  cairo_line_to(cr, mitte + breite(oben), oben);
  cairo_line_to(cr, mitte + breite(unten), unten);
  cairo_line_to(cr, mitte - breite(unten), unten);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.96, 0.92, 0.82);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.35, 0.22, 0.12);
  for (int i = 0; i < 11; ++i) {
    const double y = oben + 8 + i * 12;
    const double l = (i % 2 == 0) ? 7 : 4;
    cairo_rectangle(cr, mitte - l, y, 2 * l, 1.6);
  }
  cairo_fill(cr);

  // The pendulum, swung to the right, with its sliding weight.
  const double achse = 176, winkel = 0.32, laenge = 150;
  const double ex = mitte + std::sin(winkel) * laenge, ey = achse - std::cos(winkel) * laenge;
  cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, mitte, achse);
  cairo_line_to(cr, ex, ey);
  cairo_stroke(cr);
  const double g = 0.58;
  const double gx = mitte + std::sin(winkel) * laenge * g, gy = achse - std::cos(winkel) * laenge * g;
  cairo_save(cr);
  cairo_translate(cr, gx, gy);
  cairo_rotate(cr, winkel);
  RundesRechteck(cr, -11, -9, 22, 18, 4);
  cairo_restore(cr);
  cairo_pattern_t* metall = cairo_pattern_create_linear(gx - 11, 0, gx + 11, 0);
  cairo_pattern_add_color_stop_rgb(metall, 0, 0.92, 0.92, 0.95);
  cairo_pattern_add_color_stop_rgb(metall, 1, 0.55, 0.56, 0.62);
  cairo_set_source(cr, metall);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.25, 0.25, 0.28);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_pattern_destroy(metall);
  cairo_arc(cr, mitte, achse, 5, 0, 2 * M_PI);
  cairo_fill(cr);

  // The plinth.
  RundesRechteck(cr, 8, fuss - 2, w - 16, 20, 5);
  cairo_set_source_rgb(cr, 0.33, 0.17, 0.07);
  cairo_fill(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_rectangle(cr, 14, fuss + 1, w - 28, 3);
  cairo_fill(cr);

  cairo_destroy(cr);
  const bool ok = Schreibe(s, ordner + "/metronom.png");
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: logo <output folder>\n");
    return 2;
  }
  FT_Library ft;
  FT_Face face;
  if (FT_Init_FreeType(&ft) != 0 || FT_New_Face(ft, LOGO_FONT, 0, &face) != 0) {
    std::fprintf(stderr, "logo: cannot load the font %s\n", LOGO_FONT);
    return 1;
  }
  // The face stays loaded until the end: cairo may keep its fonts cached until then.
  return Logo(argv[1], face) && Metronom(argv[1]) ? 0 : 1;
}
