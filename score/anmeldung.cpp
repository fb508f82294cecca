// SPDX-License-Identifier: GPL-3.0-or-later
// The score's part in the modules below it, installed at program start: it receives the
// bars that BildElement::DrawPDF hands over and ends a running export when a bar search
// starts. (The timer tick's step is installed by each export as it starts.)
#include <string>

#include "bars/such_hooks.h"
#include "notation/draw_pdf.h"
#include "score/pdf_export.h"
#include "score/pdf_typ.h"

namespace {

class Partitur : public PdfEmpfaenger {
 public:
  void NotenZeilen(float x1, float y, float x2, int systeme) override {
    PDF_TYP::NotenZeilen(x1, y, x2, systeme);
  }
  void Male(float x, float y, int typ, float b, float h, const std::string& t, int halteBogen) override {
    PDF_TYP::Male(x, y, typ, b, h, t, halteBogen);
  }
  void SetZeile(int w, int zweiter) override {
    (void)zweiter;
    PDF_TYP::SetZeile(w);
  }
};

Partitur partitur;

const bool kAngemeldet = [] {
  SetzePdfEmpfaenger(&partitur);
  SuchHaken.SucheBeginnt = &PdfSucheBeginnt;
  return true;
}();

}  // namespace
