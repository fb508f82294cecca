// SPDX-License-Identifier: GPL-3.0-or-later
// The drum editor screen: grid drawing, cell clicks, instruments, resolution, the panel's
// sliders, loading and saving patterns, the edit history and the unsaved-pattern question.
#include "shell/drum_editor.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bars/datei_namen.h"
#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "notation/farb_tabelle.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "platform/canvas_font.h"
#include "platform/clock.h"
#include "practice/lauf_flags.h"
#include "practice/quiz.h"
#include "practice/tempo_regler.h"
#include "shell/mdi.h"
#include "shell/slider_helfer.h"
#include "shell/start_als.h"
#include "sound/drums.h"
#include "sound/metronom_einstellungen.h"
#include "sound/nachspielen.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

using M = Mdi;

constexpr int kDrumEditor = 10;
constexpr int kStufeMax = 8;
constexpr int kLinksNeu = 7;   // a left click on an empty cell
constexpr int kRechtsNeu = 4;  // any other button on an empty cell
constexpr int kStufenSchritt = 15;
constexpr int kStartZellBreite = 50;
constexpr int kPanelFarbe = 13;  // the inner colour of the grid's frame
constexpr int kEditorTempo = 120;
constexpr int kEditorMetronom = 20;
constexpr int kEditorDrumVolume = 90;
constexpr int kOhneWiederholung = 999;  // a pattern length that never repeats within a bar
constexpr int kNeustartNach = 300;      // ms before the loop starts again at a new tempo
constexpr int kRaster[4] = {2, 3, 4, 6};

int zellBreite = kStartZellBreite;
int letzteSpalte = -1, letzteZeile = -1;  // the cell edited last
int auswahlZeile = -1;
bool aktiv = false;  // the editor was started and not left since

// What an edit can change, for undo and for the unsaved-pattern check.
struct DrumStand {
  std::vector<int> zellen;  // column-major levels
  std::array<int, kDrumZeilen> instrumente{};
  int raster = 0;
  int zaehler = 0, nenner = 0;
  bool operator==(const DrumStand&) const = default;
};

std::vector<DrumStand> rueckgaengig, wiederholen;
DrumStand gespeichert;

DrumStand Jetzt() {
  DrumStand s;
  s.zellen.reserve(kDrumSpalten * kDrumZeilen);
  for (const auto& spalte : DrumGrid) s.zellen.insert(s.zellen.end(), spalte, spalte + kDrumZeilen);
  std::copy(DrumInstrumente, DrumInstrumente + kDrumZeilen, s.instrumente.begin());
  s.raster = DrumRaster;
  s.zaehler = MetrumZaehler;
  s.nenner = MetrumNenner;
  return s;
}

// The loop again from the start of the bar, with the timing of the current tempo and metre.
void NeuStarten() {
  BerechneTaktZeiten();
  if (Wiedergabe == 1) StartNachspielen(-1, -1, -1);
}

void Herstellen(const DrumStand& s) {
  const bool metrum = s.zaehler != MetrumZaehler || s.nenner != MetrumNenner;
  if (metrum) {
    // The metre is shared with the bar editor; setting it starts an empty bar and stops
    // the sound list, so the loop starts again at the drum editor's tempo.
    const float tempo = AktTempo;
    M::SetMySliderValue(M::SLID_NENN, s.nenner, 0, "");
    M::SetMySliderValue(M::SLID_ZAHL, s.zaehler, 0, "");
    AktTempo = tempo;
  }
  for (int c = 0; c < kDrumSpalten; ++c)
    for (int r = 0; r < kDrumZeilen; ++r) DrumGrid[c][r] = s.zellen[c * kDrumZeilen + r];
  std::copy(s.instrumente.begin(), s.instrumente.end(), DrumInstrumente);
  DrumRaster = s.raster;
  Doppeltakt = 1;
  EventsAusGrid();
  letzteSpalte = letzteZeile = -1;
  M::SetzeDrumGadgets();
  if (metrum) NeuStarten();
}

