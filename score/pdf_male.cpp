// SPDX-License-Identifier: GPL-3.0-or-later
// PDF_TYP::Male: one picture element of the bar, placed on the page and drawn with the
// primitives.
#include <string>

#include "bars/takt_zustand.h"
#include "notation/geometrie.h"
#include "score/pdf_typ.h"

// Male turns screen coordinates into page units: x goes through SeitenX (halved and narrowed with
// the bar), and y is halved and offset by PdfY. It returns 0 without a context; otherwise it
// returns 1, even for an unknown kind, which draws nothing.
int PDF_TYP::Male(float x, float y, int kind, float b, float h, const std::string& text, int tie) {
  (void)tie;  // ties have elements of their own
  if (!PdfKontext) return 0;
  const float px = SeitenX(x);
  const float py = static_cast<float>(PdfY) + y / 2;
  // Bar lines reach ZweiSysteme * SystemAbstand * 5 + 40 down. When that product is 0, this gives
  // 40, the height of the five staff lines that NotenZeilen draws 10 apart.
  const float strichLaenge = static_cast<float>(ZweiSysteme * SystemAbstand * 5 + 40);
  switch (kind) {
    case 0:
      GanzeBauch(px, py);
      break;
    case 1:
      HalbeBauch(px, py);
      NotenHals(px, py, 35);
      break;
    case 2:
      NotenBauch(px, py);
      NotenHals(px, py, 35);
      break;
    case 3:
    case 4:
      NotenBauch(px, py);
      NotenHals(px, py, 35);
      // Kind 3 passes n = 1 and kind 4 passes n = 2, which picks Fahne's picture.
      Fahne(px, py, kind - 2);
      break;
    case 5:
      NotenBauch(px, py);
      break;
    case 12:
    case 13:
    case 14:
      // Kinds 12, 13 and 14 become Pause's n = 1, 2 and 3.
      Pause(px, py, kind - 11);
      break;
    case 18:
      MalKlammer(px, py);
      break;
    case 19:
      Schluessel(px, py);
      break;
    case 101:
      TaktStriche(px, py, 0.5f, strichLaenge);
      break;
    case 102:
      TaktStriche(px, py, 2.0f, strichLaenge);
      break;
    case 103:
      EinPunkt(px, py + 15, 2.5f);
      EinPunkt(px, py + 25, 2.5f);
      break;
    case 104:
      EinPunkt(px + 15, py, 1.5f);
      break;
    case 106:
      PauseBlock(px, py + 12.5f);
      break;
    case 107:
      PauseBlock(px, py + 17.5f);
      break;
    // The beam's end (b, h) is converted like (x, y). Kind 111 places the beam 6 units lower, and
    // the -0.8 and +0.9 widen it slightly past both ends.
    case 110:
    case 111:
      // b, h: the beam's end in screen pixels.
      Balken(px - 0.8f, py + 5.3f + (kind == 111 ? 6.0f : 0.0f), (SeitenX(b) - px) + 0.9f,
             (static_cast<float>(PdfY) + h / 2) - py);
      break;
    case 112:
      NotenHals(px - 6.05f, py + 0.3f, -h / 2 - 1);  // h < 0: the stem grows upwards
      break;
    case 113:
      CStrich(px, py);
      break;
    case 114:
      // Widths are scaled by Stauchung, so ties and triplets shrink with a narrowed bar.
      CairoHalteBogen(px, py, b * Stauchung());
      break;
    case 115:
      Triole(px, py, b * Stauchung());
      break;
    case 1105:
      AddWorkAroundText(px, py, text, b, h);
      break;
    default:
      break;
  }
  return 1;
}
