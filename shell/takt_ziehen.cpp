// SPDX-License-Identifier: GPL-3.0-or-later
// TaktZiehen: press, move, release and the picture that follows the pointer.
#include "shell/takt_ziehen.h"

#include <algorithm>
#include <utility>

#include "bars/lektion.h"
#include "bars/muster_bilder.h"
#include "bars/such_takte.h"
#include "notation/leinwand.h"
#include "platform/canvas.h"
#include "shell/mdi.h"
#include "shell/slider_helfer.h"
#include "shell/such_leisten.h"
#include "shell/such_panel.h"
#include "shell/tmy_app.h"

int AuswahlStep = -1;
int ZiehModus = 0;
std::string ZiehDatei;
int ZiehBild = 0;
int ZiehVersatzX = 0;
int ZiehVersatzY = 0;

namespace {

using M = Mdi;

int Wert(int slider) { return M::Slider[slider] ? M::Slider[slider]->Value() : 0; }

// The lesson strip grew or shrank: its scroll bar follows.
void LektionsLeisteNeu() { SetzeLeistenBereich(M::SLID_SUCH_ZIEL, SuchSichtHoehe(), LektionsLeistenHoehe()); }

void ErgebnisGreifen() {
  const std::vector<LeistenPlatz> plaetze = ErgebnisPlaetze();
  const LeistenPlatz* p = PlatzBei(plaetze, MausY);
  if (!p) return;  // a press beside the pictures drags nothing
  ZiehModus = 1;
  ZiehDatei = SuchErgebnis[p->nummer];
  ZiehBild = MusterIndex(ZiehDatei);
  ZiehVersatzX = kErgebnisBildX - MausX;
  ZiehVersatzY = p->y - MausY;
}

void StepGreifen() {
  const std::vector<LeistenPlatz> plaetze = LektionsPlaetze();
  const LeistenPlatz* p = PlatzBei(plaetze, MausY);
  if (!p) return;
  ZiehModus = 2;
  AuswahlStep = p->nummer;
  const LektionTyp& step = LektionsListe[AuswahlStep];
  M::SetMySliderValue(M::SlID_TEMPO_SUCH_1, step.Tempo1, 0, "");
  M::SetMySliderValue(M::SlID_TEMPO_SUCH_2, step.Tempo2, 0, "");
  if (M::Combo[M::COMBO_SUCH_ZAEHL]) M::Combo[M::COMBO_SUCH_ZAEHL]->SetSelection(step.ZaehlenAn);
  ZeigeStepDrum(step.Drum);
  ZiehDatei = step.Datei;
  ZiehBild = MusterIndex(step.Datei);
  ZiehVersatzX = LektionsBildX() - MausX;
  ZiehVersatzY = p->y - MausY;
}

void Ablegen() {
  LektionTyp step;
  step.Nr = static_cast<int>(LektionsListe.size()) + 1;
  step.Datei = ZiehDatei;
  step.Drum = SuchDrumName();
  step.Tempo1 = Wert(M::SlID_TEMPO_SUCH_1);
  step.Tempo2 = Wert(M::SlID_TEMPO_SUCH_2);
  step.ZaehlenAn =
      M::Combo[M::COMBO_SUCH_ZAEHL] ? std::max(0, M::Combo[M::COMBO_SUCH_ZAEHL]->Selection()) : 0;
  const int stelle = EinfuegeStelle(MausY);
  LektionsListe.insert(LektionsListe.begin() + stelle, std::move(step));
  StepAnzahl = static_cast<int>(LektionsListe.size());
  AuswahlStep = -1;
  LektionsLeisteNeu();
  SpeichernSchalten();
}

// A step dropped elsewhere in the lesson strip moves there and stays chosen.
void Verschieben() {
  int ziel = EinfuegeStelle(MausY);
  const int von = AuswahlStep;
  LektionTyp step = LektionsListe[von];
  LektionsListe.erase(LektionsListe.begin() + von);
  if (ziel > von) --ziel;
  LektionsListe.insert(LektionsListe.begin() + ziel, std::move(step));
  AuswahlStep = ziel;
}

void Entfernen() {
  LektionsListe.erase(LektionsListe.begin() + AuswahlStep);
  StepAnzahl = static_cast<int>(LektionsListe.size());
  AuswahlStep = -1;
  LektionsLeisteNeu();
  SpeichernSchalten();
}

void Loslassen() {
  const bool stepGueltig = AuswahlStep >= 0 && AuswahlStep < static_cast<int>(LektionsListe.size());
  if (ZiehModus == 1 && InLektionsLeiste(MausX)) {
    Ablegen();
  } else if (ZiehModus == 2 && stepGueltig && MausX < LektionsLeisteLinks()) {
    Entfernen();
  } else if (ZiehModus == 2 && stepGueltig && InLektionsLeiste(MausX)) {
    Verschieben();
  }
  ZiehModus = 0;
}

void MaleGezogenes() {
  platform::Canvas& c = Leinwand();
  // By name: a bar saved under a name of its own keeps its picture outside the table.
  const platform::Image* gefunden = MusterVon(ZiehDatei);
  static const platform::Image kKeines;
  const platform::Image& bild = gefunden ? *gefunden : kKeines;
  const int w = bild.Empty() ? kBildBreite : bild.Width();
  const int h = bild.Empty() ? kLeerHoehe : bild.Height();
  const int x = MausX + ZiehVersatzX, y = MausY + ZiehVersatzY;

  c.SetColor(111, 111, 111);
  for (int i = 0; i < 5; ++i) {
    c.SetAlpha(0.1 * i);
    c.DrawRect(x + 6 - i, y + 6 - i, w + 2, h + 2);
  }
  c.SetAlpha(1);
  c.DrawRect(x - 1, y - 1, w + 2, h + 2);
  // The picture on its white place, as it lies in the strips.
  c.SetColor(255, 255, 255);
  c.DrawRect(x, y, w, h);
  if (!bild.Empty()) c.DrawImage(bild, x, y);

  // Where it goes when let go, over the picture so that it is always seen.
  if (InLektionsLeiste(MausX)) {
    const std::vector<LeistenPlatz> plaetze = LektionsPlaetze();
    const size_t stelle = static_cast<size_t>(EinfuegeStelle(MausY));
    int marke = -Wert(M::SLID_SUCH_ZIEL);
    if (stelle < plaetze.size()) {
      marke = plaetze[stelle].y - 4;
    } else if (!plaetze.empty()) {
      marke = plaetze.back().y + plaetze.back().h + 1;
    }
    c.SetAlpha(1);
    c.SetColor(255, 160, 0);
    c.DrawRect(LektionsLeisteLinks(), marke, kLeisteBreite, 3);
  }
}

}  // namespace

void TaktZiehen(int phase) {
  switch (phase) {
    case 1:
      ZiehModus = 0;  // every press starts over
      if (InErgebnisLeiste(MausX)) {
        ErgebnisGreifen();
      } else if (InLektionsLeiste(MausX)) {
        StepGreifen();
      }
      break;
    case 2:
      break;  // the picture follows the pointer with the next painting
    case 3:
      Loslassen();
      break;
    case 4:
      if (ZiehModus > 0) MaleGezogenes();
      break;
    default:
      break;
  }
}

void SpeichernSchalten() {
  const bool an = LektionsListe.size() >= 5;
  M::SchalteWerkzeug(M::TOOL_SAVE, an);
  M::SchalteMenu(M::MENU_SAVE, an);
}

void TaktZiehenZuruecksetzen() {
  AuswahlStep = -1;
  ZiehModus = 0;
  ZiehDatei.clear();
  ZiehBild = 0;
  ZiehVersatzX = ZiehVersatzY = 0;
}