void HistorieLeeren() {
  rueckgaengig.clear();
  wiederholen.clear();
  gespeichert = Jetzt();
}

// An edit ended: if it changed the pattern, the state before it can be undone.
void Merke(const DrumStand& vorher) {
  if (vorher == Jetzt()) return;
  rueckgaengig.push_back(vorher);
  wiederholen.clear();
  M::RueckgaengigMenus();
}

bool DrumModus() { return AktModus == kDrumEditor; }

int RasterIndex(int raster) {
  for (int i = 0; i < 4; ++i)
    if (kRaster[i] == raster) return i;
  return -1;
}

void VersteckeInstrumente() {
  if (M::Combo[M::COMBO_INSTR]) M::Combo[M::COMBO_INSTR]->SetVisible(false);
  auswahlZeile = -1;
}

// The delayed change of the drum tempo and volume sliders.
void ReglerAnwenden(int nummer, int position) {
  if (nummer == M::SLID_DRUM_VOLUME) {
    DrumVolume = position;  // heard from the next pass on
  } else if (nummer == M::SLID_DRUM_TEMPO) {
    TempoMultiplikator = 1.0f;
    AktTempo = static_cast<float>(position);
    BerechneTaktZeiten();
    AutoStartZeit = Millisecs() + kNeustartNach;
  }
}

void Starten() {
  DrumRaster = 2;
  DrumTaktTicks = kOhneWiederholung;
  Doppeltakt = 1;
  AktTempo = static_cast<float>(kEditorTempo);
  TempoMultiplikator = LiesTempoMultiplikator();
  BerechneTaktZeiten();
  TaktStart = 0;
  LeseMetronomEinstellungen();
  MetronomVolume = kEditorMetronom;
  DrumVolume = kEditorDrumVolume;
  zellBreite = kStartZellBreite;
  letzteSpalte = letzteZeile = -1;
  VersteckeInstrumente();
  StartNachspielen(-1, -1, -1);
  M::SetzeDrumGadgets();
  HistorieLeeren();
  aktiv = true;
  M::RueckgaengigMenus();
}

// Asks about an unsaved pattern; true when it may go.
bool DarfVerlorenGehen() {
  if (!DrumEditor::Ungespeichert()) return true;
  GadgetFabrik* f = M::Fabrik();
  if (!f || !M::Fenster) return true;  // no window, no one to ask
  const int antwort = f->Frage(M::Fenster, "{{Drums}}", "{{The drum pattern has not been saved. Save it?}}",
                               {"{{Save}}", "{{Discard}}", "{{Cancel}}"});
  if (antwort == 1) return true;
  if (antwort != 0) return false;
  DrumEditor::Speichern();
  // A cancelled or refused save keeps the pattern.
  return !DrumEditor::Ungespeichert();
}

void Label(platform::Canvas& c, const std::string& text, double x, double y) {
  c.SetColor(220, 220, 220);
  c.SetAlpha(0.4);
  c.DrawText(text, x, y);
  c.SetAlpha(1.0);
  c.DrawText(text, x, y);
}

}  // namespace

void Mdi::SetzeDrumGadgets() {
  SetMySliderValue(SLID_DRUM_TEMPO, GanzZahl(AktTempo), 0, "");
  SetMySliderValue(SLID_DRUM_ZAHL, MetrumZaehler, 0, "");
  SetMySliderValue(SLID_DRUM_NENN, MetrumNenner, 0, "");
  SetMySliderValue(SLID_DRUM_VOLUME, DrumVolume, 0, "");
  if (Combo[COMBO_RASTER]) Combo[COMBO_RASTER]->SetSelection(RasterIndex(DrumRaster));
}

int DrumEditor::Spalten() {
  if (MetrumNenner <= 0) return 0;
  // The grid holds 50 columns; a longer bar at a fine resolution shows its first 50.
  return std::min(kDrumSpalten, MetrumZaehler * Doppeltakt * DrumRaster * 4 / MetrumNenner);
}

int DrumEditor::ZellBreite() { return zellBreite; }
int DrumEditor::AuswahlZeile() { return auswahlZeile; }

