// SPDX-License-Identifier: GPL-3.0-or-later
// Mdi::Event: the gadget actions of the main window, by their source: the toolbar, the
// sliders, the combo boxes and buttons of the panels.
#include "bars/modus_flags.h"
#include "practice/justier_wert.h"
#include "practice/lauf_werkzeuge.h"
#include "shell/drum_editor.h"
#include "shell/editor_form.h"
#include "shell/lektionen_browser.h"
#include "shell/mdi.h"
#include "shell/parameter.h"
#include "shell/slider_helfer.h"
#include "shell/such_panel.h"

namespace {

void WerkzeugAktion(int item) {
  using M = Mdi;
  // An item whose mode is not built stays disabled and does nothing.
  if (!M::WerkzeugBereit(item)) return;
  switch (item) {
    case M::TOOL_NACH:
      LektionenBrowser::Show(4);
      break;
    case M::TOOL_VIER:
      LektionenBrowser::Show(5);
      break;
    case M::TOOL_DRUMS:
      M::StartAls(10, 1);
      break;
    case M::TOOL_DRUCK:
      M::StartAls(7, 1);
      break;
    case M::TOOL_LOAD:
      M::AllLoadingActions();
      break;
    case M::TOOL_SAVE:
      M::AllSavingActions();
      break;
    case M::TOOL_PARA:
      Parameter::Show();
      break;
    default:
      // The end of a run and the run controls (play, stop, next, listen, metronome, drums).
      LaufWerkzeug(item);
      break;
  }
}

}  // namespace

int Mdi::Event(const GadgetEreignis& ereignis) {
  Gadget* quelle = ereignis.Quelle;
  if (!quelle) return 0;
  if (AktModus == 1 && EditorForm::Event(ereignis)) return 0;   // the bar editor's own gadgets
  if (AktModus == 10 && DrumEditor::Event(ereignis)) return 0;  // the drum editor's combo boxes and metre
  if (quelle == ToolBar) {
    WerkzeugAktion(ereignis.Daten);
    return 0;
  }
  for (int i = 0; i < 30; ++i) {
    if (Slider[i] && quelle == Slider[i]) {
      SliderBewegt(i, ereignis.Daten);
      return 0;
    }
  }
  if (quelle == JustierKnopf) {
    JustierwertUebernehmen();
    return 0;
  }
  // The combo boxes and buttons of the panels belong to the drum editor, the bar editor
  // and the lesson assembly of the bar search; they act once those modes are built.
  SuchPanelAktion(quelle);
  return 0;
}
