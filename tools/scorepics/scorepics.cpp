// SPDX-License-Identifier: GPL-3.0-or-later
// scorepics: draws the pictures the PDF score paints with cairo (eighth and sixteenth
// flags, the three rests, the treble clef and the brace) as black shapes on a transparent
// ground, at a resolution fit for print.
//
// The score places each picture with a fixed offset and scale from its element's point
// (page units: half a screen pixel of a bar at drawing scale 10). The shapes are those of
// the note pictures (tools/notepics), mapped from the screen picture through that
// placement, so a bar looks the same on paper as in the window.
//
// Rerun after changing a shape (from the repository root):
//   cmake -S . -B build/tools -DTAPPWERK_TOOLS=ON -DTAPPWERK_GUI=OFF -DTAPPWERK_TESTS=OFF
//         -DTAPPWERK_BENCH=OFF   (one line)
//   cmake --build build/tools --target scorepics
//   build/tools/tools/scorepics/scorepics data/daten
// (or `cmake --build build/tools --target scorepics_run`), look at the pictures (and at a
// score: `tappwerk pdf LESSON OUT.pdf`, then `pdftoppm -png OUT.pdf page`) and commit the
// PNGs in data/daten/. The output is the same on every run.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pictures.h"

namespace {

// Where the score paints a picture: offset from the element's point in page units, and
// the scale from picture pixels to page units.
struct Platz {
  double dx, dy, sx, sy;
};

struct ScorePicture {
  std::string file;
  Platz platz;
  // Draws in page units relative to the element's point.
  std::function<void(cairo_t*)> draw;
};

const notepics::Picture& Finde(const std::vector<notepics::Picture>& liste, const std::string& file) {
  for (const notepics::Picture& p : liste) {
    if (p.file == file) return p;
  }
  std::fprintf(stderr, "scorepics: no note picture %s\n", file.c_str());
  std::exit(1);
}

// A screen picture, drawn the way the window places it at (0, 0): its handle there, at the
// window's scale for it; page units are half the screen's pixels. `senken` moves it down
// (page units) where the score's offset would cut its top.
std::function<void(cairo_t*)> WieAmSchirm(const notepics::Picture& p, double sx, double sy,
                                          double senken = 0) {
  return [p, sx, sy, senken](cairo_t* cr) {
    cairo_translate(cr, 0, senken);
    cairo_scale(cr, 0.5 * sx, 0.5 * sy);
    cairo_translate(cr, -p.handleX, -p.handleY);
    p.draw(cr);
  };
}

// The flags of the score hang from its own stem: a line of width 1 at x 5.65 whose top is
// 35 units above the head's centre (the element's point).
void Fahnen(cairo_t* cr, int anzahl) {
  cairo_scale(cr, 0.5, 0.5);  // the flag shapes are made in screen pixels
  const double rechts = 2 * 6.15, oben = -2 * 35.0;
  if (anzahl == 1) {
    notepics::AddFlag(cr, rechts, oben, 18.5, 54, 22);
  } else {
    notepics::AddFlag(cr, rechts, oben, 19.0, 36, 16);
    notepics::AddFlag(cr, rechts, oben + 15, 20.0, 44, 18);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

// Size of the picture that holds everything the drawing paints right of and below the
// picture's origin.
void Groesse(const ScorePicture& p, int* w, int* h) {
  cairo_surface_t* probe = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* cr = cairo_create(probe);
  cairo_scale(cr, 1 / p.platz.sx, 1 / p.platz.sy);
  cairo_translate(cr, -p.platz.dx, -p.platz.dy);
  p.draw(cr);
  cairo_destroy(cr);
  double x, y, bw, bh;
  cairo_recording_surface_ink_extents(probe, &x, &y, &bw, &bh);
  cairo_surface_destroy(probe);
  if (x < -0.5 || y < -0.5) {
    std::fprintf(stderr, "scorepics: %s reaches %.1f, %.1f left of or above its origin\n", p.file.c_str(), x,
                 y);
  }
  *w = static_cast<int>(std::ceil(x + bw)) + 2;
  *h = static_cast<int>(std::ceil(y + bh)) + 2;
}

bool Schreibe(const ScorePicture& p, const std::filesystem::path& ordner) {
  int w = 0, h = 0;
  Groesse(p, &w, &h);
  cairo_surface_t* bild = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(bild);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_scale(cr, 1 / p.platz.sx, 1 / p.platz.sy);
  cairo_translate(cr, -p.platz.dx, -p.platz.dy);
  p.draw(cr);
  cairo_destroy(cr);
  const std::string pfad = (ordner / p.file).string();
  const bool ok = cairo_surface_write_to_png(bild, pfad.c_str()) == CAIRO_STATUS_SUCCESS;
  if (!ok) std::fprintf(stderr, "scorepics: cannot write %s\n", pfad.c_str());
  cairo_surface_destroy(bild);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: scorepics OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path ordner = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(ordner, ec);

  const auto pausen = notepics::RestPictures();
  const auto zeichen = notepics::ClefPictures();
  // The offsets and scales are those the score paints the pictures with.
  const Platz pause{0, 6, 0.14, 0.14};
  const std::vector<ScorePicture> bilder = {
      {"fahne12black.png", {6, -35, 0.15, 0.15}, [](cairo_t* cr) { Fahnen(cr, 1); }},
      {"fahne6black.png", {6, -35, 0.15, 0.15}, [](cairo_t* cr) { Fahnen(cr, 2); }},
      // The quarter rest begins higher than the score's offset reaches: it sits a little
      // lower on paper.
      {"Pause24black.png", pause, WieAmSchirm(Finde(pausen, "Pause24.png"), 1, 1, 3.5)},
      {"Pause12black.png", pause, WieAmSchirm(Finde(pausen, "Pause12.png"), 1, 1)},
      {"Pause6black.png", pause, WieAmSchirm(Finde(pausen, "Pause6.png"), 1, 1, 0.4)},
      {"schlusselblack.png", {-13, -44, 0.14, 0.14}, WieAmSchirm(Finde(zeichen, "Schlussel.png"), 1, 1, 0.3)},
      // The window squeezes the brace to 0.6 x 0.875.
      {"KlammerBlack.png",
       {-2, 1, 0.1, 0.12},
       WieAmSchirm(Finde(zeichen, "KlammerWhite.png"), 0.6, 0.875, 0.9)},
  };
  int fehler = 0;
  for (const ScorePicture& p : bilder) {
    if (!Schreibe(p, ordner)) ++fehler;
  }
  return fehler == 0 ? 0 : 1;
}