void MaleDrumGrid() {
  Doppeltakt = 1;
  SetzeMassstab(10);
  const int breite = MetrumZaehler * Doppeltakt * DrumRaster;
  if (breite > 38) {
    zellBreite = 15;
  } else if (breite > 27) {
    zellBreite = 20;
  } else if (breite > 16) {
    zellBreite = 30;
  } else if (breite > 12) {
    zellBreite = 40;
  }
  const int spalten = DrumEditor::Spalten();
  const int gridX = kDrumLinks + kDrumNamenBreite;
  const int h = kDrumZeilenHoehe;

  platform::Canvas& c = Leinwand();
  c.SetScale(1, 1);
  c.Clear(232, 232, 232);
  MaleRahmen(kDrumLinks - 20, kDrumOben - 20, kDrumNamenBreite + spalten * zellBreite + 40, 12 * h + 20,
             kPanelFarbe);
  c.SetBlend(platform::Blend::kAlpha);
  c.SetAlpha(1.0);
  SetzeFarbCode(c, kPanelFarbe);
  c.DrawRect(kDrumLinks, kDrumOben, kDrumNamenBreite + spalten * zellBreite, 11 * h);
  // Row backgrounds: every other row a little lighter.
  for (int zeile = 0; zeile < kDrumZeilen; zeile += 2) {
    c.SetColor(255, 255, 255);
    c.SetAlpha(0.06);
    c.DrawRect(kDrumLinks, kDrumOben + (zeile + 1) * h, kDrumNamenBreite + spalten * zellBreite, h);
  }
  c.SetAlpha(1.0);

  // The labels in a plain sans-serif of the row's size, loaded once.
  static const platform::Font kSchrift = platform::LoadFont(DatenPfad + "arial.ttf", 14);
  c.SetFont(kSchrift);
  const int schritt = std::max(1, DrumRaster / 2);
  const int schlagSpalten = MetrumNenner > 0 ? DrumRaster * 4 / MetrumNenner : 0;
  for (int t = 0; t < spalten; t += schritt) {
    std::string text = "+";
    if (schlagSpalten > 0 && t % schlagSpalten == 0)
      text = std::to_string(static_cast<int>(static_cast<double>(t) / DrumRaster * MetrumNenner / 4 + 1));
    Label(c, text, gridX + (t + 0.4) * zellBreite, kDrumOben + 0.25 * h);
  }
  for (int zeile = 0; zeile < kDrumZeilen; ++zeile)
    Label(c, DrumName(DrumInstrumente[zeile]), kDrumLinks + 10, kDrumOben + (zeile + 1) * h + 0.25 * h);

  static constexpr int kBlau[kStufeMax][3] = {{139, 173, 206}, {132, 172, 213}, {125, 171, 220},
                                              {118, 170, 227}, {111, 169, 234}, {104, 168, 241},
                                              {97, 168, 248},  {90, 166, 255}};
  for (int spalte = 0; spalte < spalten; ++spalte) {
    for (int zeile = 0; zeile < kDrumZeilen; ++zeile) {
      const int stufe = DrumGrid[spalte][zeile];
      const double x = gridX + spalte * zellBreite + 1;
      const double y = kDrumOben + (zeile + 1) * h + 5;
      if (stufe > 0 && stufe <= kStufeMax) {
        c.SetColor(kBlau[stufe - 1][0], kBlau[stufe - 1][1], kBlau[stufe - 1][2]);
        c.DrawRect(x, y, zellBreite - 1, h - 8);
        if (spalte == letzteSpalte && zeile == letzteZeile) {
          c.SetColor(1, 1, 1);
          c.DrawText(std::to_string(stufe * kStufenSchritt), x + 2, y);
        }
      } else if (DrumRaster > 0 && spalte % DrumRaster == 0) {
        c.SetColor(108, 114, 132);
        c.DrawRect(x, y, zellBreite - 1, h - 8);
      }
    }
  }
}

