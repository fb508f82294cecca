// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the bar: ground, paper, staff lines, the adjustment marks, the elements.
#include "notation/takt_malen.h"

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "notation/bild_element.h"
#include "notation/bilder.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/notation_hooks.h"
#include "notation/pos_typ.h"
#include "notation/takt_rahmen.h"

namespace {

void Papier(platform::Canvas& c) {
  const float m = Massstab;
  c.SetColor(255, 255, 255);
  // Top and bottom edges are stretched 1.11 scale units wide and a tenth of the scale high, which
  // is 11.1 by 1 at scale 10.
  c.SetScale(1.11 * m, m / 10);
  c.DrawImage(Kanten.Unten, RandLinks, RandOben + BildHoehe - 1);
  c.DrawImage(Kanten.Oben, RandLinks, RandOben - 3);
  // At scale 10 the side edges are drawn at their own size; at any other scale they are scaled by
  // m/10 across and m/9.99 down.
  if (m == 10.0f) {
    c.SetScale(1, 1);
  } else {
    c.SetScale(m / 10, m / 9.99);
  }
  c.DrawImage(Kanten.Rechts, RandLinks + BildBreite, RandOben - 3);
  c.DrawImage(Kanten.Links, RandLinks, RandOben + BildHoehe);
  c.SetScale(1, 1);
  // Back at scale 1, the paper is filled in the white set above, five pixels wider than
  // BildBreite.
  c.DrawRect(RandLinks, RandOben, BildBreite + 5, BildHoehe);
}

void Notenlinien(platform::Canvas& c, int laenge) {
  const float m = Massstab;
  c.SetColor(1, 1, 1);
  const int breite = PosTyp::GetXPos(laenge) - RandLinks;
  // Lines start 12 scale units left of tick 0's column (48 pixels at scale 4) and run as wide as
  // RandLinks to the end column.
  const double x = PosTyp::GetXPos(0) - 12 * m;
  for (int s = 0; s < GezeigteSysteme(); ++s) {
    for (int i = 0; i < 5; ++i) {
      // Line i lies 2i scale units below SystemOben, and the systems are SystemAbstand scale units
      // apart; at scale 4 the lines are at 0, 8, 16, 24 and 32.
      c.DrawRect(x, RandOben + SystemOben + 2 * i * m + s * SystemAbstand * m, breite, 1);
    }
  }
}

// The adjustment run shows where its eight quarter notes fall.
void JustierMarken(platform::Canvas& c) {
  for (int i = 0; i < 8; ++i) {
    // Ticks 0, 24, …, 168; each mark starts 10 scale units below the staff top and is 300 pixels
    // tall.
    c.DrawRect(PosTyp::GetXPos(24 * i), RandOben + SystemOben + 10 * Massstab, 1, 300);
  }
}

}  // namespace

void MaleTaktGrund() {
  platform::Canvas& c = Leinwand();
  c.SetBlend(platform::Blend::kAlpha);
  c.SetAlpha(1);
  // The whole canvas turns grey first, so nothing of an earlier frame remains outside the paper.
  c.Clear(232, 232, 232);
  Papier(c);
  const int laenge = FeldTaktLaenge();
  // Staff lines and marks need a laid-out field whose metre fits it; the elements are drawn
  // regardless.
  if (laenge >= 0 && PosTyp::IstGelegt()) {
    Notenlinien(c, laenge);
    if (Justiermodus == 1) JustierMarken(c);
  }
  BildElement::DrawAll();
}

void MaleTaktTreffer() {
  if (UebungLaeuft != 1) return;
  // Red is set before the hook is called, so the hits are painted red unless the hook changes the
  // colour.
  Leinwand().SetColor(255, 0, 0);
  if (NotationHaken.TrefferMalen) NotationHaken.TrefferMalen();
}

void MaleTakt() {
  MaleTaktGrund();
  MaleTaktTreffer();
}

void MaleNotenlinien() {
  const int laenge = FeldTaktLaenge();
  if (laenge >= 0 && PosTyp::IstGelegt()) Notenlinien(Leinwand(), laenge);
}

// With RandLinks 10, BildBreite 330 and Massstab 4 this gives 20 + 330 + 8 = 358.
int TaktBildBreite() { return 2 * RandLinks + BildBreite + GanzZahl(2 * Massstab); }

int TaktBildHoehe() { return 2 * RandOben + BildHoehe + GanzZahl(2 * Massstab); }

platform::Canvas MaleTaktBild() {
  platform::Canvas bild(TaktBildBreite(), TaktBildHoehe());
  // A canvas that failed to be made is returned unpainted.
  if (!bild.Ok()) return bild;
  platform::Canvas* vorher = &Leinwand();
  // The target is switched only for the painting and restored afterwards, so a caller's canvas
  // stays current.
  SetzeLeinwand(&bild);
  MaleTakt();
  SetzeLeinwand(vorher);
  return bild;
}
