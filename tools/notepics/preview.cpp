// SPDX-License-Identifier: GPL-3.0-or-later
// Preview sheets: every picture enlarged pixel for pixel on a dark ground, and a mock bar
// (two staves, clefs, notes, beams, rests) painted the way the program paints a bar.
#include "preview.h"

#include <cmath>
#include <filesystem>
#include <vector>

namespace notepics {

namespace {

// A tiny stand-in for the program's canvas: colour, scale, pictures with handles.
struct Painter {
  // The context is borrowed: MockBar creates it and destroys it after drawing. The colour starts
  // at 1/255 per channel with full opacity, and alpha `a` applies to every later draw.
  cairo_t* cr;
  double r = 1 / 255.0, g = 1 / 255.0, b = 1 / 255.0, a = 1;
  // These scale the width and height in Rect, and the whole picture in Image; callers set them
  // before a scaled draw and put them back to 1 afterwards.
  double sx = 1, sy = 1;

  // Only the colour changes; alpha `a` stays as it was.
  void Color(int R, int G, int B) { r = R / 255.0, g = G / 255.0, b = B / 255.0; }
  // Only the size is scaled; the corner (x, y) is used unscaled.
  void Rect(double x, double y, double w, double h) {
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_rectangle(cr, x, y, w * sx, h * sy);
    cairo_fill(cr);
  }
  // The unit circle is stretched to w by h inside save/restore. The path keeps that shape, so the
  // fill after the restore gives an ellipse filling the box at (x, y).
  void Oval(double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  // The half-pixel shift puts a 1-pixel line on pixel centres so it covers whole pixels; square
  // caps extend each end by half a pixel. sx and sy are not used.
  void Line(double x1, double y1, double x2, double y2) {
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr);
  }
  // The picture's handle lands on (x, y), and scaling happens around that point. The clip keeps
  // the PAD extend from smearing edge pixels past the picture. Tinted pictures are a mask painted
  // in the current colour; the others paint their own colours at alpha `a`.
  void Image(const Rendered& p, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -p.handleX, -p.handleY);
    cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(p.surface),
                    cairo_image_surface_get_height(p.surface));
    cairo_clip(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(p.surface);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    if (p.tinted) {
      cairo_set_source_rgba(cr, r, g, b, a);
      cairo_mask(cr, pattern);
    } else {
      cairo_set_source(cr, pattern);
      cairo_paint_with_alpha(cr, a);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
  }
  // y is the top of the text, because the font ascent is added before the baseline is set.
  void Text(const char* text, double x, double y, double scale) {
    cairo_save(cr);
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_select_font_face(cr, "Liberation Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 52 * scale);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_move_to(cr, x, y + fe.ascent);
    cairo_show_text(cr, text);
    cairo_restore(cr);
  }
};

// M is the drawing scale, and f rescales pictures made at scale 10. For M = 4: f = 0.4, breite =
// 420, hoehe = 180, and the surface is 540 by 250.
void MockBar(const std::map<std::string, Rendered>& pics, double M, const std::string& path) {
  const double f = M / 10;
  const int randLinks = 60, randOben = 30;
  const int breite = static_cast<int>(105 * M), hoehe = static_cast<int>(45 * M);
  const int systemOben = static_cast<int>(5 * M), kopf = static_cast<int>(16 * M);
  const int W = randLinks + breite + 60, H = randOben + hoehe + 40;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  cairo_t* cr = cairo_create(s);
  Painter p{cr};
  // at() throws std::out_of_range when a picture name is absent.
  auto pic = [&](const char* name) -> const Rendered& { return pics.at(name); };

  cairo_set_source_rgb(cr, 232 / 255.0, 232 / 255.0, 232 / 255.0);
  cairo_paint(cr);
  p.Color(255, 255, 255);
  // The top and bottom edge pieces are stretched along the bar by 1.11·M and vertically by M/10.
  p.sx = 1.11 * M, p.sy = M / 10;
  p.Image(pic("UntereKante.png"), randLinks, randOben + hoehe - 1);
  p.Image(pic("ObereKante.png"), randLinks, randOben - 3);
  p.sx = M == 10 ? 1 : M / 10, p.sy = M == 10 ? 1 : M / 9.99;
  p.Image(pic("RechteKante.png"), randLinks + breite, randOben - 3);
  p.Image(pic("LinkeKante.png"), randLinks, randOben + hoehe);
  p.sx = p.sy = 1;
  // The paper is painted after the edge pieces, over their inner parts, and is 5 pixels wider than
  // the bar.
  p.Rect(randLinks, randOben, breite + 5, hoehe);

  const double x0 = randLinks + kopf, xe = x0 + 84 * M, top = randOben + systemOben;
  p.Color(1, 1, 1);
  // Two staves of five lines, 2·M apart, with the staves 20·M apart.
  for (int sys = 0; sys < 2; ++sys)
    for (int i = 0; i < 5; ++i)
      p.Rect(x0 - 12 * M, top + 2 * i * M + sys * 20 * M, static_cast<int>(xe - randLinks), 1);

  // Frame: bar lines, brace, repeat sign, clefs, "8", time signature.
  p.Rect(static_cast<int>(x0 - 12 * M), top, M / 5, 28 * M);
  // The brace is squeezed to 0.6 by 0.875 of its picture, then scaled by f.
  p.sx = 0.6 * f, p.sy = 0.875 * f;
  p.Image(pic("KlammerWhite.png"), static_cast<int>(x0 - 12 * M) - 2 * M, top);
  p.sx = p.sy = 1;
  // The closing bar line is drawn thin and then thick. Below, for each staff, two dots sit in the
  // spaces 2.5·M and 4.5·M down, making the repeat sign.
  const int x1 = static_cast<int>(xe + 3 * M);
  p.Rect(x1, top, M / 5, 28 * M);
  p.Rect(static_cast<int>(x1 + M / 2), top, 2 * M / 3, 28 * M);
  for (int sys = 0; sys < 2; ++sys) {
    const double X = static_cast<int>(x1 - 2 * M), Y = static_cast<int>(top + 20 * sys * M);
    p.Oval(X, Y + 4.5 * M, M, M);
    p.Oval(X, Y + 2.5 * M, M, M);
  }
  for (int sys = 0; sys < 2; ++sys) {
    const double ys = sys * 20 * M + top;
    p.sx = p.sy = f;
    p.Image(pic("Schlussel.png"), static_cast<int>(x0 - 9 * M), static_cast<int>(ys + 6 * M));
    // The small "8" is drawn only above the upper staff's clef.
    if (sys == 0)
      p.Text("8", static_cast<int>(x0 - 9 * M) - 0.1 * M, static_cast<int>(ys + 6 * M) - 10.5 * M, 0.4 * f);
    p.Text("4", static_cast<int>(x0 - 6 * M), static_cast<int>(ys - M), f);
    p.Text("4", static_cast<int>(x0 - 6 * M), static_cast<int>(ys + 3 * M), f);
    p.sx = p.sy = 1;
  }

  // Notes of the upper staff: h is the half-line step (0 top line, 8 bottom line).
  auto Y = [&](int h, int sys) { return top + (h + 20 * sys) * M; };
  // X is the running cursor that note() and dot() read; each placement is followed by a step to
  // the right.
  double X = x0;
  auto note = [&](const char* name, int h, int sys) {
    p.sx = p.sy = f;
    p.Image(pic(name), static_cast<int>(X), static_cast<int>(Y(h, sys)));
    p.sx = p.sy = 1;
    if (h == 10) p.Rect(static_cast<int>(X - 1.75 * M), static_cast<int>(Y(h, sys)), 4 * M, 1);
  };
  auto dot = [&](int h, int sys) { p.Oval(X + 2.5 * M, Y(h, sys) - 0.375 * M, 0.75 * M, 0.75 * M); };
  note("Note24.png", 6, 0);
  X += 7 * M;
  note("Note48.png", 10, 0);
  X += 7 * M;
  note("Note24.png", 4, 0);
  dot(4, 0);
  X += 8 * M;
  note("Note12.png", 5, 0);
  X += 7 * M;
  note("Note6.png", 7, 0);
  X += 7 * M;
  // Four beamed sixteenths E G B D (stems, main beam, second beam).
  const int hs[4] = {8, 6, 4, 2};
  std::vector<double> xs;
  for (int k = 0; k < 4; ++k) {
    xs.push_back(X);
    note("Note0.png", hs[k], 0);
    X += 4.5 * M;
  }
  // This is the beam slope in pixels per pixel, kept no steeper than -0.4. At M = 10: the heads
  // are 60 pixels apart in height over 135 across, giving -0.444, which is held at -0.4.
  const double m = std::max(-0.4, (Y(hs[3], 0) - Y(hs[0], 0)) / (xs[3] - xs[0]));
  const double by = Y(hs[0], 0) - 7 * M, bx0 = xs[0] + 1.2 * M, bx1 = xs[3] + 1.2 * M;
  const double byEnd = by + (xs[3] - xs[0]) * m;
  for (int k = 0; k < 4; ++k) {
    const double yk = Y(hs[k], 0);
    // The height is beam y minus head y. It is negative, so the stem rectangle reaches upward from
    // the head to the beam.
    p.Rect(xs[k] + 1.2 * M, yk, M / 4, (by + (xs[k] - xs[0]) * m) - yk);
  }
  // Lines with rising alpha (0 to 0.8) at half-pixel steps grade the upper and lower edges of both
  // beams.
  for (int i = 0; i <= 4; ++i) {
    p.a = i / 5.0;
    p.Line(bx0, by + 0.5 * i - 3, bx1, byEnd + 0.5 * i - 3);
    p.Line(bx0, by - 0.5 * i + 1 + 0.7 * M, bx1, byEnd - 0.5 * i + 1 + 0.7 * M);
    p.Line(bx0, by + 0.5 * i - 2 + 1.25 * M, bx1, byEnd + 0.5 * i - 2 + 1.25 * M);
    p.Line(bx0, by - 0.5 * i + 1.95 * M, bx1, byEnd - 0.5 * i + 1.95 * M);
  }
  p.a = 1;
  // The solid parts are filled with 1-pixel lines every half pixel. The main beam is 0.7·M thick;
  // the second beam is 1.25·M lower and one pixel longer on the right.
  for (double d = 0; d <= 0.7 * M; d += 0.5) p.Line(bx0, by + d - 1, bx1, byEnd + d - 1);
  for (double d = 1; d <= 0.7 * M - 1; d += 0.5)
    p.Line(bx0, by + d - 1 + 1.25 * M, bx1 + 1, byEnd + d - 1 + 1.25 * M);
  X += 2 * M;
  note("Note96.png", 7, 0);
  X += 10 * M;
  note("Note96.png", 10, 0);

  // Rests and a few notes in the lower staff.
  X = x0;
  const double ys = top + 20 * M;
  p.sx = p.sy = f;
  // The rests are placed at the offsets in the rest pictures' comments: the quarter rest at the
  // top line, the eighth rest 0.75·M above it, and the sixteenth rest 1.25·M below it.
  p.Image(pic("Pause24.png"), X, ys);
  X += 8 * M;
  p.Image(pic("Pause12.png"), X, static_cast<int>(ys - 0.75 * M));
  X += 8 * M;
  p.Image(pic("Pause6.png"), X, static_cast<int>(ys + 1.25 * M));
  X += 8 * M;
  p.sx = p.sy = 1;
  // The whole rest hangs below the second line, at 2·M. The half rest, next, sits on the middle
  // line, at 4·M.
  p.Rect(X, ys + 2 * M, 4 * M, M);  // whole rest
  X += 8 * M;
  p.Rect(X, ys + 3 * M, 4 * M, M);  // half rest
  X += 8 * M;
  note("Note12.png", 9, 1);
  X += 8 * M;
  note("Note6.png", 3, 1);
  X += 8 * M;
  note("Note48.png", 5, 1);
  X += 8 * M;
  note("Note24.png", 2, 1);
  X += 8 * M;
  note("Note96.png", 4, 1);

  // The context is destroyed before the surface is written and freed.
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

// Every picture at 4 x, pixel for pixel, white on a dark ground (frame pieces as they are).
void Sheet(const std::map<std::string, Rendered>& pics, const std::string& path) {
  const int zoom = 4, gap = 12;
  int W = gap, H = 0;
  // The first pass only measures. Both passes skip names containing "Kante", so the summed width
  // matches the pictures that are drawn.
  for (const auto& [name, r] : pics) {
    if (name.find("Kante") != std::string::npos) continue;
    W += cairo_image_surface_get_width(r.surface) * zoom + gap;
    H = std::max(H, cairo_image_surface_get_height(r.surface) * zoom);
  }
  H += 2 * gap;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
  cairo_paint(cr);
  int x = gap;
  for (const auto& [name, r] : pics) {
    if (name.find("Kante") != std::string::npos) continue;
    const int w = cairo_image_surface_get_width(r.surface), h = cairo_image_surface_get_height(r.surface);
    cairo_save(cr);
    // The slightly lighter backing shows each picture's full rectangle, transparent parts
    // included.
    cairo_set_source_rgb(cr, 0.22, 0.23, 0.27);
    cairo_rectangle(cr, x, gap, w * zoom, h * zoom);
    cairo_fill(cr);
    cairo_translate(cr, x, gap);
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, r.surface, 0, 0);
    // The nearest filter shows each picture pixel as a sharp 4 by 4 block.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    // the handle
    cairo_set_source_rgb(cr, 1, 0.3, 0.2);
    // The handle is marked by a dot of radius 3 at the handle position multiplied by the zoom.
    cairo_arc(cr, x + r.handleX * zoom, gap + r.handleY * zoom, 3, 0, 2 * M_PI);
    cairo_fill(cr);
    x += w * zoom + gap;
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

}  // namespace

bool WritePreviews(const std::map<std::string, Rendered>& pictures, const std::string& folder) {
  std::error_code ec;
  // Any error from creating the folder lands in ec, which is not examined.
  std::filesystem::create_directories(folder, ec);
  Sheet(pictures, folder + "/sheet.png");
  MockBar(pictures, 10, folder + "/bar10.png");
  MockBar(pictures, 4, folder + "/bar4.png");
  return true;
}

}  // namespace notepics
