// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: FormLoad, which builds it through a gadget factory (Qt in the program,
// headless in tests), its slider helpers, its command and gadget dispatch and the mode
// switch. Its gadget numbers and tables come from MdiGadgets (base/mdi_gadgets.h).
#pragma once

#include <string>
#include <vector>

#include "base/mdi_gadgets.h"

namespace platform {
class Canvas;
}

class Mdi : public MdiGadgets {
 public:
  // Builds the whole window with the factory, which must outlive the gadgets. Returns 0.
  static int FormLoad(GadgetFabrik& fabrik);
  // The pixels of the canvas, made by FormLoad (nullptr before).
  static platform::Canvas* LeinwandBild();

  // A slider with its caption and value labels, stored at `index` of Slider, SliderText,
  // SliderAnzeige. Style 0 is a small stepper, any other a track bar. 0, or -1 for an
  // index outside the tables.
  static int CreateMySlider(int index, const std::string& caption, int x, int y, Gadget* panel, int min,
                            int max, int value, int style);
  // A right-aligned caption and a combo box to its right; returns the combo box.
  static Gadget* AddComboBox(const std::string& caption, int x, int y, Gadget* panel);
  // Fills the drum instrument chooser: names in table order, at most 49, up to the first
  // empty one.
  static void FuelleInstrumente(const std::vector<std::string>& namen);

  // Sets a slider and its value label (value + suffix). With invert > 0 the slider stands
  // at invert - value (the correction slider). Otherwise the metre sliders also set the
  // metre of the bar (and the drum editor's slider), and the two tempo sliders of a
  // lesson step keep their lower one at most the upper one.
  static void SetMySliderValue(int index, int value, int invert, const std::string& suffix);

  // A command of the main menu (the entry's number); entries of modes not built yet do
  // nothing.
  static void MenuAction(int number);
  // A gadget action of the main window: toolbar items, sliders, combo boxes, buttons.
  static int Event(const GadgetEreignis& ereignis);
  // Edit > Undo and Edit > Redo by mode, and their entries enabled as the mode's history
  // allows (disabled in modes without one).
  static void Rueckgaengig();
  static void Wiederholen();
  static void RueckgaengigMenus();
  // The drum editor's controls from the current state: tempo, metre, volume, resolution.
  static void SetzeDrumGadgets();
  // Loading and saving by mode (File > Open, File > Save as, and their toolbar items).
  static void AllLoadingActions();
  static void AllSavingActions();

  // Forgets every gadget (the window that made them is gone) and frees the canvas.
  static void Abbauen();

  // StartAls switches the window into a mode:
  // 0 adjustment run, 1 or 2 practice or quiz (AktModus set by the caller), 3 bar editor,
  // 4 end of run and idle, 7 score view, 10 drum editor, 11 bar search. Returns 0.
  static int StartAls(int modus, int frage);
  // The lesson's information page and the rating report, in the information window.
  static int ShowLektionenInfo(const std::string& datei);
  static int ShowBewertung();

  // A criterion picture of the bar search was pressed: its criterion cycles ignored ->
  // required -> excluded, the picture takes the state's colour, and the search runs again.
  static void SwitchSuchButtons(Gadget* gadget);

 private:
  // Forgets an earlier window and sets up the factory and the canvas pixels.
  static void BeginneForm(GadgetFabrik& f);
  static void BaueMenus(GadgetFabrik& f);
  static void BaueWerkzeugleiste(GadgetFabrik& f);
  static void BauePanels(GadgetFabrik& f);
  static void BaueDrumPanel(GadgetFabrik& f);
  static void BauePdfPanel(GadgetFabrik& f);
  static void BaueSuchPanel(GadgetFabrik& f);
  static void BaueSpielPanel(GadgetFabrik& f);
  static void BaueEditPanel(GadgetFabrik& f);
  static void BaueEditSonst(GadgetFabrik& f);
  // Every control of the editor panel says what it does.
  static void GibEditorTipps();
  static Gadget* BildKnopf(GadgetFabrik& f, Gadget* eltern, Platz platz, int bild, Farbe farbe);
};
