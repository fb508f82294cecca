// SPDX-License-Identifier: GPL-3.0-or-later
// The bar frame's elements.
#include "notation/takt_rahmen.h"

#include <string>

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "notation/bild_element.h"
#include "notation/geometrie.h"
#include "notation/pos_typ.h"

// Only the value 1 shows the bar's file name above the frame; any other value leaves it out.
int NamenAnzeigen = 0;

namespace {

constexpr float kSchwarz = 11.0f;  // colour code of frame texts

// Adds a frame element that varies only in place and kind: -1 in the slot that notes fill with
// their position, no size, colour or text.
void Element(int x, int y, int typ) { BildElement::AddElement(x, y, typ, -1, 0, 0, "", 0); }

void Text(int x, int y, float groesse, const std::string& text) {
  BildElement::AddElement(x, y, Art::Text, -1, groesse, kSchwarz, text, 0);
}

// Draws the lines at fixed offsets in units of Massstab. With m = 2 and x0 = 100, the left bar
// line stands at 76 and the brace at 72. The right thin line stands 3 units past xe, the thick
// line half a unit further right, and the repeat dots 2 units left of the thin line.
void Taktstriche(float x0, float xe, int oben, int laenge) {
  const float m = Massstab;
  const int links = GanzZahl(x0 - 12 * m);
  Element(links, oben, Art::Taktstrich);
  if (GezeigteSysteme() == 2) Element(GanzZahl(static_cast<float>(links) - 2 * m), oben, Art::Klammer);
  // The bar always ends with a repeat sign: it is played in a loop.
  const int x1 = GanzZahl(xe + 3 * m);
  Element(x1, oben, Art::Taktstrich);
  Element(GanzZahl(static_cast<float>(x1) + m / 2), oben, Art::DickerStrich);
  // The repeat dots go into each shown staff, each one SystemAbstand units below the one before.
  for (int s = 0; s < GezeigteSysteme(); ++s) {
    Element(GanzZahl(static_cast<float>(x1) - 2 * m),
            GanzZahl(static_cast<float>(oben) + static_cast<float>(SystemAbstand * s) * m),
            Art::Wiederholung);
  }
  if (Doppeltakt == 1) {
    Element(GanzZahl(static_cast<float>(PosTyp::GetXPos(laenge / 2)) - 6 * m), oben, Art::Taktstrich);
  }
}

// Each shown staff gets a clef and a time signature. A double bar shows half its numerator, so a
// MetrumZaehler of 8 is written as 4.
void SchluesselUndMetrum(float x0, int oben) {
  const float m = Massstab;
  const int zaehler = Doppeltakt == 1 ? MetrumZaehler / 2 : MetrumZaehler;
  for (int s = 0; s < GezeigteSysteme(); ++s) {
    const float ys = static_cast<float>(s * SystemAbstand) * m + static_cast<float>(oben);
    const int schluesselX = GanzZahl(x0 - 9 * m);
    const int schluesselY = GanzZahl(ys + 6 * m);
    Element(schluesselX, schluesselY, Art::Schluessel);
    // The small "8" above the first clef.
    if (s == 0) {
      Text(GanzZahl(static_cast<float>(schluesselX) - 0.1f * m),
           GanzZahl(static_cast<float>(schluesselY) - 10.5f * m), 0.4f, "8");
    }
    // The numerator stands one unit above the staff's top and the denominator 3 units below it, in
    // the same column.
    const int x = GanzZahl(x0 - 6 * m);
    Text(x, GanzZahl(ys - m), 1.0f, std::to_string(zaehler));
    Text(x, GanzZahl(ys + 3 * m), 1.0f, std::to_string(MetrumNenner));
  }
}

}  // namespace

// Returns 2 when ZweiSysteme is 1 or the mode is the bar editor, else 1.
int GezeigteSysteme() {
  constexpr int kBarEditor = 1;  // AktModus of the bar editor
  return ZweiSysteme == 1 || AktModus == kBarEditor ? 2 : 1;
}

void FuegeTaktRahmenHinzu() {
  const int laenge = FeldTaktLaenge();
  // A negative length or unlaid positions add nothing, so GetXPos is read only on a laid-out bar.
  if (laenge < 0 || !PosTyp::IstGelegt()) return;
  const float x0 = static_cast<float>(PosTyp::GetXPos(0));
  const float xe = static_cast<float>(PosTyp::GetXPos(laenge));
  const int oben = RandOben + SystemOben;
  Taktstriche(x0, xe, oben, laenge);
  if (NamenAnzeigen == 1) {
    // The name stands at RandOben, above the staff top that `oben` adds SystemOben to.
    BildElement::AddElement(GanzZahl(x0 + 3 * Massstab), RandOben, Art::Text, -1, 0.7f, kSchwarz,
                            AktTaktDatei, 0);
  }
  SchluesselUndMetrum(x0, oben);
}
