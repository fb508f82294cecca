// SPDX-License-Identifier: GPL-3.0-or-later
// helppics: draws the pictures of the help pages (the hit markers under a bar, the
// adjustment run, the tap keys). They carry no words, so one set serves every language.
//
// Rerun after changing a picture (from the repository root):
//   cmake -S . -B build/tools -DTAPPWERK_TOOLS=ON -DTAPPWERK_GUI=OFF -DTAPPWERK_TESTS=OFF
//         -DTAPPWERK_BENCH=OFF   (one command)
//   cmake --build build/tools --target helppics_run
// then look at data/html/Hilfe*.png and commit them. The output is the same on every run.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double kLine = 7;  // distance of two stave lines

struct Rgb {
  double r, g, b;
};

// The marker colours of the practice screen, by rating 0 (exact) to 6 (wrong), 7 forgotten.
constexpr Rgb kRating[] = {{0, 255, 0},   {80, 255, 0}, {165, 255, 0}, {255, 255, 0},
                           {255, 160, 0}, {255, 80, 0}, {255, 0, 0},   {255, 100, 100}};

void Colour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255, c.g / 255, c.b / 255); }

void Paper(cairo_t* cr, int w, int h) {
  cairo_set_source_rgb(cr, 232 / 255.0, 232 / 255.0, 232 / 255.0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, 4, 4, w - 8, h - 8);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.75, 0.76, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Five lines from x0 to x1 with their top line at y, closed by bar lines.
void Stave(cairo_t* cr, double x0, double x1, double y, Rgb colour = {20, 20, 20}) {
  Colour(cr, colour);
  cairo_set_line_width(cr, 1);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, x0, y + i * kLine + 0.5);
    cairo_line_to(cr, x1, y + i * kLine + 0.5);
  }
  cairo_move_to(cr, x0 + 0.5, y);
  cairo_line_to(cr, x0 + 0.5, y + 4 * kLine + 1);
  cairo_move_to(cr, x1 - 0.5, y);
  cairo_line_to(cr, x1 - 0.5, y + 4 * kLine + 1);
  cairo_stroke(cr);
}

// A filled note head in the third space with an upward stem; returns the stem's top.
double Note(cairo_t* cr, double x, double stave_top) {
  const double cy = stave_top + 2.5 * kLine;
  cairo_set_source_rgb(cr, 0.08, 0.08, 0.08);
  cairo_save(cr);
  cairo_translate(cr, x, cy);
  cairo_rotate(cr, -0.35);
  cairo_scale(cr, 1.35, 0.95);
  cairo_arc(cr, 0, 0, kLine / 2 + 0.6, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  const double stem_x = x + kLine * 0.62;
  const double top = cy - 3.4 * kLine;
  cairo_set_line_width(cr, 1.3);
  cairo_move_to(cr, stem_x, cy - 1);
  cairo_line_to(cr, stem_x, top);
  cairo_stroke(cr);
  return top;
}

void Beam(cairo_t* cr, double x0, double x1, double top) {
  cairo_set_source_rgb(cr, 0.08, 0.08, 0.08);
  cairo_rectangle(cr, x0 + kLine * 0.62 - 0.6, top, x1 - x0 + 1.2, 4);
  cairo_fill(cr);
}

void Dot(cairo_t* cr, double x, double y, int rating) {
  Colour(cr, kRating[rating]);
  cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.35, 0.35, 0.35);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void Cross(cairo_t* cr, double x, double y) {
  Colour(cr, kRating[7]);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x - 5, y - 5);
  cairo_line_to(cr, x + 5, y + 5);
  cairo_move_to(cr, x - 5, y + 5);
  cairo_line_to(cr, x + 5, y - 5);
  cairo_stroke(cr);
}

