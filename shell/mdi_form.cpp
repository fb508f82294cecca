// SPDX-License-Identifier: GPL-3.0-or-later
// Mdi::FormLoad: the main window, its scroll bars, canvas, menus, toolbar and bottom panels,
// in the order the rest of the program relies on (the panel contents: mdi_panels.cpp).
#include <string>
#include <vector>

#include "base/api_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "platform/png_image.h"
#include "shell/mdi.h"
#include "shell/mdi_bilder.h"
#include "shell/partitur.h"
#include "sound/drums.h"

namespace {

std::string Blanks(int n) { return std::string(n, ' '); }

}  // namespace

int Mdi::FormLoad(GadgetFabrik& f) {
  BeginneForm(f);
  const int b = FensterBreite, h = FensterHoehe;

  Fenster = f.Fenster(std::string("{{Tappwerk}} (Version ") + VersionsText + ")", b, h);

  // The drum editor's instrument chooser pops up over the drum grid; hidden until then.
  Combo[COMBO_INSTR] = f.Combo(Fenster, {111, 111, 158, 30});
  Combo[COMBO_INSTR]->SetVisible(false);

  Slider[SLID_SUCH_QUELLE] = f.Schieber(Fenster, SchieberArt::kRollbalken, true, {0, 0, 18, h - 140},
                                        kAnkerLinks | kAnkerOben | kAnkerUnten);
  Slider[SLID_SUCH_QUELLE]->SetRange(h - 140, 3000);
  Slider[SLID_SUCH_ZIEL] = f.Schieber(Fenster, SchieberArt::kRollbalken, true, {b - 18, 0, 18, h - 140},
                                      kAnkerRechts | kAnkerOben | kAnkerUnten);
  Slider[SLID_SUCH_ZIEL]->SetRange(h - 140, 5000);
  // Made and hidden; no mode shows it.
  Slider[SLID_SUCH_PDF] =
      f.Schieber(Fenster, SchieberArt::kRollbalken, false, {368, h * 3 / 4 - 18, b - 36 - 700, 18});
  Slider[SLID_SUCH_PDF]->SetRange(1, 10);
  for (int s : {SLID_SUCH_QUELLE, SLID_SUCH_ZIEL, SLID_SUCH_PDF}) Slider[s]->SetVisible(false);

  Leinwand = f.Leinwand(Fenster, {0, 0, 2000, 1000}, kAnkerLinks | kAnkerOben, LeinwandBild());

  BaueMenus(f);
  BaueWerkzeugleiste(f);
  BauePanels(f);
  BaueDrumPanel(f);
  FuelleInstrumente(DrumNamen);
  BauePdfPanel(f);
  BaueSuchPanel(f);
  BaueSpielPanel(f);
  BaueEditPanel(f);

  PartiturAnmelden();
  DisableAllTools();
  SchalteWerkzeug(TOOL_LOAD, true);
  SchalteWerkzeug(TOOL_PARA, true);
  StartAls(4, 1);
  return 0;
}

