// SPDX-License-Identifier: GPL-3.0-or-later
// The score's texts (time signatures, counting, bar names): collected while a page is
// drawn and written on top of it when the page ends, always in black.
#include <string>

#include "platform/canvas.h"
#include "platform/canvas_font.h"
#include "score/pdf_intern.h"
#include "score/pdf_typ.h"

namespace {

constexpr double kGroesse = 25;  // font size of a text of scale 1
constexpr float kGrundlinie = 24;

}  // namespace

void PdfSchrift(cairo_t* cr, double groesse) {
  // The shipped Liberation Sans stands in for "arial": the same face on every machine,
  // embedded in the PDF. Should it be missing, cairo's own choice for the name serves.
  static const platform::Font arial = platform::LoadFont("data:/arial.ttf", kGroesse);
  if (arial) {
    cairo_set_font_face(cr, arial.Face());
  } else {
    cairo_select_font_face(cr, "arial", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  }
  cairo_set_font_size(cr, groesse);
}

float PdfGrundlinie(float scale) { return kGrundlinie * scale; }

void PDF_TYP::AddWorkAroundText(float x, float y, const std::string& t, float b, float h) {
  WorkAroundListe.push_back({x, y, t, b, h});
}

void PDF_TYP::WorkAroundTextStart() {
  cairo_set_source_rgb(PdfKontext, 0, 0, 0);
  PdfSchrift(PdfKontext, kGroesse);
}

void PDF_TYP::WorkAroundTextOut(float x, float y, const std::string& t, float b, float h) {
  (void)h;  // paper shows every text in black
  cairo_t* cr = PdfKontext;
  cairo_set_font_size(cr, kGroesse * b);
  cairo_translate(cr, x, y);
  cairo_move_to(cr, 0, PdfGrundlinie(b));
  cairo_show_text(cr, platform::ValidUtf8(t).c_str());
  cairo_move_to(cr, 0, -PdfGrundlinie(b));
  cairo_translate(cr, -x, -y);
}

void PDF_TYP::DoWorkAroundListe() {
  if (!PdfKontext) return;
  cairo_save(PdfKontext);
  WorkAroundTextStart();
  for (const WorkAroundType& w : WorkAroundListe) WorkAroundTextOut(w.X, w.Y, w.T, w.b, w.h);
  cairo_restore(PdfKontext);
  WorkAroundListe.clear();
}

void PDF_TYP::WorkAroundTextFinish() { DoWorkAroundListe(); }
