// SPDX-License-Identifier: GPL-3.0-or-later
// Palette helpers and the Liberation text faces, loaded straight from the font files so
// that the pictures do not depend on what fontconfig happens to pick.
#include "ink.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <map>

#include "tools/common/zeichnen.h"

namespace buttonpics {

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The radius is clamped to half the shorter side so the corner arcs never overlap; for example, a
// 40 by 10 rectangle asked for radius 8 gets radius 5.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  zeichnen::RundesRechteck(cr, x, y, w, h, std::min(r, std::min(w, h) / 2));
}

// The fill comes first and keeps the path, so the stroke can reuse it and lies on top of the fill;
// the stroke then clears the path.
void FillOutline(cairo_t* cr, Rgb fill, double lineWidth, Rgb outline) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, outline);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Each face is cached after its first lookup, failures included as nullptr, so a missing file is
// reported only once. If FreeType fails to start, nothing is cached and a later call tries again.
cairo_font_face_t* FontFace(Face face) {
  static std::map<Face, cairo_font_face_t*> faces;
  static FT_Library library = nullptr;
  if (auto it = faces.find(face); it != faces.end()) return it->second;
  if (!library && FT_Init_FreeType(&library) != 0) return nullptr;
  const char* dir = "/usr/share/fonts/truetype/liberation/";
  // Any face other than the two serif ones loads the sans bold file.
  const char* file = face == Face::SerifBold         ? "LiberationSerif-Bold.ttf"
                     : face == Face::SerifBoldItalic ? "LiberationSerif-BoldItalic.ttf"
                                                     : "LiberationSans-Bold.ttf";
  FT_Face ft = nullptr;
  const std::string path = std::string(dir) + file;
  if (FT_New_Face(library, path.c_str(), 0, &ft) != 0) {
    std::fprintf(stderr, "buttonpics: cannot load %s (install fonts-liberation)\n", path.c_str());
    faces[face] = nullptr;
    return nullptr;
  }
  // The faces live as long as the program; cairo keeps its own reference.
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(ft, 0);
  faces[face] = cf;
  return cf;
}

bool CentredText(cairo_t* cr, Face face, const std::string& text, double cx, double cy, double height) {
  cairo_font_face_t* f = FontFace(face);
  if (!f) return false;
  cairo_save(cr);
  cairo_set_font_face(cr, f);
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting is turned off so that glyph extents scale in proportion to font size, which the
  // measurement below relies on.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The font size is scaled from the ink height measured at size 100. For example, ink 72 px high
  // at size 100 with `height` 14 gives size 100·14/72 ≈ 19.4.
  const double size = 100 * height / e.height;
  cairo_set_font_size(cr, size);
  cairo_text_extents(cr, text.c_str(), &e);
  // The bearings shift the origin so that the middle of the ink box, not the text origin, lands on
  // (cx, cy).
  cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);  // the path survives cairo_restore
  return true;
}

}  // namespace buttonpics
