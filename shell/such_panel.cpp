// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the bar search screen and its place in the program.
#include "shell/such_panel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "bars/datei_namen.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/such_kriterien.h"
#include "bars/such_takte.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "notation/muster_bild.h"
#include "practice/tempo_regler.h"
#include "practice/timer_takt.h"
#include "shell/mdi.h"
#include "shell/slider_helfer.h"
#include "shell/start_als.h"
#include "shell/such_leisten.h"
#include "shell/takt_ziehen.h"

namespace {

using M = Mdi;

constexpr int kSuche = 11;
constexpr int kRadSchritt = 85;    // pixels per notch of the wheel: about one picture
constexpr int kHoechsteStufe = 8;  // lesson levels run 1 .. 8

int Wert(int slider) { return M::Slider[slider] ? M::Slider[slider]->Value() : 0; }
int Auswahl(int combo) { return M::Combo[combo] ? std::max(0, M::Combo[combo]->Selection()) : 0; }

LektionTyp* GewaehlterStep() {
  if (AuswahlStep < 0 || AuswahlStep >= static_cast<int>(LektionsListe.size())) return nullptr;
  return &LektionsListe[AuswahlStep];
}

// The tempo range sliders act 200 ms after the last move, on the chosen step.
void TempoBereichAnwenden(int nummer) {
  if (nummer != M::SlID_TEMPO_SUCH_1 && nummer != M::SlID_TEMPO_SUCH_2) return;
  if (LektionTyp* step = GewaehlterStep()) {
    step->Tempo1 = Wert(M::SlID_TEMPO_SUCH_1);
    step->Tempo2 = Wert(M::SlID_TEMPO_SUCH_2);
  }
}

// The order of the steps as the lesson has it: 1 and 2 in order, any other value random.
void ZeigeAblauf() {
  if (M::Combo[M::COMBO_SUCH_REIHE])
    M::Combo[M::COMBO_SUCH_REIHE]->SetSelection(Ablauf == 1 || Ablauf == 2 ? Ablauf : 0);
}

std::string OhneOrdnerUndEndung(const std::string& pfad) {
  std::string name = NurDateiName(pfad);
  const size_t punkt = name.find_last_of('.');
  return punkt == std::string::npos ? name : name.substr(0, punkt);
}

// Title and level of the lesson about to be saved, asked in the user's language: the
// title its file name, or the title it was loaded with, the level likewise.
bool FrageLektionsKopf(const std::string& pfad, LektionsKopf& kopf) {
  TextUndWahl frage;
  frage.TextFrage = "{{Title}}:";
  frage.WahlFrage = "{{Level}}:";
  for (int stufe = 1; stufe <= kHoechsteStufe; ++stufe) frage.Wahl.push_back(std::to_string(stufe));
  const bool geladen = !LektionsPfad.empty() && LektionsPfad == pfad;
  frage.Text = geladen ? LektionsTitel() : OhneOrdnerUndEndung(pfad);
  const int stufe = geladen ? IniClass::Value(LektionsPfad, "General", "Level") : 0;
  frage.Gewaehlt = std::clamp(stufe, 1, kHoechsteStufe) - 1;
  GadgetFabrik* f = M::Fabrik();
  if (f && !f->FrageTextUndWahl(M::Fenster, "{{Save exercise}}", frage)) return false;
  kopf.Titel = frage.Text.empty() ? OhneOrdnerUndEndung(pfad) : frage.Text;
  kopf.Level = frage.Gewaehlt + 1;
  return true;
}

}  // namespace

void Mdi::SwitchSuchButtons(Gadget* gadget) {
  bool gefunden = false;
  for (int k = 0; k < 14; ++k) {
    Gadget* bild = Button[BUT_S + k];
    if (!gadget || bild != gadget) continue;
    int& kriterium = Suchkriterien[BUT_S + k];
    kriterium = (kriterium + 1) % 3;
    const Farbe farbe = kriterium == 1 ? kSucheMuss : kriterium == 2 ? kSucheNicht : kSucheNeutral;
    bild->SetColour(farbe.r, farbe.g, farbe.b);
    gefunden = true;
  }
  if (gefunden) SucheTakte();
}

bool SuchBildGedrueckt(Gadget* quelle) {
  for (int k = 0; k < 14; ++k) {
    if (quelle && quelle == M::Button[M::BUT_S + k]) {
      M::SwitchSuchButtons(quelle);
      return true;
    }
  }
  return false;
}

std::string SuchDrumName() {
  Gadget* combo = M::Combo[M::COMBO_SUCH_DRUM];
  if (!combo) return "";
  const int s = combo->Selection();
  const std::vector<std::string> items = combo->Items();
  return s > 0 && s < static_cast<int>(items.size()) ? items[s] : std::string();
}

void ZeigeStepDrum(const std::string& drum) {
  Gadget* combo = M::Combo[M::COMBO_SUCH_DRUM];
  if (!combo) return;
  if (drum.empty()) {
    combo->SetSelection(0);
    return;
  }
  // Lessons name their patterns with the extension, the list without it.
  if (WaehleEintrag(combo, drum) < 0 && GrossEndung(drum) == "DRM") {
    WaehleEintrag(combo, drum.substr(0, drum.size() - 4));
  }
}

