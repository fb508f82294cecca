// SPDX-License-Identifier: GPL-3.0-or-later
// The editor panel's gadgets as the editor sets them.
#include "editor/editor_knoepfe.h"

#include <string>

#include "bars/save_typ.h"
#include "bars/such_kriterien.h"
#include "bars/takt_zeit.h"
#include "base/mdi_gadgets.h"
#include "editor/editor_zustand.h"

namespace editor {

using M = MdiGadgets;

// A missing picture is ignored; the colour comes from the MdiGadgets constants for chosen or not
// chosen.
void Waehle(Gadget* bild, bool gewaehlt) {
  if (!bild) return;
  const M::Farbe f = gewaehlt ? M::kGewaehlt : M::kNichtGewaehlt;
  bild->SetColour(f.r, f.g, f.b);
}

void Druecke(int button, bool gedrueckt) {
  // Indices outside 0..59, or without a gadget, are ignored.
  if (button >= 0 && button < 60 && M::Button[button]) M::Button[button]->SetPressed(gedrueckt);
}

void ZeigeWert(int slider, int wert) {
  // The slider and its label are each set only when they exist; the label shows the value as
  // decimal text.
  if (M::Slider[slider]) M::Slider[slider]->SetValue(wert);
  if (M::SliderAnzeige[slider]) M::SliderAnzeige[slider]->SetText(std::to_string(wert));
}

void ZeigeSystem(int system) {
  // Only 1 means the lower stave; the two buttons are pressed opposite and also swap pictures.
  const bool unten = system == 1;
  Druecke(M::BUT_SYSTEM_1, !unten);
  Druecke(M::BUT_SYSTEM_2, unten);
  if (M::Button[M::BUT_SYSTEM_1]) M::Button[M::BUT_SYSTEM_1]->SetPicture(unten ? 20 : 17);
  if (M::Button[M::BUT_SYSTEM_2]) M::Button[M::BUT_SYSTEM_2]->SetPicture(unten ? 18 : 19);
}

void SetzeBogen(int bogen) {
  // The flag is stored even when the button is missing; the button is pressed only for 1.
  AktBogen = bogen;
  Druecke(M::BUT_SONST, bogen == 1);
}

// A balken outside 1..5 leaves every beam picture unchosen.
void ZeigeBalken(int balken) {
  for (int i = 0; i < 5; ++i) {
    Suchkriterien[M::BUT_BALK + i] = i + 1 == balken ? 1 : 0;
    Waehle(M::Button[M::BUT_BALK + i], i + 1 == balken);
  }
}

// All three at -1 is the "no selection" state that the editor tests as AuswahlPos < 0.
void KeineAuswahl() { AuswahlPos = AuswahlSystem = AuswahlZeile = -1; }

int TaktLaenge() { return TaktLaengeInTicks(); }

}  // namespace editor
