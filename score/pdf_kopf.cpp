// SPDX-License-Identifier: GPL-3.0-or-later
// A handout's frame: the lesson's title and level with a line for the student's name and
// the date atop the first page, and the page number at the foot of every page.
#include <string>

#include "base/localization.h"
#include "score/pdf_intern.h"
#include "score/pdf_typ.h"

namespace {

constexpr float kRandLinks = 40;
constexpr float kTitelScale = 1.4f;
constexpr float kZeileScale = 0.8f;
constexpr float kKopfHoehe = 150;   // the head pushes the first line of bars this far down
constexpr float kFussAbstand = 45;  // the page number's top above the page's bottom edge

bool handzettel = false;
int seite = 1;

}  // namespace

void PdfHandzettelBeginnt(const std::string& titel, int level) {
  handzettel = true;
  seite = 1;
  const float y = static_cast<float>(PDF_TYP::PdfY) - 45;
  PDF_TYP::AddWorkAroundText(kRandLinks, y, titel, kTitelScale, 0);
  PDF_TYP::AddWorkAroundText(kRandLinks, y + 48, ErsetzePlatzhalter("{{Level [*]}}", std::to_string(level)),
                             kZeileScale, 0);
  const std::string name = Lokalisiere("{{Name}}") + ": ______________________________     " +
                           Lokalisiere("{{Date}}") + ": ________________";
  PDF_TYP::AddWorkAroundText(kRandLinks, y + 90, name, kZeileScale, 0);
  PDF_TYP::PdfY += static_cast<int>(kKopfHoehe);
}

void PdfSeitenFuss() {
  if (!handzettel || !PDF_TYP::PdfKontext) return;
  const float unten = PDF_TYP::kSeiteHoehe / PDF_TYP::PdfMassstab - kFussAbstand;
  const float mitte = PDF_TYP::kSeiteBreite / PDF_TYP::PdfMassstab / 2 - 40;
  PDF_TYP::AddWorkAroundText(mitte, unten, ErsetzePlatzhalter("{{Page [*]}}", std::to_string(seite)),
                             kZeileScale, 0);
  ++seite;
}

void PdfHandzettelEnde() { handzettel = false; }
