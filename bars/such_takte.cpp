// SPDX-License-Identifier: GPL-3.0-or-later
// SucheTakte: scanning the library, sizing the strips and writing "Search.LSNA".
#include "bars/such_takte.h"

#include <algorithm>

#include "bars/benutzer_takte.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/muster_bilder.h"
#include "bars/save_typ.h"
#include "bars/such_hooks.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/mdi_gadgets.h"
#include "base/status_line.h"
#include "base/text_encoding.h"
#include "platform/files.h"

std::string SuchErgebnis[kSuchPlaetze];
int SuchAnzahl = 0;

namespace {

using M = MdiGadgets;

constexpr int kSuche = 11;
constexpr int kStreifenAbstand = 5;
constexpr int kLeererPlatz = 85;  // a step without thumbnail, and an empty place
constexpr int kLektionsPlaetze = 100;
constexpr int kPanelHoehe = 140;

void Finde(const std::string& name, int& i) {
  if (i >= kSuchPlaetze) return;
  if (SaveTyp::ScanTaktFromKlartext(TaktePfad + name) != 1) return;
  if (++i < kSuchPlaetze) SuchErgebnis[i] = name;
}

int Auswahl(int combo) {
  Gadget* g = M::Combo[combo];
  return g ? std::max(0, g->Selection()) : 0;
}

// The drum pattern of the search panel; the first entry means none.
std::string DrumName() {
  Gadget* g = M::Combo[M::COMBO_SUCH_DRUM];
  if (!g) return "";
  const int s = g->Selection();
  const std::vector<std::string> items = g->Items();
  return s > 0 && s < static_cast<int>(items.size()) ? items[s] : std::string();
}

int SliderWert(int index) { return M::Slider[index] ? M::Slider[index]->Value() : 0; }

// The shipped lesson with its steps replaced, written in one go: a failed write leaves the
// previous file whole.
bool SchreibeSuchLektion(std::string& fehler) {
  const std::string ziel = SuchLektionPfad();
  IniClass lektion;
  lektion.Name = ziel;
  if (auto bytes = platform::ReadFile(DatenPfad + "Search.LSNA")) lektion.Text = text::DecodeFile(*bytes);
  const std::string tempo = std::to_string(SliderWert(M::SlID_TEMPO_SUCH_1)) + "-" +
                            std::to_string(SliderWert(M::SlID_TEMPO_SUCH_2));
  const std::string drum = DrumName();
  const std::string zaehl = std::to_string(Auswahl(M::COMBO_SUCH_ZAEHL));
  lektion.SchreibeSektion("General", "Steps", std::to_string(SuchAnzahl));
  lektion.SchreibeSektion("General", "Ablauf", std::to_string(Ablauf));
  for (int k = 1; k <= SuchAnzahl; ++k) {
    const std::string abschnitt = "Step " + std::to_string(k);
    lektion.SchreibeSektion(abschnitt, "Takt", SuchErgebnis[k]);
    lektion.SchreibeSektion(abschnitt, "Tempo", tempo);
    lektion.SchreibeSektion(abschnitt, "Drum", drum);
    lektion.SchreibeSektion(abschnitt, "Zaehl", zaehl);
  }
  const bool ok = platform::WriteFileAtomic(ziel, text::EncodeForSave(lektion.Text), &fehler);
  // The settings store reads the lesson afresh next time.
  IniClass::_UpdateIniFile(ziel);
  return ok;
}

}  // namespace

std::string SuchLektionPfad() { return ApiClass::AppPfad() + "Search.LSNA"; }

int SuchSichtHoehe() {
  GadgetFabrik* f = M::Fabrik();
  const int hoehe = f && M::Fenster ? f->InnenHoehe(M::Fenster) : M::FensterHoehe;
  return std::max(0, hoehe - kPanelHoehe);
}

void SetzeLeistenBereich(int slider, int sicht, int gesamt) {
  Gadget* g = M::Slider[slider];
  if (!g) return;
  // The bar scrolls the strip's top from 0 down to where its end meets the view's bottom.
  const int max = std::max(0, gesamt - sicht);
  g->SetRange(0, max);
  g->SetPageStep(std::max(1, sicht));
  if (g->Value() > max) g->SetValue(max);
  if (g->Value() < 0) g->SetValue(0);
}

int ErgebnisLeistenHoehe() {
  int gesamt = 0;
  for (int j = 1; j < kSuchPlaetze; ++j) {
    if (const platform::Image* bild = MusterVon(SuchErgebnis[j])) gesamt += bild->Height() + kStreifenAbstand;
  }
  return gesamt;
}

int LektionsLeistenHoehe() {
  int gesamt = 0;
  for (const LektionTyp& step : LektionsListe) {
    const platform::Image* bild = MusterVon(step.Datei);
    gesamt += bild ? bild->Height() + kStreifenAbstand : kLeererPlatz;
  }
  const int leer = kLektionsPlaetze - static_cast<int>(LektionsListe.size());
  if (leer > 0) gesamt += leer * kLeererPlatz;
  return gesamt;
}

int SucheTakte() {
  if (SuchHaken.SucheBeginnt) SuchHaken.SucheBeginnt();  // a running score export ends
  for (std::string& name : SuchErgebnis) name.clear();

  int i = 0;
  for (int n = 1; n <= kEingebauteSuche; ++n) Finde("Takt0000" + std::to_string(n) + ".tkt", i);
  // The user's folder is listed once: asking for each of the 399 possible names cost a
  // file open each, paid by every lesson load.
  for (int n : BenutzerTaktNummern(1, kBenutzerSuche)) Finde(BenutzerTaktName(n), i);
  SuchAnzahl = std::min(i, kSuchPlaetze - 1);

  const int sicht = SuchSichtHoehe();
  SetzeLeistenBereich(M::SLID_SUCH_QUELLE, sicht, ErgebnisLeistenHoehe());
  SetzeLeistenBereich(M::SLID_SUCH_ZIEL, sicht, LektionsLeistenHoehe());

  std::string meldung;
  if (AktModus == kSuche) {
    meldung = ErsetzePlatzhalter("{{The quest returned [*] valid bars}}.", std::to_string(SuchAnzahl));
  }
  if (SuchAnzahl >= 5 && SuchAnzahl <= 98) {
    std::string fehler;
    if (SchreibeSuchLektion(fehler)) {
      meldung = ErsetzePlatzhalter("{{The quest returned [*] valid bars}},", std::to_string(SuchAnzahl)) +
                " " + ErsetzePlatzhalter("{{which can be practiced at '[*]'}}.", "{{Preselection Bars}}");
    } else {
      meldung = ErsetzePlatzhalter("{{Exercise not saved}}: '[*]'", SuchLektionPfad()) + " (" + fehler + ")";
    }
  }
  SetzeStatusText(meldung);
  return SuchAnzahl;
}
