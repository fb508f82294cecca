// SPDX-License-Identifier: GPL-3.0-or-later
// Placing bars on the page: the line and page breaks, the staff lines, and the cursor
// moved past each bar. A bar wider than a whole line is narrowed to fit it.
#include <algorithm>
#include <string>

#include "bars/modus_flags.h"
#include "notation/geometrie.h"
#include "notation/pos_typ.h"
#include "score/pdf_intern.h"
#include "score/pdf_typ.h"

namespace {

constexpr int kRandLinks = 40;
constexpr int kSeitenFuss = 200;  // a line may start no lower than this above the page bottom
// A line of one-stave bars needs less room than PdfZeilenAbstand, which suits two staves.
constexpr int kEinSystemAbstand = 170;
constexpr float kUeberstand = 18;  // the staff runs on past the bar's end
constexpr float kTitelScale = 0.7f;
constexpr float kKleinScale = 0.35f;
constexpr float kZeichenBreite = 15;    // about a digit's width in a text of scale 1
constexpr float kTitelGrundlinie = 12;  // below the line's top
constexpr float kSchwarz = 11;

// Narrowing of the current bar: columns right of `ab` (screen pixels) move together by
// `faktor`; the clef, time signature and opening bar line left of it keep their places.
float stauchAb = 0;
float faktor = 1;
std::string titel, kleinerTitel;
int zeilenSysteme = 1;  // the most staves of a bar on the current line

float ZeilenEnde() {
  return PDF_TYP::kSeiteBreite / PDF_TYP::PdfMassstab - static_cast<float>(PDF_TYP::kRandRechts);
}

bool PasstNicht(float x2) { return ZeilenEnde() < static_cast<float>(PDF_TYP::PdfX) + x2 / 2 + kUeberstand; }

// Where a bar begins: a new line when the current one already holds a bar and this one
// does not fit beside it; a new page when that line would start too low.
void NeuerTakt(float x2, int systems) {
  if (PDF_TYP::PdfX <= kRandLinks) zeilenSysteme = 1;
  if (PDF_TYP::PdfX > kRandLinks && PasstNicht(x2)) {
    PDF_TYP::PdfX = kRandLinks;
    PDF_TYP::PdfY += zeilenSysteme == 2 ? PDF_TYP::PdfZeilenAbstand : kEinSystemAbstand;
    zeilenSysteme = 1;
    if (PDF_TYP::kSeiteHoehe / PDF_TYP::PdfMassstab < static_cast<float>(PDF_TYP::PdfY + kSeitenFuss)) {
      PdfNeueSeite();
    }
  }
  if (systems == 2) zeilenSysteme = 2;
  stauchAb = static_cast<float>(PosTyp::GetXPos(0));
  faktor = 1;
  // Alone on its line and still too wide: the notes move closer together, so the bar ends
  // at the line's end instead of running off the paper.
  if (PasstNicht(x2) && x2 > stauchAb) {
    const float platz = 2 * (ZeilenEnde() - kUeberstand - static_cast<float>(PDF_TYP::PdfX)) - stauchAb;
    faktor = std::clamp(platz / (x2 - stauchAb), 0.1f, 1.0f);
  }
}

float Gestaucht(float x) { return x <= stauchAb ? x : stauchAb + faktor * (x - stauchAb); }

}  // namespace

float PDF_TYP::SeitenX(float x) { return static_cast<float>(PdfX) + Gestaucht(x) / 2; }

float PDF_TYP::Stauchung() { return faktor; }

void PDF_TYP::SetzeTaktTitel(const std::string& t, const std::string& klein) {
  titel = t;
  kleinerTitel = klein;
}

int PDF_TYP::NotenZeilen(float x1, float y, float x2, int systems) {
  if (!PdfKontext) return 0;
  if (x1 == -1) NeuerTakt(x2, systems);
  if (y == -1) y = static_cast<float>(PdfY + (RandOben + SystemOben) / 2);
  const float links = static_cast<float>(PdfX) + (static_cast<float>(PosTyp::GetXPos(0)) - 12 * Massstab) / 2;
  const float rechts = SeitenX(x2) + kUeberstand;
  if (x1 == -1 && !titel.empty()) {
    AddWorkAroundText(links, static_cast<float>(PdfY) + kTitelGrundlinie - PdfGrundlinie(kTitelScale), titel,
                      kTitelScale, kSchwarz);
    if (!kleinerTitel.empty()) {
      // After the title, in smaller print on the same baseline.
      const float x = links + kZeichenBreite * kTitelScale * static_cast<float>(titel.size() + 1);
      AddWorkAroundText(x, static_cast<float>(PdfY) + kTitelGrundlinie - PdfGrundlinie(kKleinScale),
                        kleinerTitel, kKleinScale, kSchwarz);
    }
    titel.clear();
    kleinerTitel.clear();
  }
  cairo_t* cr = PdfKontext;
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.7);
  for (int i = 0; i < 5; ++i) {
    for (int s = 0; s < (systems == 2 ? 2 : 1); ++s) {
      const double zeile = y + 10 * i + 100 * s;
      cairo_move_to(cr, links, zeile);
      cairo_line_to(cr, rechts, zeile);
    }
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  return 1;
}

int PDF_TYP::SetZeile(int w) {
  const float breite = Gestaucht(static_cast<float>(w));
  PdfX = PdfX + static_cast<int>(breite) / 2 + 48;
  return 1;
}
