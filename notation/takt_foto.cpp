// SPDX-License-Identifier: GPL-3.0-or-later
// TaktFoto: grabbing the painted bar.
#include "notation/takt_foto.h"

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/pos_typ.h"

platform::Image TaktFoto(int breite) {
  platform::Canvas& c = Leinwand();
  c.SetScale(1, 1);
  c.SetColor(0, 0, 0);
  const int laenge = FeldTaktLaenge() < 0 ? 0 : FeldTaktLaenge();
  // Width from the paper's left edge to four scale units past the end column: with Massstab 4 and
  // the end column at RandLinks + 300, x = 316.
  const int x = GanzZahl(Massstab * 4 + static_cast<float>(PosTyp::GetXPos(laenge) - RandLinks));
  // With Massstab 4 and ZweiSysteme 1 the height is 38 × 4 = 152 pixels.
  const int h = GanzZahl(static_cast<float>(20 * ZweiSysteme + 18) * Massstab);
  if (x < 0) return {};
  if (x < breite) return c.Grab(RandLinks, RandOben, x, h);
  // With breite 340, x 370 grabs from RandLinks + 30 so the end stays in view; x 400 grabs from
  // RandLinks + 40 and loses the end.
  if (x - 40 < breite) return c.Grab(RandLinks + x - breite, RandOben, breite, h);
  return c.Grab(RandLinks + 40, RandOben, breite, h);
}
