// SPDX-License-Identifier: GPL-3.0-or-later
// CairoBild: the score view's canvas, the preview pages side by side on sheets with a soft
// shadow, as large as the canvas is high; clicks turn the pages.
#include "score/cairo_bild.h"

#include <algorithm>

#include "base/localization.h"
#include "base/status_line.h"
#include "notation/leinwand.h"
#include "score/pdf_typ.h"

namespace {

constexpr int kRand = 20;        // around and between the sheets
constexpr int kLesbar = 600;     // sheets are never smaller: about two pixels to a millimetre
constexpr int kRadSchritt = 60;  // pixels per notch of the mouse wheel
int erste = 0;                   // the first page shown
int verschiebung = 0;            // pixels the sheets are moved up, when taller than the canvas

int SeitenAnzahl() {
  int n = 0;
  while (n < kPdfVorschauSeiten && !PdfVorschau[n].Empty()) ++n;
  return n;
}

// The sheet's size on the canvas, and how many sheets fit side by side.
struct Anordnung {
  double w = 0, h = 0;
  int nebeneinander = 1;
};

Anordnung Anordnen(const platform::Canvas& c) {
  Anordnung a;
  a.h = std::max(kLesbar, c.Height() - 2 * kRand);
  a.w = a.h * PDF_TYP::kSeiteBreite / PDF_TYP::kSeiteHoehe;
  a.nebeneinander = std::max(1, static_cast<int>((c.Width() - kRand) / (a.w + kRand)));
  return a;
}

void Blatt(platform::Canvas& c, const platform::Image& seite, double x, double y, const Anordnung& a) {
  c.SetColor(1, 1, 1);
  for (int j = 0; j < 5; ++j) {
    c.SetAlpha(0.025 + 0.02 * j);
    c.DrawRect(x + 3, y + 3, a.w + 4 - j, a.h + 4 - j);
  }
  c.SetAlpha(1);
  c.SetColor(255, 255, 255);
  c.DrawRect(x, y, a.w, a.h);
  const double faktor = a.h / seite.Height();
  c.SetScale(faktor, faktor);
  c.DrawImage(seite, x, y);
  c.SetScale(1, 1);
}

}  // namespace

void CairoBild() {
  platform::Canvas& c = Leinwand();
  c.Clear(232, 232, 232);
  const int anzahl = SeitenAnzahl();
  if (anzahl == 0) return;
  const Anordnung a = Anordnen(c);
  erste = std::clamp(erste, 0, std::max(0, anzahl - a.nebeneinander));
  verschiebung = std::clamp(verschiebung, 0, std::max(0, static_cast<int>(a.h) + 2 * kRand - c.Height()));
  const platform::Blend blend = c.GetBlend();
  const double alpha = c.Alpha();
  c.SetBlend(platform::Blend::kAlpha);
  for (int i = 0; i < a.nebeneinander && erste + i < anzahl; ++i) {
    Blatt(c, PdfVorschau[erste + i], kRand + i * (a.w + kRand), kRand - verschiebung, a);
  }
  c.SetAlpha(alpha);
  c.SetBlend(blend);
}

int VorschauErsteSeite() { return erste; }

namespace {

// Which pages show, and how to turn them, when there are more than show at once.
void SagSeiten(int anzahl, int schritt, bool hoeher) {
  if (anzahl <= schritt && !hoeher) return;
  const int bis = std::min(anzahl, erste + schritt);
  const std::string seiten = std::to_string(erste + 1) + (bis > erste + 1 ? "-" + std::to_string(bis) : "");
  SetzeStatusText(ErsetzePlatzhalter(
      ErsetzePlatzhalter("{{Pages [*] of [*]. Click the right half to turn forward, the left half to turn "
                         "back. The mouse wheel moves the pages up and down.}}",
                         seiten),
      std::to_string(anzahl)));
}

}  // namespace

void VorschauKlick(int x) {
  const int anzahl = SeitenAnzahl();
  if (anzahl == 0) return;
  const platform::Canvas& c = Leinwand();
  const int schritt = Anordnen(c).nebeneinander;
  erste = x < c.Width() / 2 ? erste - schritt : erste + schritt;
  verschiebung = 0;
  erste = std::clamp(erste, 0, std::max(0, anzahl - schritt));
  SagSeiten(anzahl, schritt, Anordnen(c).h + 2 * kRand > c.Height());
}

void VorschauFertig() {
  const Anordnung a = Anordnen(Leinwand());
  SagSeiten(SeitenAnzahl(), a.nebeneinander, a.h + 2 * kRand > Leinwand().Height());
}

void VorschauZumAnfang() { erste = verschiebung = 0; }

void VorschauRad(int drehung) { verschiebung -= drehung * kRadSchritt / 120; }

int VorschauVerschiebung() { return verschiebung; }