void DrumGridKlick(int x, int y, int button) {
  const int h = kDrumZeilenHoehe;
  if (y <= kDrumOben + h || y >= kDrumOben + 11 * h) return;
  const int zeile = (y - kDrumOben - h) / h;
  if (zeile < 0 || zeile >= kDrumZeilen) return;
  if (x > kDrumLinks && x < kDrumLinks + kDrumNamenBreite) {
    Gadget* combo = M::Combo[M::COMBO_INSTR];
    if (!combo || combo->Items().empty()) return;  // no names to choose from
    auswahlZeile = zeile;
    combo->SetSelection(DrumInstrumente[zeile] - kErsteDrumTaste);
    if (GadgetFabrik* f = M::Fabrik())
      f->SetzeOrt(combo, {kDrumLinks + 1, kDrumOben + (zeile + 1) * h + 2, 159, 30});
    combo->SetVisible(true);
    return;
  }
  const int gridX = kDrumLinks + kDrumNamenBreite;
  const int spalten = DrumEditor::Spalten();
  if (x <= gridX || x >= gridX + spalten * zellBreite) return;
  const int spalte = (x - gridX) / zellBreite;
  if (spalte < 0 || spalte >= spalten) return;
  VersteckeInstrumente();
  const DrumStand vorher = Jetzt();
  int& stufe = DrumGrid[spalte][zeile];
  if (button == 1) {
    stufe = stufe == 0 ? kLinksNeu : (stufe >= kStufeMax ? 1 : stufe + 1);
  } else {
    stufe = stufe == 0 ? kRechtsNeu : 0;
  }
  letzteSpalte = spalte;
  letzteZeile = zeile;
  Doppeltakt = 1;
  EventsAusGrid();
  Merke(vorher);
}

void DrumInstrumentWaehlen(int item) {
  const int zeile = auswahlZeile;
  VersteckeInstrumente();
  if (zeile < 0 || zeile >= kDrumZeilen || item < 0) return;
  const DrumStand vorher = Jetzt();
  DrumInstrumente[zeile] = item + kErsteDrumTaste;
  Doppeltakt = 1;
  EventsAusGrid();
  Merke(vorher);
}

void DrumRasterWaehlen(int item) {
  if (item < 0 || item >= 4) return;
  const DrumStand vorher = Jetzt();
  VersteckeInstrumente();
  Doppeltakt = 1;
  EventsAusGrid();
  const std::vector<DrumEventTyp> alt = DrumEvents;
  DrumEventsLoeschen();
  DrumRaster = kRaster[item];
  // A hit keeps its cell when its position is a column of the new grid.
  for (const DrumEventTyp& e : alt)
    if (e.Pos * DrumRaster * 4 % kTicksProGanze == 0) DrumEvents.push_back(e);
  GridAusEvents();
  EventsAusGrid();
  letzteSpalte = letzteZeile = -1;
  Merke(vorher);
}

void DrumEditor::Anmelden() {
  ModusHooks.DrumEditorStart = &Starten;
  ModusHooks.DrumEditorVerlassen = &DrumEditor::Verlassen;
  // The other sliders of the delayed change stay as they are.
  WeitereReglerHook = [vorher = std::move(WeitereReglerHook)](int nummer, int position) {
    if (nummer == M::SLID_DRUM_TEMPO || nummer == M::SLID_DRUM_VOLUME) {
      ReglerAnwenden(nummer, position);
    } else if (vorher) {
      vorher(nummer, position);
    }
  };
}

bool DrumEditor::Anhalten() {
  const bool spielte = M::Werkzeug[M::TOOL_STOP] && M::Werkzeug[M::TOOL_STOP]->Enabled();
  // Stopping the bar forgets the drum events and the grid; the pattern being edited stays.
  const std::vector<DrumEventTyp> events = DrumEvents;
  const DrumStand stand = Jetzt();
  StopNachspielen();
  for (int c = 0; c < kDrumSpalten; ++c)
    for (int r = 0; r < kDrumZeilen; ++r) DrumGrid[c][r] = stand.zellen[c * kDrumZeilen + r];
  DrumEvents = events;
  return spielte;
}