bool SuchPanelAktion(Gadget* quelle) {
  if (!quelle) return false;
  if (quelle == M::Combo[M::COMBO_SUCH_REIHE]) {
    Ablauf = Auswahl(M::COMBO_SUCH_REIHE);
  } else if (quelle == M::Combo[M::COMBO_SUCH_DRUM]) {
    // Each box changes only its own part of the chosen step.
    if (LektionTyp* step = GewaehlterStep()) step->Drum = SuchDrumName();
  } else if (quelle == M::Combo[M::COMBO_SUCH_ZAEHL]) {
    if (LektionTyp* step = GewaehlterStep()) step->ZaehlenAn = Auswahl(M::COMBO_SUCH_ZAEHL);
  } else if (quelle == M::Button[M::BUT_DRUM_ALL]) {
    for (LektionTyp& step : LektionsListe) step.Drum = SuchDrumName();
  } else if (quelle == M::Button[M::BUT_ZAEHL_ALL]) {
    for (LektionTyp& step : LektionsListe) step.ZaehlenAn = Auswahl(M::COMBO_SUCH_ZAEHL);
  } else if (quelle == M::Button[M::BUT_TEMPO_ALL]) {
    for (LektionTyp& step : LektionsListe) {
      step.Tempo1 = Wert(M::SlID_TEMPO_SUCH_1);
      step.Tempo2 = Wert(M::SlID_TEMPO_SUCH_2);
    }
  } else {
    return false;
  }
  return true;
}

void SuchRad(int x, int drehung) {
  int slider = -1;
  if (InErgebnisLeiste(x)) {
    slider = M::SLID_SUCH_QUELLE;
  } else if (InLektionsLeiste(x)) {
    slider = M::SLID_SUCH_ZIEL;
  }
  Gadget* g = slider >= 0 ? M::Slider[slider] : nullptr;
  if (!g) return;
  const int neu = g->Value() - drehung * kRadSchritt / 120;
  g->SetValue(std::clamp(neu, g->Minimum(), std::max(g->Minimum(), g->Maximum())));
}

void SuchStreifenHook(const GadgetEreignis& ereignis) {
  if (ereignis.Art != EreignisArt::kGadgetAktion || !ereignis.Quelle) return;
  if (ereignis.Quelle != M::Slider[M::SLID_SUCH_QUELLE] && ereignis.Quelle != M::Slider[M::SLID_SUCH_ZIEL])
    return;
  if (M::Fabrik() && M::Leinwand) M::Fabrik()->ZeichneJetzt(M::Leinwand);
}

// A new exercise: no steps, no file, the order the panel shows.
void NeueLektion() {
  LektionsListe.clear();
  StepAnzahl = 0;
  LektionsName.clear();
  LektionsPfad.clear();
  Ablauf = Auswahl(M::COMBO_SUCH_REIHE);
}

void SucheStart() {
  NeueLektion();
  TaktZiehenZuruecksetzen();
  SucheTakte();
  // The screen opens with both strips at their top.
  for (int s : {M::SLID_SUCH_QUELLE, M::SLID_SUCH_ZIEL}) {
    if (M::Slider[s]) M::Slider[s]->SetValue(0);
  }
  SpeichernSchalten();
}

void SucheLaden() {
  AktDatei = DateiAuswahl(AktDatei, 1, 0);
  if (!AktDatei.empty() && ApiClass::FileExists(AktDatei) && GrossEndung(AktDatei) == "LSN") {
    SaveTyp::LoadLektionFromKlartext(AktDatei);
    ZeigeAblauf();
    // Steps whose bars the background loading has not made (or never makes: bars saved
    // under a name of their own) get their pictures now.
    MusterFuerLektion();
  }
  TaktZiehenZuruecksetzen();
  SucheTakte();
  SpeichernSchalten();
}

void SucheSpeichern() {
  AktDatei = DateiAuswahl(AktDatei, 1, 1);
  if (AktDatei.empty()) return;
  LektionsKopf kopf;
  if (!FrageLektionsKopf(AktDatei, kopf)) {
    SetzeStatusText(ErsetzePlatzhalter("{{Exercise not saved}}: '[*]'", AktDatei));
    return;
  }
  SaveTyp::SaveLektionII(AktDatei, &kopf);
}

void InstalliereBarSuche() {
  TimerTaktHooks.HintergrundLaden = [] { LadeMusterImHintergrund(); };
  TimerTaktHooks.HintergrundOffen = MusterLadenOffen;
  ModusHooks.SucheStart = SucheStart;
  // The drum editor's sliders may sit in the same hook; theirs stay as they are.
  WeitereReglerHook = [vorher = std::move(WeitereReglerHook)](int nummer, int position) {
    if (nummer == M::SlID_TEMPO_SUCH_1 || nummer == M::SlID_TEMPO_SUCH_2) {
      TempoBereichAnwenden(nummer);
    } else if (vorher) {
      vorher(nummer, position);
    }
  };
  SetzeVorEreignisHook(SuchStreifenHook);
}
