// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving by mode: what File > Open and File > Save as (and the toolbar's folder
// and disk) do in each mode.
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "shell/drum_editor.h"
#include "shell/editor_form.h"
#include "shell/mdi.h"
#include "shell/partitur.h"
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
      DrumEditor::Laden();
      break;
    case kEditor:
      EditorForm::Laden();
      break;
    case kPartitur:
      PartiturOeffnen();
      break;
    case kSuche:
      SucheLaden();
      break;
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
    case kPartitur:
      PartiturSpeichern();
      break;
    case kSuche:
      SucheSpeichern();
      break;
      break;
    default:
      Angehalten();
      StartNachspielen(0, -1, -1);
      if (AktModus == kDrumEditor) {
        DrumEditor::Speichern();
      } else if (AktModus == kEditor) {
        EditorForm::Speichern();
      } else {
        SaveTyp::SaveTaktKlarText();
      }
      break;
  }
}
