// The main window's slider and combo helpers, the enabling of its commands and the idle
// look; the window itself is built in mdi_form.cpp and mdi_panels.cpp.
#include "core/mdi.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "core/mdi_editor_wahl.h"
#include "notation/leinwand.h"
#include "platform/canvas.h"

int AktLaenge = 0;
int AktHoehe = 2;
int AktPause = 0;
int AktTyp = 0;
int AktBalken = 2;
int AktBogen = 0;

namespace {
GadgetFabrik* fabrik = nullptr;
std::unique_ptr<platform::Canvas> leinwandBild;
}  // namespace

GadgetFabrik* Mdi::Fabrik() { return fabrik; }
platform::Canvas* Mdi::LeinwandBild() { return leinwandBild.get(); }

int Mdi::CreateMySlider(int index, const std::string& caption, int x, int y, Gadget* panel, int min, int max,
                        int value, int style) {
  GadgetFabrik* f = fabrik;
  if (!f || index < 0 || index >= 30) return -1;
  if (style == 0) {
    SliderText[index] =
        f->Label(panel, caption + " ", {x - 150, y + 3, 150, 20}, Ausrichtung::kRechts, Rahmen::kKeiner);
    Slider[index] = f->Schieber(panel, SchieberArt::kStepper, false, {x, y, 32, 26});
    SliderAnzeige[index] =
        f->Label(panel, "", {x + 32, y + 3, 40, 20}, Ausrichtung::kMitte, Rahmen::kEingesunken);
  } else {
    SliderText[index] =
        f->Label(panel, caption, {x + 10, y + 22, 120, 15}, Ausrichtung::kMitte, Rahmen::kKeiner);
    Slider[index] = f->Schieber(panel, SchieberArt::kSpur, false, {x, y, 150, 35});
    SliderAnzeige[index] =
        f->Label(panel, "", {x + 150, y + 10, 40, 20}, Ausrichtung::kMitte, Rahmen::kEingesunken);
  }
  Slider[index]->SetRange(min, max);
  Slider[index]->SetValue(value);
  SliderAnzeige[index]->SetText(std::to_string(value));
  return 0;
}

Gadget* Mdi::AddComboBox(const std::string& caption, int x, int y, Gadget* panel) {
  if (!fabrik) return nullptr;
  fabrik->Label(panel, caption, {x - 120, y + 2, 110, 24}, Ausrichtung::kRechts, Rahmen::kKeiner);
  return fabrik->Combo(panel, {x, y, 250, 26});
}

void Mdi::FuelleInstrumente(const std::vector<std::string>& namen) {
  if (!Combo[COMBO_INSTR]) return;
  std::vector<std::string> items;
  for (const std::string& name : namen) {
    if (name.empty() || items.size() == 49) break;
    items.push_back(name);
  }
  Combo[COMBO_INSTR]->SetItems(items);
}

void Mdi::DisableAllTools() {
  for (int item : {TOOL_HOER, TOOL_DRUM, TOOL_METRO}) {
    if (Werkzeug[item]) Werkzeug[item]->SetPressed(false);
  }
  for (int item = 0; item <= TOOL_SAVE; ++item) {
    if (Werkzeug[item]) Werkzeug[item]->SetEnabled(false);
  }
}

void Mdi::SchalteWerkzeug(int item, bool an) {
  if (item < 0 || item >= kToolAnzahl || !Werkzeug[item]) return;
  Werkzeug[item]->SetEnabled(an && WerkzeugBereit(item));
}

void Mdi::SchalteMenu(int id, bool an) {
  if (id < 0 || id >= 50 || !Menu[id]) return;
  Menu[id]->SetEnabled(an && MenuBereit(id));
}

// Each toolbar item stays disabled until the mode behind its command works; the issue
// that builds a mode switches its items on here.
bool Mdi::WerkzeugBereit(int item) {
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
    // view and the bar search.
    case TOOL_LOAD:
    case TOOL_SAVE:
      return false;
    case TOOL_DRUMS:  // the drum editor
      return false;
    case TOOL_DRUCK:  // the PDF score
      return false;
    case TOOL_PARA:  // the settings dialog
      return false;
    default:
      return false;  // the empty icons have no command
  }
}

// Each menu entry stays disabled until the mode behind its command works; the issue that
// builds a mode switches its entries on here. The menus themselves only open.
bool Mdi::MenuBereit(int id) {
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
    case MENU_SAVE:  // saving: the bar editor, the drum editor, the score and the bar search
      return false;
    case MENU_PDF:  // the PDF score
      return false;
    case MENU_DRUM:  // the drum editor
      return false;
    case MENU_EDIT:  // the bar editor
      return false;
    case MENU_LESSON:  // the bar search
    case MENU_SUB_7:   // its lesson of preselected bars
      return false;
    case MENU_PARA:  // the settings dialog
      return false;
    default:
      return false;
  }
}

void Mdi::Abbauen() {
  fabrik = nullptr;
  if (leinwandBild && &::Leinwand() == leinwandBild.get()) SetzeLeinwand(nullptr);
  leinwandBild.reset();
  Fenster = Leinwand = ToolBar = nullptr;
  Fortschritt = ProzentLinks = ProzentRechts = PdfFortschritt = PdfTaktName = nullptr;
  std::fill(std::begin(Werkzeug), std::end(Werkzeug), nullptr);
  std::fill(std::begin(Menu), std::end(Menu), nullptr);
  std::fill(std::begin(Panel), std::end(Panel), nullptr);
  std::fill(std::begin(Slider), std::end(Slider), nullptr);
  std::fill(std::begin(SliderText), std::end(SliderText), nullptr);
  std::fill(std::begin(SliderAnzeige), std::end(SliderAnzeige), nullptr);
  std::fill(std::begin(Button), std::end(Button), nullptr);
  std::fill(std::begin(Combo), std::end(Combo), nullptr);
}

void Mdi::BeginneForm(GadgetFabrik& f) {
  Mdi::Abbauen();
  fabrik = &f;
  leinwandBild = std::make_unique<platform::Canvas>(2000, 1000);
  // The bar is painted straight into the pixels the window shows.
  SetzeLeinwand(leinwandBild.get());
}
