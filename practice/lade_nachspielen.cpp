// SPDX-License-Identifier: GPL-3.0-or-later
// LadeNachspielen: the lesson or bar of a run, taken into use.
#include "practice/lade_nachspielen.h"

#include "bars/datei_namen.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/datei_auswahl.h"
#include "base/localization.h"
#include "base/mdi_gadgets.h"
#include "base/status_line.h"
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
    SaveTyp::LoadLektionFromKlartext(datei);
    SaveTyp::VerwendeIrgendeinenTakt();
    // The run starts when the player closes the lesson information.
    ZeigeLektionenInfo(datei);
    return;
  }
  if (!SaveTyp::LoadTaktFromKlartext(datei)) {
    // Nothing to practise: say so and go back to idle rather than loop a bar that is not there.
    SetzeStatusText(ErsetzePlatzhalter("{{Could not load '[*]'}}", NurDateiName(datei)));
    AktModus = 0;  // no rating report for a run that never began
    WechsleModus(4, 1);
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