void DrumEditor::NachMenue(bool spielte) {
  if (DrumModus() && spielte && Wiedergabe == 1) StartNachspielen(-1, -1, -1);
}

bool DrumEditor::Event(const GadgetEreignis& ereignis) {
  Gadget* quelle = ereignis.Quelle;
  if (!quelle) return false;
  if (quelle == M::Combo[M::COMBO_INSTR]) {
    DrumInstrumentWaehlen(ereignis.Daten);
    return true;
  }
  if (quelle == M::Combo[M::COMBO_RASTER]) {
    DrumRasterWaehlen(ereignis.Daten);
    return true;
  }
  for (int slider : {M::SLID_DRUM_ZAHL, M::SLID_DRUM_NENN}) {
    if (quelle != M::Slider[slider]) continue;
    // The metre is shared with the bar editor; a new metre starts an empty pattern (and
    // an empty bar, which stops the sound list), so the loop starts again at the drum
    // editor's tempo.
    const DrumStand vorher = Jetzt();
    SliderBewegt(slider, ereignis.Daten);
    if (M::Slider[M::SLID_DRUM_TEMPO] && M::Slider[M::SLID_DRUM_TEMPO]->Value() > 0)
      AktTempo = static_cast<float>(M::Slider[M::SLID_DRUM_TEMPO]->Value());
    Doppeltakt = 1;
    letzteSpalte = letzteZeile = -1;
    M::SetzeDrumGadgets();
    NeuStarten();
    Merke(vorher);
    return true;
  }
  return false;
}

void DrumEditor::Laden() {
  M::SchalteWerkzeug(M::TOOL_STOP, false);
  M::SchalteWerkzeug(M::TOOL_PLAY, true);
  SoundTyp::ResetListe();
  if (!DarfVerlorenGehen()) return;
  if (DrumPatternOeffnen() != 1) return;
  Doppeltakt = 1;
  letzteSpalte = letzteZeile = -1;
  VersteckeInstrumente();
  M::SetzeDrumGadgets();
  HistorieLeeren();
  M::RueckgaengigMenus();
}

void DrumEditor::Speichern() {
  Doppeltakt = 1;
  if (DrumPatternSpeichern() != 1) return;
  gespeichert = Jetzt();
  // The search panel's drum choice offers the user's patterns by name.
  if (Gadget* combo = M::Combo[M::COMBO_SUCH_DRUM]) {
    std::string name = NurDateiName(AktDatei);
    name = name.substr(0, name.find_last_of('.'));
    std::vector<std::string> items = combo->Items();
    if (!name.empty() && std::find(items.begin(), items.end(), name) == items.end()) {
      const int auswahl = combo->Selection();
      items.push_back(name);
      combo->SetItems(items);
      combo->SetSelection(auswahl);
    }
  }
}

int DrumEditor::Rueckgaengig() {
  if (rueckgaengig.empty()) return 0;
  wiederholen.push_back(Jetzt());
  Herstellen(rueckgaengig.back());
  rueckgaengig.pop_back();
  return 1;
}

int DrumEditor::Wiederholen() {
  if (wiederholen.empty()) return 0;
  rueckgaengig.push_back(Jetzt());
  Herstellen(wiederholen.back());
  wiederholen.pop_back();
  return 1;
}

bool DrumEditor::KannRueckgaengig() { return !rueckgaengig.empty(); }
bool DrumEditor::KannWiederholen() { return !wiederholen.empty(); }

bool DrumEditor::Ungespeichert() { return aktiv && DrumModus() && !(Jetzt() == gespeichert); }

bool DrumEditor::Verlassen() {
  if (!DrumModus()) return true;
  if (!DarfVerlorenGehen()) return false;
  aktiv = false;
  return true;
}

void DrumEditor::ResetForTest() {
  aktiv = false;
  zellBreite = kStartZellBreite;
  letzteSpalte = letzteZeile = -1;
  auswahlZeile = -1;
  rueckgaengig.clear();
  wiederholen.clear();
  gespeichert = Jetzt();
}
