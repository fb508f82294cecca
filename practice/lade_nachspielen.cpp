// SPDX-License-Identifier: GPL-3.0-or-later
// LadeNachspielen: the lesson or bar of a run, taken into use.
#include "practice/lade_nachspielen.h"

#include "bars/datei_namen.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "base/datei_auswahl.h"
#include "base/mdi_gadgets.h"
#include "notation/geometrie.h"
#include "platform/clock.h"
#include "practice/info_fenster.h"
#include "practice/lauf_flags.h"
#include "practice/quiz.h"
#include "sound/metronom_einstellungen.h"

namespace {

constexpr int kQuiz = 5;

}  // namespace

void LadeNachspielen(const std::string& datei) {
  if (AktModus == kQuiz) {
    QuizStarten();
    return;
  }
  SetzeMassstab(10);
  LeseMetronomEinstellungen();
  const std::string endung = GrossEndung(datei);
  if (endung == "LSN" || endung == "LSNA") {
    SaveTyp::LoadLektionFromKlartext(datei);
    SaveTyp::VerwendeIrgendeinenTakt();
    // The run starts when the player closes the lesson information.
    ZeigeLektionenInfo(NurDateiName(datei));
    return;
  }
  SaveTyp::LoadTaktFromKlartext(datei);
  StepAnzahl = 0;
  AutoStartZeit = Millisecs() + 300;
}