bool Save(cairo_surface_t* surface, const std::string& folder, const char* name) {
  const std::string path = folder + "/" + name;
  if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "helppics: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

// A 4/4 bar (quarter, quarter, two eighths, quarter) with three passes of markers under it:
// clean, a little off, and one with a forgotten note and a doubled tap.
bool Markers(const std::string& folder) {
  const int w = 480, h = 170;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  Paper(cr, w, h);
  const double top = 34, x0 = 30, x1 = 450;
  // The cursor track above the bar, as on the practice screen.
  cairo_set_source_rgb(cr, 232 / 255.0, 232 / 255.0, 232 / 255.0);
  cairo_rectangle(cr, x0, top - 20, x1 - x0, 5);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 111 / 255.0, 111 / 255.0, 111 / 255.0);
  cairo_arc(cr, 210, top - 17.5, 3, 0, 2 * M_PI);
  cairo_fill(cr);
  Stave(cr, x0, x1, top);
  const double notes[] = {70, 160, 250, 300, 390};  // x of the five notes
  for (double x : notes) Note(cr, x, top);
  Beam(cr, notes[2], notes[3], top + 2.5 * kLine - 3.4 * kLine);
  struct Mark {
    double dx;
    int rating;  // 7 = forgotten
  };
  const Mark rows[3][6] = {
      {{0, 0}, {1, 0}, {-1, 0}, {0, 0}, {1, 1}, {0, -1}},
      {{4, 1}, {13, 3}, {-2, 0}, {-10, 4}, {6, 2}, {0, -1}},
      {{-3, 0}, {0, 7}, {2, 1}, {1, 0}, {-18, 5}, {16, 6}},
  };
  const double row_y = top + 4 * kLine + 30;
  for (int r = 0; r < 3; ++r) {
    for (int i = 0; i < 6; ++i) {
      const Mark m = rows[r][i];
      if (m.rating < 0) continue;
      const double x = (i < 5 ? notes[i] : notes[4]) + m.dx, y = row_y + r * 18;
      if (m.rating == 7) {
        Cross(cr, x, y);
      } else {
        Dot(cr, x, y, m.rating);
      }
    }
  }
  cairo_destroy(cr);
  const bool ok = Save(s, folder, "HilfeMarker.png");
  cairo_surface_destroy(s);
  return ok;
}

// The adjustment run before and after: thin red tap lines late behind the notes, then on them.
bool Adjustment(const std::string& folder) {
  const int w = 480, h = 132;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  Paper(cr, w, h);
  const double top = 34;
  auto half = [&](double x0, double late) {
    const double x1 = x0 + 190;
    Stave(cr, x0, x1, top);
    for (int i = 0; i < 4; ++i) {
      const double x = x0 + 28 + i * 44;
      Note(cr, x, top);
      cairo_set_source_rgb(cr, 1, 0, 0);
      for (int r = 0; r < 3; ++r) {
        const double jitter = ((i * 7 + r * 3) % 5) - 2;
        cairo_rectangle(cr, x + late + jitter - 1, top + 4 * kLine + 14 + r * 14, 2, 10);
      }
      cairo_fill(cr);
    }
  };
  half(20, 14);
  half(270, 0);
  // An arrow from the late picture to the corrected one.
  cairo_set_source_rgb(cr, 0.37, 0.4, 0.46);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 220, 60);
  cairo_line_to(cr, 258, 60);
  cairo_stroke(cr);
  cairo_move_to(cr, 264, 60);
  cairo_line_to(cr, 252, 52);
  cairo_line_to(cr, 252, 68);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  const bool ok = Save(s, folder, "HilfeJustierung.png");
  cairo_surface_destroy(s);
  return ok;
}

// The digit keys: 1-5 tap the lower stave, 7-9 the upper one; small two-stave signs above
// each group show which stave is meant.
bool Keys(const std::string& folder) {
  const int w = 480, h = 144;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  Paper(cr, w, h);
  const Rgb lower = {70, 120, 200}, upper = {60, 170, 80}, plain = {150, 150, 150};
  const char* labels = "1234567890";
  const double key = 40, gap = 6, left = (w - 10 * key - 9 * gap) / 2, y = 90;
  for (int i = 0; i < 10; ++i) {
    const Rgb c = i < 5 ? lower : (i >= 6 && i <= 8) ? upper : plain;
    const double x = left + i * (key + gap);
    cairo_set_source_rgb(cr, 0.96, 0.96, 0.96);
    cairo_rectangle(cr, x, y, key, key);
    cairo_fill_preserve(cr);
    Colour(cr, c);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20);
    const char text[2] = {labels[i], 0};
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    cairo_move_to(cr, x + (key - ext.width) / 2 - ext.x_bearing, y + (key - ext.height) / 2 - ext.y_bearing);
    cairo_show_text(cr, text);
  }
  // Two staves over each group; the one the group plays is drawn in the group's colour.
  auto sign = [&](int first, int last, bool lower_stave) {
    const double x0 = left + first * (key + gap) + 6, x1 = left + last * (key + gap) + key - 6;
    Stave(cr, x0, x1, 14, lower_stave ? plain : upper);
    Stave(cr, x0, x1, 14 + 4 * kLine + 10, lower_stave ? lower : plain);
  };
  sign(0, 4, true);
  sign(6, 8, false);
  cairo_destroy(cr);
  const bool ok = Save(s, folder, "HilfeTasten.png");
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: helppics DATA_HTML_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  return Markers(folder) && Adjustment(folder) && Keys(folder) ? 0 : 1;
}
