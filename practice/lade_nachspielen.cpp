// SPDX-License-Identifier: GPL-3.0-or-later
// LadeNachspielen: the lesson or bar of a run, taken into use.
#include "practice/lade_nachspielen.h"

#include "bars/datei_namen.h"
#include "bars/lade_hindernis.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/datei_auswahl.h"
#include "base/fehler_meldung.h"
#include "base/localization.h"
#include "base/mdi_gadgets.h"
#include "notation/geometrie.h"
#include "platform/clock.h"
#include "practice/einzaehlen.h"
#include "practice/info_fenster.h"
#include "practice/lauf_flags.h"
#include "practice/modus_wechsel.h"
#include "practice/quiz.h"
#include "sound/metronom_einstellungen.h"

namespace {

constexpr int kUebung = 4, kQuiz = 5;

// Nothing to practise: go back to idle rather than loop a bar that is not there, and say
// why (once the window is idle, so nothing half-loaded shows behind the message).
void NichtGeladen(const std::string& datei, const std::string& grund) {
  AktModus = 0;  // no rating report for a run that never began
  WechsleModus(4, 1);
  const std::string warum = grund.empty() ? std::string() : ": " + Lokalisiere(grund);
  MeldeFehler(ErsetzePlatzhalter("{{Could not load '[*]'}}", NurDateiName(datei)) + warum);
}

// Opens the lesson for practice and marks the steps whose bar cannot be loaded. A lesson
// without any step to practise is not started: false.
bool LektionLaden(const std::string& datei, std::vector<FehlenderStep>& fehlend) {
  SaveTyp::LoadLektionFromKlartext(datei);
  if (const std::string grund = DateiHindernis(datei); !grund.empty()) {
    NichtGeladen(datei, grund);
    return false;
  }
  fehlend = MarkiereFehlendeSteps();
  if (fehlend.size() >= LektionsListe.size()) {
    NichtGeladen(datei, "{{none of its bars can be loaded}} (" + FehlendeStepsText(fehlend) + ")");
    return false;
  }
  return true;
}

// The steps a lesson leaves out are named once its first good bar stands.
void MeldeFehlendeSteps(const std::vector<FehlenderStep>& fehlend) {
  if (fehlend.empty()) return;
  MeldeFehler(
      ErsetzePlatzhalter("{{Steps of '[*]' left out, their bars cannot be loaded}}", LektionsTitel()) + ": " +
      FehlendeStepsText(fehlend) + ". " + Lokalisiere("{{The other steps are practised.}}"));
}

}  // namespace

void LadeNachspielen(const std::string& datei) {
  if (AktModus == kQuiz) {
    QuizStarten();
    return;
  }
  SetzeMassstab(10);
  LeseMetronomEinstellungen();
  EinzaehlenVormerken();
  const std::string endung = GrossEndung(datei);
  if (endung == "LSN" || endung == "LSNA") {
    std::vector<FehlenderStep> fehlend;
    if (!LektionLaden(datei, fehlend)) return;
    SaveTyp::VerwendeIrgendeinenTakt();
    NimmAnfangsTempo();
    MeldeFehlendeSteps(fehlend);
    // The run starts when the player closes the lesson information.
    ZeigeLektionenInfo(datei);
    return;
  }
  if (!SaveTyp::LoadTaktFromKlartext(datei)) {
    NichtGeladen(datei, DateiHindernis(datei));
    return;
  }
  StepAnzahl = 0;
  AutoStartZeit = Millisecs() + 300;
}

void LaufFortsetzen() {
  if (AktModus == kQuiz) {
    QuizRunde();
    return;
  }
  if (AktModus != kUebung || TaktAnzeigen != 1 || UebungLaeuft == 1 || ZeilenAnzahl <= 0) return;
  // Laying the bar out again reads the tempo of its file; the lesson step chose its own.
  const float tempo = AktTempo;
  UebungLaeuft = 1;
  ErwartungenAn = 1;
  SaveTyp::NimmTakt();
  AktTempo = tempo;
  BerechneTaktZeiten();
  EinzaehlenVormerken();
  AutoStartZeit = Millisecs() + 300;
}
