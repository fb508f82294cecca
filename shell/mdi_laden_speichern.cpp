// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving by mode: what File > Open and File > Save as (and the toolbar's folder
// and disk) do in each mode.
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "shell/mdi.h"
#include "shell/such_panel.h"
#include "sound/drums.h"
#include "sound/nachspielen.h"
#include "sound/sound_typ.h"

namespace {

constexpr int kEditor = 1, kUebung = 4, kPartitur = 7, kDrumEditor = 10, kSuche = 11;

void Angehalten() {
  Mdi::SchalteWerkzeug(Mdi::TOOL_STOP, false);
  Mdi::SchalteWerkzeug(Mdi::TOOL_PLAY, true);
  SoundTyp::ResetListe();
}

}  // namespace

void Mdi::AllLoadingActions() {
  switch (AktModus) {
    case kDrumEditor:
      Angehalten();
      DrumPatternOeffnen();
      break;
    case kSuche:
      SucheLaden();
      break;
    case kEditor:    // loading a bar into the editor comes with the bar editor,
    case kPartitur:  // and a lesson for the score with the PDF score
      break;
    default:
      // Choose a lesson (or a bar) and practise it.
      AktModus = kUebung;
      StartAls(2, 1);
      break;
  }
}

void Mdi::AllSavingActions() {
  switch (AktModus) {
    case kSuche:
      SucheSpeichern();
      break;
    case kPartitur:  // the PDF comes with the PDF score
      break;
    default:
      Angehalten();
      StartNachspielen(0, -1, -1);
      if (AktModus == kDrumEditor) {
        DrumPatternSpeichern();
      } else {
        SaveTyp::SaveTaktKlarText();
      }
      break;
  }
}
