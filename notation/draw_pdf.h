// SPDX-License-Identifier: GPL-3.0-or-later
// Handing the laid-out bar to the score: whoever draws the score takes the staff lines, the
// picture elements and the advance to the next bar through this interface.
#pragma once

#include <string>

class PdfEmpfaenger {
 public:
  virtual ~PdfEmpfaenger() = default;
  // The staff lines of a bar: x1 and y -1 for "a new bar at the current place", x2 the end
  // bar line's x in screen pixels, the number of systems.
  virtual void NotenZeilen(float x1, float y, float x2, int systeme) = 0;
  // One picture element in screen pixels; text elements come as kind 1105.
  virtual void Male(float x, float y, int typ, float b, float h, const std::string& t, int halteBogen) = 0;
  // The bar is done; w is its end in screen pixels.
  virtual void SetZeile(int w, int zweiter) = 0;
};

// The score that BildElement::DrawPDF hands the bar to; nullptr when there is none.
void SetzePdfEmpfaenger(PdfEmpfaenger* empfaenger);
PdfEmpfaenger* AktuellerPdfEmpfaenger();
