// SPDX-License-Identifier: GPL-3.0-or-later
// Which commands of the main window are offered, and the forgetting of its gadgets.
#include "base/mdi_gadgets.h"

#include <algorithm>
#include <iterator>

namespace {
GadgetFabrik* fabrik = nullptr;
}  // namespace

GadgetFabrik* MdiGadgets::Fabrik() { return fabrik; }

void MdiGadgets::SetzeFabrik(GadgetFabrik* f) { fabrik = f; }

void MdiGadgets::DisableAllTools() {
  for (int item : {TOOL_HOER, TOOL_DRUM, TOOL_METRO}) {
    if (Werkzeug[item]) Werkzeug[item]->SetPressed(false);
  }
  for (int item = 0; item <= TOOL_SAVE; ++item) {
    if (Werkzeug[item]) Werkzeug[item]->SetEnabled(false);
  }
}

void MdiGadgets::SchalteWerkzeug(int item, bool an) {
  if (item < 0 || item >= kToolAnzahl || !Werkzeug[item]) return;
  Werkzeug[item]->SetEnabled(an && WerkzeugBereit(item));
}

void MdiGadgets::SchalteMenu(int id, bool an) {
  if (id < 0 || id >= 50 || !Menu[id]) return;
  Menu[id]->SetEnabled(an && MenuBereit(id));
}

// Each toolbar item stays disabled until the mode behind its command works; the issue
// that builds a mode switches its items on here.
bool MdiGadgets::WerkzeugBereit(int item) {
  switch (item) {
    // The practice run: its end, its run controls, and the lesson browser that starts it.
    case TOOL_EXIT:
    case TOOL_NACH:
    case TOOL_PLAY:
    case TOOL_NEXT:
    case TOOL_STOP:
    case TOOL_HOER:
    case TOOL_METRO:
    case TOOL_DRUM:
      return true;
    case TOOL_VIER:  // the four-bar quiz, through the lesson browser
      return true;
    // Loading and saving are offered only by the bar editor, the drum editor, the score
    // view and the bar search; the bar editor loads and saves bars.
    case TOOL_LOAD:
    case TOOL_SAVE:
      return true;
    case TOOL_DRUMS:  // the drum editor
      return true;
    case TOOL_DRUCK:  // the PDF score
      return true;
    case TOOL_PARA:  // the settings dialog
      return true;
    default:
      return false;  // the empty icons have no command
  }
}

// Each menu entry stays disabled until the mode behind its command works; the issue that
// builds a mode switches its entries on here. The menus themselves only open.
bool MdiGadgets::MenuBereit(int id) {
  switch (id) {
    case MENU_FILE:
    case MENU_START:
    case MENU_OPTI:
    case MENU_RECENT:
      return true;
    // The practice run: open, the automatic exercises, close, exit, the adjustment run.
    case MENU_OPEN:
    case MENU_SUB_5:
    case MENU_SUB_6:
    case MENU_CLOSE:
    case MENU_EXIT:
    case MENU_JUST:
      return true;
    // The lesson browser, which leads into practice and the quiz.
    case MENU_BROWS:
    case MENU_PLAY:
    case MENU_VIER:
      return true;
    case MENU_ABOUT:  // the information window
    case MENU_HELP:
      return true;
    case MENU_MIKRO:  // the audio input
      return true;
    case MENU_FORTSCHRITT:  // the progress page
      return true;
    case MENU_SAVE:  // saving: the bar editor, the drum editor, the score and the bar search
      return true;
    case MENU_PDF:  // the PDF score
      return true;
    case MENU_DRUM:  // the drum editor
      return true;
    case MENU_EDIT:  // the bar editor
      return true;
    case MENU_BEARBEITEN:  // undo and redo, offered by a screen with a history
    case MENU_UNDO:
    case MENU_REDO:
      return true;
    case MENU_LESSON:  // the bar search
    case MENU_SUB_7:   // its lesson of preselected bars
      return true;
    case MENU_PARA:  // the settings dialog
      return true;
    default:
      return false;
  }
}

void MdiGadgets::SwitchSomeMenus(const std::vector<int>& aus, const std::vector<int>& an) {
  for (int id : aus) {
    if (id == 0) break;
    SchalteMenu(id, false);
  }
  for (int id : an) {
    if (id == 0) break;
    SchalteMenu(id, true);
  }
}

void MdiGadgets::VergissGadgets() {
  Fenster = Leinwand = ToolBar = nullptr;
  Fortschritt = ProzentLinks = ProzentRechts = TempoAnzeige = PdfFortschritt = PdfTaktName = nullptr;
  TendenzAnzeige = RampeAnzeige = JustierKnopf = nullptr;
  std::fill(std::begin(Werkzeug), std::end(Werkzeug), nullptr);
  std::fill(std::begin(Menu), std::end(Menu), nullptr);
  std::fill(std::begin(Panel), std::end(Panel), nullptr);
  std::fill(std::begin(Slider), std::end(Slider), nullptr);
  std::fill(std::begin(SliderText), std::end(SliderText), nullptr);
  std::fill(std::begin(SliderAnzeige), std::end(SliderAnzeige), nullptr);
  std::fill(std::begin(Button), std::end(Button), nullptr);
  std::fill(std::begin(Combo), std::end(Combo), nullptr);
}
