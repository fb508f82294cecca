// SPDX-License-Identifier: GPL-3.0-or-later
// Mdi::StartAls: the flags, panels, menus and tools of every mode, the start of a practice
// run, the adjustment run and the quiz, and the end of a run with its rating report.
#include "shell/start_als.h"

#include <string>

#include "bars/datei_namen.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/ini_class.h"
#include "base/text_encoding.h"
#include "notation/geometrie.h"
#include "practice/einzaehlen.h"
#include "practice/lade_nachspielen.h"
#include "practice/lauf_bilanz.h"
#include "practice/lauf_flags.h"
#include "practice/lauf_werkzeuge.h"
#include "practice/modus_wechsel.h"
#include "practice/schuss_typ.h"
#include "practice/tempo_regler.h"
#include "practice/uebungs_chronik.h"
#include "score/pdf_export.h"
#include "shell/mdi.h"
#include "shell/mikrofon_wahl.h"
#include "sound/drums.h"
#include "sound/metronom_einstellungen.h"
#include "sound/midi.h"
#include "sound/nachspielen.h"
#include "sound/takt_kette.h"

StartAlsHooks ModusHooks;

namespace {

// The practice run goes idle through the mode switch at the end of a run or a quiz.
const bool kModusWechselAngemeldet = (SetzeModusWechsel(&Mdi::StartAls), true);

constexpr int kUebung = 4, kQuiz = 5, kEditor = 1, kPartitur = 7, kDrumEditor = 10, kSuche = 11;
constexpr int kKorrekturMax = 250;
constexpr int kPdfPanelHoehe = 120;  // the score's panel: 27 % of the smallest window, and a little

using M = Mdi;

void Werkzeuge(const std::vector<int>& items) {
  for (int item : items) M::SchalteWerkzeug(item, true);
}

void ZeigePanel(int panel, bool an) {
  if (M::Panel[panel]) M::Panel[panel]->SetVisible(an);
}

void Layout(int panelHoehe) {
  PanelHoehe = panelHoehe;
  if (ModusHooks.LayoutAnpassen) ModusHooks.LayoutAnpassen();
}

void TempoRegler(const std::string& beschriftung, int min, int max, int position,
                 const std::string& anzeige) {
  // The window localizes gadget texts (and again when the language changes).
  if (Gadget* t = M::SliderText[M::SLID_TEMPO]) t->SetText(beschriftung);
  if (Gadget* s = M::Slider[M::SLID_TEMPO]) {
    s->SetRange(min, max);
    s->SetValue(position);
  }
  if (Gadget* a = M::SliderAnzeige[M::SLID_TEMPO]) a->SetText(anzeige);
}

bool IstAutomatischeLektion(const std::string& datei) {
  std::string name = NurDateiName(datei);
  const size_t punkt = name.find_last_of('.');
  if (punkt != std::string::npos) name.erase(punkt);
  name = text::ToLower(name);
  return name == "new" || name == "last5";
}

void Justierlauf() {
  OffenenLaufBuchen();
  M::SwitchSomeMenus({4, 10, 11, 16, 2, 3}, {12});
  Justiermodus = 1;
  AktDatei = DatenPfad + "Takt0000999.tkt";  // eight quarter notes at tempo 80
  TaktAnzeigen = 1, Wiedergabe = 1, MelodieAn = 0, UebungLaeuft = 1, ErwartungenAn = 1;
  Ablauf = 0;
  LadeNachspielen(AktDatei);
  M::SchalteWerkzeug(M::TOOL_EXIT, true);
  // The tempo slider becomes the correction slider, running opposite to the correction.
  const int korrektur = IniClass::Value("", "MIDI", "msec");
  TempoRegler("{{Adjustment}} msec", 0, kKorrekturMax, kKorrekturMax - korrektur, std::to_string(korrektur));
  ZeigePanel(M::PAN_SPIEL, true);
  if (M::JustierKnopf) M::JustierKnopf->SetVisible(true);
  TastaturTonAn = 0;  // a tone of its own would only disturb the measurement
  AktModus = kUebung;
  LaufBeginnt(kLaufJustierung);
}

int Uebung(int modus, int frage) {
  // A stopped run is still open when another lesson is chosen: it is booked first.
  OffenenLaufBuchen();
  Layout(60);
  M::SwitchSomeMenus({4, 10, 11, 16, 2, 3}, {12});
  SystemAbstand = 20;
  if (frage == 1) {
    if (GrossEndung(AktDatei) != "LSN") AktDatei = "";
    AktDatei = DateiAuswahl(AktDatei, modus == 1 ? 3 : 1, 0);
  }
  if (AktDatei.empty() || ApiClass::FileExists(AktDatei) == 0) {
    AktModus = 0;  // no report for a run that never began
    return M::StartAls(4, 1);
  }
  TaktAnzeigen = 1, Wiedergabe = 1, MelodieAn = 0, UebungLaeuft = 1, ErwartungenAn = 1;
  // The settings' "with drums" decides whether a run begins with its drums.
  DrumsAn = IniClass::Value("", "MIDI", "MitDrums") == 1 ? 1 : 0;
  if (AktModus == kQuiz) {
    if (IstAutomatischeLektion(AktDatei)) {
      AktModus = 0;
      return M::StartAls(4, 1);
    }
    UebungLaeuft = 0;
  }
  LadeNachspielen(AktDatei);
  if (AktModus != kUebung && AktModus != kQuiz) return 0;  // the quiz refused the file
  LaufBeginnt(AktModus == kQuiz ? kLaufQuiz : kLaufUebung);
  if (AktModus == kQuiz) {
    Werkzeuge(QuizWerkzeuge());
    if (M::Werkzeug[M::TOOL_METRO]) M::Werkzeug[M::TOOL_METRO]->SetPressed(true);
  } else {
    if (M::Fortschritt) M::Fortschritt->SetVisible(false);
    Werkzeuge(UebungsWerkzeuge());
    ZeigeLaufZustand();  // the run is about to start: play is not offered
  }
  if (M::Werkzeug[M::TOOL_DRUM]) M::Werkzeug[M::TOOL_DRUM]->SetPressed(DrumsAn == 1);
  const int faktor = IniClass::Value("", "MIDI", "TempoFaktor");
  TempoRegler("{{Speed}}", -50, 50, faktor, std::to_string(faktor) + "%");
  if (M::JustierKnopf) M::JustierKnopf->SetVisible(false);
  TempoMultiplikator = 1.0f - static_cast<float>(faktor) / 100.0f;
  ZeigeTempo();
  ZeigePanel(M::PAN_SPIEL, true);
  // Last, so a microphone that does not open says why in the status line.
  MikrofonNachEinstellung();
  return 0;
}

void BarEditor() {
  Layout(170);
  M::SwitchSomeMenus({4, 11, 16, 2, 3}, {12});
  M::SchalteWerkzeug(M::TOOL_LOAD, true);
  AktModus = kEditor;
  if (UebungLaeuft == 1) StopNachspielen();
  TaktAnzeigen = 1, Wiedergabe = 0, MelodieAn = 1, UebungLaeuft = 0;
  LeseMetronomEinstellungen();
  SetzeMassstab(8);
  SystemAbstand = 20;
  if (ModusHooks.EditorStart) ModusHooks.EditorStart();
  M::SchalteWerkzeug(M::TOOL_METRO, true);
  if (M::Werkzeug[M::TOOL_METRO]) M::Werkzeug[M::TOOL_METRO]->SetPressed(true);
  M::SchalteWerkzeug(M::TOOL_NEXT, false);
  M::SchalteWerkzeug(M::TOOL_EXIT, true);
  ZeigePanel(M::PAN_EDIT, true);
  TempoMultiplikator = 1.0f;
  AktTempo = 100.0f;
}

void EndeDesLaufs() {
  if (Justiermodus == 1 && M::Slider[M::SLID_TEMPO]) {
    msec = kKorrekturMax - M::Slider[M::SLID_TEMPO]->Value();
    IniClass::Schreiben("", "MIDI", "msec", std::to_string(msec));
  }
  TaktAnzeigen = 0, Wiedergabe = 1, UebungLaeuft = 0, MelodieAn = 0, ErwartungenAn = 1;
  if (ModusHooks.EditorVergessen) ModusHooks.EditorVergessen();
  StopNachspielen();
  // Nothing of the run may start again by itself after it ended.
  AutoStartZeit = 0;
  EinzaehlenVergessen();
  ReglerVergessen();
  M::DisableAllTools();
  Werkzeuge({M::TOOL_PARA, M::TOOL_NACH, M::TOOL_VIER, M::TOOL_DRUMS, M::TOOL_DRUCK});
  for (int p : {M::PAN_EDIT, M::PAN_SPIEL, M::PAN_DRUM, M::PAN_PDF, M::PAN_LESSON}) ZeigePanel(p, false);
  for (int s : {M::SLID_SUCH_QUELLE, M::SLID_SUCH_ZIEL, M::SLID_SUCH_PDF}) {
    if (M::Slider[s]) M::Slider[s]->SetVisible(false);
  }
  M::SwitchSomeMenus({11, 12}, {1, 2, 3, 4, 10, 13, 16});
  if (AktModus == kUebung || AktModus == kQuiz) LaufInChronik();
  if ((AktModus == kUebung || AktModus == kQuiz) && Justiermodus == 0) M::ShowBewertung();
  Justiermodus = 0, AktModus = 0, MidiEmpfang = 0;
  MIDI::Stop();
  AuswahlPos = AuswahlSystem = AuswahlZeile = -1;
  ProzentSumme = TaktAnzahl = GesamtProzent = 0;
  Prozent = 0.0f;
}

void Partitur() {
  M::SwitchSomeMenus({4, 16, 2, 3}, {10, 11, 12});
  ZeigePanel(M::PAN_PDF, true);
  AktModus = kPartitur;
  // The canvas ends above the score's panel, so the preview pages show whole.
  Layout(kPdfPanelHoehe);
  TaktAnzeigen = 1;
  SystemAbstand = 20;
  if (GrossEndung(AktDatei) != "LSN") AktDatei = "";
  Werkzeuge({M::TOOL_EXIT, M::TOOL_LOAD});
  AktDatei = DateiAuswahl(AktDatei, 1, 0);
  if (!AktDatei.empty() && ApiClass::FileExists(AktDatei) && ModusHooks.PartiturLaden) {
    ModusHooks.PartiturLaden(AktDatei);
  }
}

void DrumEditor() {
  Layout(100);
  M::SwitchSomeMenus({4, 16, 2, 3}, {10, 11, 12});
  Werkzeuge({M::TOOL_LOAD, M::TOOL_EXIT, M::TOOL_SAVE});
  M::SchalteWerkzeug(M::TOOL_PLAY, false);
  Werkzeuge({M::TOOL_STOP, M::TOOL_METRO});
  if (M::Werkzeug[M::TOOL_METRO]) M::Werkzeug[M::TOOL_METRO]->SetPressed(true);
  DrumEventsLoeschen();
  AktModus = kDrumEditor;
  TaktAnzeigen = 1;
  StopNachspielen();
  ZeigePanel(M::PAN_DRUM, true);
  DrumsAn = 1, MelodieAn = 0, Wiedergabe = 1;
  if (ModusHooks.DrumEditorStart) ModusHooks.DrumEditorStart();
}

void Suche() {
  Layout(140);
  M::SwitchSomeMenus({4, 11, 16, 2, 3}, {10, 12});
  ZeigePanel(M::PAN_LESSON, true);
  if (ModusHooks.SucheStart) ModusHooks.SucheStart();
  for (int s : {M::SLID_SUCH_QUELLE, M::SLID_SUCH_ZIEL}) {
    if (M::Slider[s]) M::Slider[s]->SetVisible(true);
  }
  AktModus = kSuche;
  TaktAnzeigen = 1;
  SystemAbstand = 20;
  Werkzeuge({M::TOOL_EXIT, M::TOOL_LOAD});
}

}  // namespace