void Mdi::BaueMenus(GadgetFabrik& f) {
  auto eintrag = [&](Gadget* menue, const std::string& text, int id) {
    Menu[id] = f.MenueEintrag(menue, text, id);
  };

  Gadget* datei = Menu[MENU_FILE] = f.Menue(Fenster, "{{File}}" + Blanks(3));
  eintrag(datei, "{{Exercise Browser}}" + Blanks(19), MENU_BROWS);
  eintrag(datei, "{{Open}}" + Blanks(19), MENU_OPEN);
  Gadget* automatisch = Menu[MENU_RECENT] = f.Menue(datei, "{{Automatic Exercises}}...");
  eintrag(automatisch, "{{Recent Bar}}", MENU_SUB_5);
  eintrag(automatisch, "{{Recent 5 Bars}}", MENU_SUB_6);
  eintrag(automatisch, "{{Preselection Bars}}", MENU_SUB_7);
  f.MenueTrenner(datei);
  eintrag(datei, "{{Save as}}...", MENU_SAVE);
  f.MenueTrenner(datei);
  eintrag(datei, "{{Close}}", MENU_CLOSE);
  f.MenueTrenner(datei);
  eintrag(datei, "{{Export Exercise as PDF}}", MENU_PDF);
  f.MenueTrenner(datei);
  eintrag(datei, "{{Exit}}", MENU_EXIT);

  // Undo and redo of the screens that keep a history (the bar editor), with the usual keys.
  Gadget* bearbeiten = Menu[MENU_BEARBEITEN] = f.Menue(Fenster, "{{Edit}}" + Blanks(3));
  eintrag(bearbeiten, "{{Undo}}", MENU_UNDO);
  f.Tastenkuerzel(Menu[MENU_UNDO], {"Ctrl+Z"});
  eintrag(bearbeiten, "{{Redo}}", MENU_REDO);
  f.Tastenkuerzel(Menu[MENU_REDO], {"Ctrl+Shift+Z", "Ctrl+Y"});

  Gadget* themen = Menu[MENU_START] = f.Menue(Fenster, "{{Themes}}" + Blanks(3));
  eintrag(themen, "{{Practice rhythm}}", MENU_PLAY);
  eintrag(themen, "{{Hear rhythms}}" + Blanks(16), MENU_VIER);
  eintrag(themen, "{{Drums}}", MENU_DRUM);
  f.MenueTrenner(themen);
  eintrag(themen, "{{Create new bars}}", MENU_EDIT);
  eintrag(themen, "{{Create exercise}}", MENU_LESSON);

  Gadget* optionen = Menu[MENU_OPTI] = f.Menue(Fenster, "{{Options}}" + Blanks(3));
  eintrag(optionen, "{{Info about}} Tappwerk", MENU_ABOUT);
  eintrag(optionen, "{{Program settings}}", MENU_PARA);
  eintrag(optionen, "{{Adjustment}}", MENU_JUST);
  eintrag(optionen, "{{Progress}}", MENU_FORTSCHRITT);
  f.Tastenkuerzel(Menu[MENU_FORTSCHRITT], {"Ctrl+G"});
  eintrag(optionen, "{{Help}}", MENU_HELP);
  eintrag(optionen, "{{MIKRO}}", MENU_MIKRO);

  // Offered once the bar pictures are made; until then its tip says why.
  Menu[MENU_LESSON]->SetEnabled(false);
  Menu[MENU_LESSON]->SetTip("{{Available when the bar pictures are made, a few seconds after the start}}");
  for (int id = 0; id < 50; ++id) {
    if (Menu[id] && !MenuBereit(id)) Menu[id]->SetEnabled(false);
  }
}

void Mdi::BaueWerkzeugleiste(GadgetFabrik& f) {
  static const char* const kTipps[kToolAnzahl] = {
      "{{Close}}",
      "{{Practice rhythm}}",
      "{{Hear rhythms}}",
      "{{Drums}}",
      "{{Export Exercise as PDF}}",
      "{{}}",
      "{{Start}}",
      "{{Next}}",
      "{{Stop}}",
      "{{Play}}",
      "{{Metronome on/off}}",
      "{{with drums}}",
      "{{}}",
      "{{Program settings}}",
      "{{Open}}",
      "{{Save as}}...",
      "{{}}",
      "",
      "",
      "",
  };
  // Without the strip the items are still there, only blank.
  const platform::Image streifen = platform::LoadImageAndTwice(DatenPfad + "toolbar.png");
  if (streifen.Empty()) SetzeStatusText(ErsetzePlatzhalter("{{Could not load '[*]'}}", "toolbar.png"));
  const std::vector<platform::Image> icons = SchneideStreifen(streifen, kIconKante, kToolAnzahl);

  ToolBar = f.Werkzeugleiste(Fenster, kIconKante);
  for (int i = 0; i < kToolAnzahl; ++i) {
    const bool umschalter = i == TOOL_HOER || i == TOOL_METRO || i == TOOL_DRUM;
    Werkzeug[i] = f.Werkzeug(ToolBar, i, icons[i], umschalter, kTipps[i]);
  }
  // The blank items after the last command only pushed the bar past a window of the
  // smallest width; the blanks between the groups stay as their gaps.
  for (int i = TOOL_SAVE + 1; i < kToolAnzahl; ++i) {
    if (Werkzeug[i]) Werkzeug[i]->SetVisible(false);
  }
  DisableAllTools();
}

void Mdi::BauePanels(GadgetFabrik& f) {
  const int h = FensterHoehe;
  const int anker = kAnkerLinks | kAnkerUnten;
  auto panel = [&](int id, Platz platz) {
    Panel[id] = f.Panel(Fenster, platz, Rahmen::kEingesunken, false, anker);
  };
  panel(PAN_EDIT, {-2, h - 170, 2000, 170});
  panel(PAN_DRUM, {-2, h - 100, 2000, 100});
  panel(PAN_SPIEL, {-2, h - 60, 2000, 60});
  panel(PAN_LESSON, {-2, h - 140, 2000, 140});
  panel(PAN_PDF, {-2, static_cast<int>(h * 0.73), f.InnenBreite(Fenster) + 4, static_cast<int>(h * 0.27)});
  // PAN_SPIEL stays until the idle mode hides it.
  for (int id : {PAN_EDIT, PAN_DRUM, PAN_LESSON, PAN_PDF}) Panel[id]->SetVisible(false);
}
