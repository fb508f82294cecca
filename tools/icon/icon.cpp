// SPDX-License-Identifier: GPL-3.0-or-later
// icon: draws the desktop icon in the style of the logo (the band's slate blue, a white
// beamed pair of eighths and a row of tap markers) as PNGs of 48, 64, 128 and 256 pixels
// and as a scalable SVG, all from the same drawing.
//
// Rerun after changing the icon (from the repository root):
//   cmake -S . -B build/tools -DTAPPWERK_TOOLS=ON -DTAPPWERK_GUI=OFF -DTAPPWERK_TESTS=OFF
//         -DTAPPWERK_BENCH=OFF   (one command)
//   cmake --build build/tools --target icon_run
// then look at packaging/icons/ and commit the files. The output is the same on every run.
#include <cairo-svg.h>
#include <cairo.h>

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
  zeichnen::Achtelpaar(cr, x, unten, hoehe, 0.055, 0.17);
}

constexpr Rgb kOben{118, 125, 143};  // the logo's band, lighter at the top
constexpr Rgb kUnten{95, 101, 117};
// The tap markers of the practice screen, exact to a little late.
constexpr Rgb kMarker[] = {{0, 255, 0}, {165, 255, 0}, {255, 255, 0}, {255, 160, 0}};

// The icon on a 256 x 256 grid; callers scale it to their size.
void Zeichne(cairo_t* cr) {
  cairo_pattern_t* verlauf = cairo_pattern_create_linear(0, 16, 0, 240);
  cairo_pattern_add_color_stop_rgb(verlauf, 0, kOben.r / 255, kOben.g / 255, kOben.b / 255);
  cairo_pattern_add_color_stop_rgb(verlauf, 1, kUnten.r / 255, kUnten.g / 255, kUnten.b / 255);
  RundesRechteck(cr, 16, 16, 224, 224, 44);
  cairo_set_source(cr, verlauf);
  cairo_fill(cr);
  cairo_pattern_destroy(verlauf);

  Farbe(cr, {40, 44, 54}, 0.45);  // the logo's soft shadow under the notes
  Achtelpaar(cr, 90, 160, 112);
  cairo_save(cr);
  cairo_translate(cr, -5, -5);
  Farbe(cr, {255, 255, 255});
  Achtelpaar(cr, 90, 160, 112);
  cairo_restore(cr);

  // Tap markers on a thin line, as under a practised bar.
  const double my = 202, abstand = 40, x0 = 128 - 1.5 * abstand;
  Farbe(cr, {255, 255, 255}, 0.6);
  cairo_rectangle(cr, x0 - 24, my - 2.5, 3 * abstand + 48, 5);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    Farbe(cr, kMarker[i]);
    cairo_arc(cr, x0 + i * abstand, my, 13, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

bool Png(const std::string& ordner, int groesse) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, groesse, groesse);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, groesse / 256.0, groesse / 256.0);
  Zeichne(cr);
  cairo_destroy(cr);
  const std::string pfad = ordner + "/tappwerk-" + std::to_string(groesse) + ".png";
  const bool ok = cairo_surface_write_to_png(s, pfad.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (!ok) std::fprintf(stderr, "icon: cannot write %s\n", pfad.c_str());
  return ok;
}

bool Svg(const std::string& ordner) {
  const std::string pfad = ordner + "/tappwerk.svg";
  cairo_surface_t* s = cairo_svg_surface_create(pfad.c_str(), 256, 256);
  cairo_svg_surface_restrict_to_version(s, CAIRO_SVG_VERSION_1_1);
  cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(s);
  Zeichne(cr);
  cairo_destroy(cr);
  cairo_surface_finish(s);
  const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (!ok) std::fprintf(stderr, "icon: cannot write %s\n", pfad.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icon <output folder>\n");
    return 2;
  }
  bool ok = Svg(argv[1]);
  for (int groesse : {48, 64, 128, 256}) ok = Png(argv[1], groesse) && ok;
  return ok ? 0 : 1;
}
