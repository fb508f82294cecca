// SPDX-License-Identifier: GPL-3.0-or-later
// Mdi::MenuAction: what each entry of the main menu does, and the microphone switch of the
// Options menu.
#include <string>

#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "shell/drum_editor.h"
#include "shell/editor_form.h"
#include "shell/fortschritt_seite.h"
#include "shell/info_fenster_form.h"
#include "shell/lektionen_browser.h"
#include "shell/mdi.h"
#include "shell/mikrofon_wahl.h"
#include "shell/parameter.h"
#include "shell/tmy_app.h"
#include "sound/audio_input.h"

namespace {

constexpr int kUebung = 4;

// The automatic lessons live in the settings folder.
void AutomatischeLektion(const std::string& name) {
  AktModus = kUebung;
  AktDatei = ApiClass::AppPfad() + name;
  Mdi::StartAls(2, 0);
}

}  // namespace

void Mdi::MenuAction(int number) {
  // An entry whose mode is not built stays disabled; should its number arrive anyway, it
  // does nothing.
  if (!MenuBereit(number)) return;
  switch (number) {
    case MENU_BROWS:
      // The File menu's browser is for practice, whatever the toolbar opened it for last.
      LektionenBrowser::Show(kUebung);
      break;
    case MENU_OPEN:
      AllLoadingActions();
      break;
    case MENU_SUB_5:
      AutomatischeLektion("New.LSNA");
      break;
    case MENU_SUB_6:
      AutomatischeLektion("Last5.LSNA");
      break;
    case MENU_SUB_7:
      AutomatischeLektion("Search.LSNA");
      break;
    case MENU_SAVE:
      AllSavingActions();
      break;
    case MENU_CLOSE:
      StartAls(4, 1);
      break;
    case MENU_PDF:
      StartAls(7, 1);
      break;
    case MENU_EXIT:
      // An unsaved bar or drum pattern: the user cancelled.
      if (!EditorForm::Verlassen() || !DrumEditor::Verlassen()) break;
      ProgrammEnde();  // as the close box: a run goes into the history
      break;
    case MENU_PLAY:
      LektionenBrowser::Show(4);
      break;
    case MENU_VIER:
      LektionenBrowser::Show(5);
      break;
    case MENU_DRUM:
      StartAls(10, 1);
      break;
    case MENU_EDIT:
      StartAls(3, 1);
      break;
    case MENU_LESSON:
      StartAls(11, 1);
      break;
    case MENU_ABOUT:
      InfoFenster::ZeigeUeber();
      break;
    case MENU_PARA:
      Parameter::Show();
      break;
    case MENU_JUST:
      StartAls(0, 1);
      break;
    case MENU_HELP:
      InfoFenster::ZeigeHilfe();
      break;
    case MENU_MIKRO:
      MikrofonWaehlen(MikrofonAn != 1);
      break;
    case MENU_FORTSCHRITT:
      FortschrittSeite::Show();
      break;
    case MENU_UNDO:
      Rueckgaengig();
      break;
    case MENU_REDO:
      Wiederholen();
      break;
    default:
      break;
  }
}
