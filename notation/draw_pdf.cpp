// SPDX-License-Identifier: GPL-3.0-or-later
// BildElement::DrawPDF: the bar, element by element, to the score.
#include "notation/draw_pdf.h"

#include "bars/takt_zustand.h"
#include "notation/bild_element.h"
#include "notation/pos_typ.h"

namespace {

PdfEmpfaenger* empfaenger = nullptr;

// The score draws texts its own way and tells them apart by this kind.
constexpr int kPdfText = 1105;

}  // namespace

void SetzePdfEmpfaenger(PdfEmpfaenger* neu) { empfaenger = neu; }

PdfEmpfaenger* AktuellerPdfEmpfaenger() { return empfaenger; }

int BildElement::DrawPDF() {
  if (!empfaenger) return 0;
  const int laenge = FeldTaktLaenge() < 0 ? 0 : FeldTaktLaenge();
  const int ende = PosTyp::GetXPos(laenge);
  empfaenger->NotenZeilen(-1.0f, -1.0f, static_cast<float>(ende), ZweiSysteme + 1);
  for (const BildElement& e : BildListe) {
    empfaenger->Male(e.X, e.Y, e.Typ == Art::Text ? kPdfText : e.Typ, e.B, e.H, e.T, e.HalteBogen);
  }
  empfaenger->SetZeile(ende, -1);
  return 1;
}
