// SPDX-License-Identifier: GPL-3.0-or-later
// DrawAll: every picture element painted on the current canvas, the selected note in red.
#include <string>

#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "notation/bild_element.h"
#include "notation/bilder.h"
#include "notation/bogen_malen.h"
#include "notation/farb_tabelle.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/pos_typ.h"

namespace {

constexpr int kBarEditor = 1;  // AktModus of the bar editor

void FastSchwarz(platform::Canvas& c) { c.SetColor(1, 1, 1); }
void Rot(platform::Canvas& c) { c.SetColor(255, 0, 0); }

// The element lies in the system of the selection.
bool ImAuswahlSystem(const BildElement& e) {
  // The two systems are split at 21 units below the picture's top: at scale 10 an element at y 150
  // belongs to system 1 and one at y 250 to system 2, while one exactly at y 210 belongs to
  // neither and is never shown red.
  const float grenze = 21 * Massstab;
  return (AuswahlSystem == 1 && e.Y < grenze) || (AuswahlSystem == 2 && e.Y > grenze);
}

void Bild(platform::Canvas& c, const BildElement& e) {
  // DrawAll only calls this for kinds below kBilderAnzahl, so the index stays inside the table;
  // slots without a picture hold an empty image.
  const platform::Image& bild = Bilder[e.Typ];
  // Pictures are sized for scale 10, so at scale 15 they are drawn at 1.5 times their size.
  const float f = Massstab / 10;
  if (e.Typ == Art::Klammer) {
    const platform::Blend blend = c.GetBlend();
    c.SetBlend(platform::Blend::kAlpha);
    FastSchwarz(c);  // the brace is always black, whatever was drawn before it
    c.SetScale(0.6 * f, (AktModus == kBarEditor ? 0.75 : 0.875) * f);
    c.DrawImage(bild, e.X, e.Y);
    c.SetBlend(blend);
    return;
  }
  // The scale set here stays on the canvas; Form and DrawAll set it back to 1.
  c.SetScale(f, f);
  // Pictures are matched to the selection through the tick that stands at their x, not through
  // OriginalPos.
  const bool gewaehlt = AuswahlPos >= 0 && PosTyp::WerStehtAufEchtPos(static_cast<int>(e.X)) == AuswahlPos &&
                        ImAuswahlSystem(e);
  gewaehlt ? Rot(c) : FastSchwarz(c);
  c.DrawImage(bild, e.X, e.Y);
}

// A beam: a solid band 0.7 units thick with soft upper and lower edges. The second beam
// lies 1.25 units lower and ends one pixel further right.
void Balken(platform::Canvas& c, const BildElement& e, bool zweiter) {
  const float m = Massstab;
  const double alt = c.Alpha();
  const platform::Blend blend = c.GetBlend();
  c.SetBlend(platform::Blend::kAlpha);  // the soft edges need blending whoever draws the bar
  const double tiefer = zweiter ? 1.25 * m : 0;
  // At scale 10 the core covers y-1 to y+6. The four edge lines on each side run from alpha 0.2
  // outermost to 0.8 next to the core: y-2.5 to y-1 above, y+7.5 to y+6 below.
  for (int i = 1; i <= 4; ++i) {  // the edge's outermost line (alpha 0) would not show
    c.SetAlpha(i / 5.0);
    const double oben = zweiter ? 0.5 * i - 2 + tiefer : 0.5 * i - 3;
    const double unten = zweiter ? -0.5 * i + 1.95 * m : -0.5 * i + 1 + 0.7 * m;
    c.DrawLine(e.X, e.Y + oben, e.B, e.H + oben);
    c.DrawLine(e.X, e.Y + unten, e.B, e.H + unten);
  }
  c.SetAlpha(1);
  // The second beam's core starts one half-step lower and stops one half-step earlier, so its band
  // is 1 pixel thinner.
  const double bis = zweiter ? 0.7 * m - 1 : 0.7 * m;
  const double ende = zweiter ? e.B + 1 : e.B;
  for (double d = zweiter ? 1 : 0; d <= bis; d += 0.5) {
    c.DrawLine(e.X, e.Y + d - 1 + tiefer, ende, e.H + d - 1 + tiefer);
  }
  c.SetAlpha(alt);
  c.SetBlend(blend);
}

void Triole(platform::Canvas& c, const BildElement& e) {
  const float m = Massstab;
  c.DrawRect(e.X, e.Y - 2 * m, e.B, 1);
  c.DrawRect(e.X, e.Y - 2 * m, 1, 5);
  c.DrawRect(e.X + e.B, e.Y - 2 * m, 1, 5);
  c.SetScale(0.3, 0.3);
  c.DrawText("3", e.X + e.B / 2 - 0.5 * m, e.Y - 4 * m);
  c.SetScale(1, 1);
}

void Form(platform::Canvas& c, const BildElement& e) {
  const float m = Massstab;
  // One staff is 8 units tall; with two systems the bar line also crosses the gap. At scale 10
  // that is 80 or 280 pixels.
  const double strichHoehe = 8 * m + (ZweiSysteme == 1 ? SystemAbstand * m : 0);
  c.SetScale(1, 1);
  // Only shapes that carry a tick can turn red; beams, bar lines and dots have -1 and stay near
  // black.
  const bool gewaehlt = AuswahlPos >= 0 && e.OriginalPos == AuswahlPos && ImAuswahlSystem(e);
  gewaehlt ? Rot(c) : FastSchwarz(c);
  switch (e.Typ) {
    case Art::Taktstrich:
      c.DrawRect(e.X, e.Y, m / 5, strichHoehe);
      break;
    case Art::DickerStrich:
      c.DrawRect(e.X, e.Y, 2 * m / 3, strichHoehe);
      break;
    case Art::Wiederholung:
      c.DrawOval(e.X, e.Y + 4.5 * m, m, m);
      c.DrawOval(e.X, e.Y + 2.5 * m, m, m);
      break;
    case Art::Punkt:
      c.DrawOval(e.X + 2.5 * m, e.Y - 0.375 * m, 0.75 * m, 0.75 * m);
      break;
    case Art::Text: {
      const double f = m / 10.0;
      c.SetScale(f * e.B, f * e.B);
      // The text's colour code replaces the red or black just set; an unknown code keeps it.
      SetzeFarbCode(c, static_cast<int>(e.H));
      c.DrawText(e.T, e.X, e.Y);
      break;
    }
    case Art::GanzePause:
      c.DrawRect(e.X, e.Y + 2 * m, 4 * m, m);
      break;
    case Art::HalbePause:
      c.DrawRect(e.X, e.Y + 3 * m, 4 * m, m);
      break;
    case Art::Balken:
      Balken(c, e, false);
      break;
    case Art::ZweiterBalken:
      Balken(c, e, true);
      break;
    case Art::Hals:
      c.DrawRect(e.X, e.Y, m / 4, e.H);
      break;
    case Art::Hilfslinie:
      c.DrawRect(e.X, e.Y, 4 * m, 1);
      break;
    case Art::Bogen:
      MaleHalteBogenGepuffert(c, static_cast<int>(e.X), static_cast<int>(e.Y), static_cast<int>(e.B));
      break;
    case Art::Triole:
      Triole(c, e);
      break;
    // Kinds without a case here, such as 108 and 109, draw nothing.
    default:
      break;
  }
}

}  // namespace

void BildElement::DrawAll() {
  platform::Canvas& c = Leinwand();
  c.SetFont(Schrift);
  FastSchwarz(c);
  for (const BildElement& e : BildListe) {
    // Negative kinds go to Form and end in its default; kinds 20 to 100 are skipped.
    if (e.Typ >= 0 && e.Typ < Art::Taktstrich) {
      if (e.Typ < kBilderAnzahl) Bild(c, e);
    } else {
      Form(c, e);
    }
  }
  // Reset so that whatever draws on the canvas next is not scaled.
  c.SetScale(1, 1);
}
