// SPDX-License-Identifier: GPL-3.0-or-later
// The layout's part in taking a bar into use: the position field, the picture elements and
// the arrangement of the bar, installed in the bar buffer's hooks at program start.
#include "bars/takt_puffer_hooks.h"
#include "notation/bild_element.h"
#include "notation/pos_typ.h"
#include "notation/takt_rahmen.h"

namespace {

int Anordnen() {
  if (!PosTyp::ArrangeFeld()) return 0;
  FuegeTaktRahmenHinzu();
  return 1;
}

const bool kAngemeldet = [] {
  TaktPufferHaken.FeldLeeren = &PosTyp::ResetFeld;
  TaktPufferHaken.BilderLeeren = &BildElement::ResetListe;
  TaktPufferHaken.NoteSetzen = [](int pos, int notenTyp, int lang, int note, int bogen, int system) {
    PosTyp::SetPosFeld(pos, notenTyp, lang, note, bogen, system);
  };
  TaktPufferHaken.Anordnen = &Anordnen;
  return true;
}();

}  // namespace
