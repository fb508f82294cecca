// SPDX-License-Identifier: GPL-3.0-or-later
// CairoBild: the score view's canvas, the first three preview pages side by side on
// sheets with a soft shadow.
#include "score/cairo_bild.h"

#include "notation/leinwand.h"
#include "score/pdf_typ.h"

void CairoBild() {
  platform::Canvas& c = Leinwand();
  c.Clear(232, 232, 232);
  if (PdfVorschau[0].Empty()) return;
  const platform::Blend blend = c.GetBlend();
  const double alpha = c.Alpha();
  // Sizes are halved, positions stay.
  c.SetScale(0.5, 0.5);
  c.SetBlend(platform::Blend::kAlpha);
  for (int i = 0; i < 3; ++i) {
    const platform::Image& seite = PdfVorschau[i];
    if (seite.Empty()) continue;
    const double x = 350 * i + 50, w = seite.Width(), h = seite.Height();
    c.SetColor(1, 1, 1);
    for (int j = 0; j < 5; ++j) {
      c.SetAlpha(0.025 + 0.02 * j);
      c.DrawRect(x + 7, 54, w + 7 - j, h + 9 - j);
    }
    c.SetAlpha(1);
    c.SetColor(255, 255, 255);
    c.DrawRect(x, 50, w + 10, h + 10);
    c.DrawImage(seite, x + 2, 52);
  }
  c.SetScale(1, 1);
  c.SetAlpha(alpha);
  c.SetBlend(blend);
}
