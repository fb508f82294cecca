// SPDX-License-Identifier: GPL-3.0-or-later
// The list of picture elements: adding, emptying, and finding the note under a click.
#include <cmath>

#include "notation/bild_element.h"

std::vector<BildElement> BildListe;

void BildElement::AddElement(int x, int y, int typ, int originalPos, float b, float h, const std::string& t,
                             int halteBogen) {
  BildElement e;
  e.X = static_cast<float>(x);
  e.Y = static_cast<float>(y);
  e.Typ = typ;
  e.B = b;
  e.H = h;
  e.T = t;
  e.HalteBogen = halteBogen;
  e.OriginalPos = originalPos;
  BildListe.push_back(std::move(e));
}

void BildElement::ResetListe() { BildListe.clear(); }

int BildElement::OriginalPosBei(int x) {
  // A fixed tolerance in pixels: the editor works at one scale.
  for (const BildElement& e : BildListe) {
    if (e.OriginalPos >= 0 && std::fabs(e.X - static_cast<float>(x)) < 5.0f) return e.OriginalPos;
  }
  return -1;
}