std::vector<int> UebungsWerkzeuge() {
  std::vector<int> items = {M::TOOL_STOP, M::TOOL_EXIT, M::TOOL_HOER, M::TOOL_DRUM};
  if (StepAnzahl > 0) items.push_back(M::TOOL_NEXT);
  return items;
}

std::vector<int> QuizWerkzeuge() { return {M::TOOL_EXIT, M::TOOL_METRO, M::TOOL_DRUM}; }

int Mdi::StartAls(int modus, int frage) {
  if (ModusHooks.EditorVerlassen && !ModusHooks.EditorVerlassen()) return 0;
  if (ModusHooks.DrumEditorVerlassen && !ModusHooks.DrumEditorVerlassen()) return 0;
  // The score's export lays out bar after bar; no other mode may find its bar replaced.
  if (AktModus == kPartitur && modus != kPartitur) PdfExportAbbrechen();
  DisableAllTools();
  // Undo and redo belong to the screen being left; a mode with a history offers them again.
  SwitchSomeMenus({MENU_UNDO, MENU_REDO}, {});
  switch (modus) {
    case 0:
      Justierlauf();
      break;
    case 1:
    case 2:
      return Uebung(modus, frage);
    case 3:
      BarEditor();
      break;
    case 4:
      EndeDesLaufs();
      break;
    case 7:
      Partitur();
      break;
    case 10:
      DrumEditor();
      break;
    case 11:
      Suche();
      break;
    default:
      break;
  }
  return 0;
}
