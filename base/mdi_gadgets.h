// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the program logic below the shell sees it: the numbers of its menus,
// toolbar items, panels, sliders, buttons and combo boxes, the tables that hold their
// gadgets, the factory that made them, and which of its commands are offered. The window
// itself is built by Mdi (shell/mdi.h), which inherits all of this.
#pragma once

#include <vector>

#include "base/gadget.h"
#include "base/gadget_fabrik.h"

class MdiGadgets {
 public:
  // Menu entries (indices of Menu and the numbers a menu command carries).
  static constexpr int MENU_FILE = 1;
  static constexpr int MENU_START = 2;
  static constexpr int MENU_OPTI = 3;
  static constexpr int MENU_RECENT = 4;
  static constexpr int MENU_LESSON = 5;
  static constexpr int MENU_BROWS = 9;
  static constexpr int MENU_OPEN = 10;
  static constexpr int MENU_SAVE = 11;
  static constexpr int MENU_CLOSE = 12;
  static constexpr int MENU_EXIT = 13;
  static constexpr int MENU_PLAY = 14;
  static constexpr int MENU_EDIT = 15;
  static constexpr int MENU_PDF = 16;
  static constexpr int MENU_DRUM = 17;
  static constexpr int MENU_PARA = 18;
  static constexpr int MENU_ABOUT = 19;
  static constexpr int MENU_JUST = 20;
  static constexpr int MENU_VIER = 22;
  static constexpr int MENU_HELP = 23;
  static constexpr int MENU_MIKRO = 24;
  static constexpr int MENU_FORTSCHRITT = 25;  // the progress page
  static constexpr int MENU_SUB_1 = 31;
  static constexpr int MENU_SUB_2 = 32;
  static constexpr int MENU_SUB_3 = 33;
  static constexpr int MENU_SUB_4 = 34;
  static constexpr int MENU_SUB_5 = 35;
  static constexpr int MENU_SUB_6 = 36;
  static constexpr int MENU_SUB_7 = 37;
  // The Edit menu and its undo and redo (of the screens that keep a history).
  static constexpr int MENU_BEARBEITEN = 40;
  static constexpr int MENU_UNDO = 41;
  static constexpr int MENU_REDO = 42;

  // Toolbar items, by their place in the icon strip.
  static constexpr int TOOL_EXIT = 0;
  static constexpr int TOOL_NACH = 1;
  static constexpr int TOOL_VIER = 2;
  static constexpr int TOOL_DRUMS = 3;
  static constexpr int TOOL_DRUCK = 4;
  static constexpr int TOOL_PLAY = 6;
  static constexpr int TOOL_NEXT = 7;
  static constexpr int TOOL_STOP = 8;
  static constexpr int TOOL_HOER = 9;
  static constexpr int TOOL_METRO = 10;
  static constexpr int TOOL_DRUM = 11;
  static constexpr int TOOL_PARA = 13;
  static constexpr int TOOL_LOAD = 14;
  static constexpr int TOOL_SAVE = 15;

  // Panels.
  static constexpr int PAN_LEER = 0;
  static constexpr int PAN_EDIT = 1;
  static constexpr int PAN_SPIEL = 3;
  static constexpr int PAN_DRUM = 4;
  static constexpr int PAN_POP = 5;
  static constexpr int PAN_PDF = 6;
  static constexpr int PAN_LESSON = 7;
  static constexpr int PAN_NOTEN = 10;
  static constexpr int PAN_HOEHE = 11;
  static constexpr int PAN_TYP = 12;
  static constexpr int PAN_BALKEN = 13;
  static constexpr int PAN_SONST = 14;
  static constexpr int PAN_TAKT = 15;
  static constexpr int PAN_PAUSE = 16;
  static constexpr int PAN_SYSTEM_S = 17;
  static constexpr int PAN_NOTEN_S = 20;
  static constexpr int PAN_HOEHE_S = 21;
  static constexpr int PAN_TYP_S = 22;
  static constexpr int PAN_BALKEN_S = 23;
  static constexpr int PAN_SONST_S = 24;
  static constexpr int PAN_TAKT_S = 25;
  static constexpr int PAN_PAUSE_S = 26;
  static constexpr int PAN_SYSTEM = 27;

  // Sliders (and their caption and value labels at the same index).
  static constexpr int SLID_ZAHL = 0;
  static constexpr int SLID_NENN = 1;
  static constexpr int SLID_TEMPO = 2;
  static constexpr int SLID_DRUM_ZAHL = 3;
  static constexpr int SLID_DRUM_NENN = 4;
  static constexpr int SLID_DRUM_TEMPO = 5;
  static constexpr int SLID_DRUM_VOLUME = 6;
  static constexpr int SlID_TEMPO_SUCH_1 = 7;
  static constexpr int SlID_TEMPO_SUCH_2 = 8;
  static constexpr int SLID_SUCH_QUELLE = 10;
  static constexpr int SLID_SUCH_ZIEL = 11;
  static constexpr int SLID_SUCH_PDF = 12;

  // Combo boxes.
  static constexpr int COMBO_INSTR = 0;
  static constexpr int COMBO_RASTER = 1;
  static constexpr int COMBO_SUCH_REIHE = 2;
  static constexpr int COMBO_SUCH_DRUM = 3;
  static constexpr int COMBO_SUCH_ZAEHL = 4;

  // Buttons: the first entry of each group in Button.
  static constexpr int BUT_LANG = 0;    // five length pictures
  static constexpr int BUT_NOTE = 5;    // seven pitch pictures and the rest picture
  static constexpr int BUT_PAUSE = 12;  // the rest picture
  static constexpr int BUT_BALK = 16;   // five beam pictures
  static constexpr int BUT_SONST = 21;  // tie; insert, delete and new follow
  static constexpr int BUT_ZWEI = 25;
  static constexpr int BUT_SYSTEM_1 = 26;
  static constexpr int BUT_SYSTEM_2 = 27;
  static constexpr int BUT_S = 30;  // fourteen search pictures
  static constexpr int BUT_TEMPO_ALL = 44;
  static constexpr int BUT_DRUM_ALL = 45;
  // The counting "All" button only needs an entry of its own; 46 is the first one free
  // after the search buttons and outside the 45 search criteria.
  static constexpr int BUT_ZAEHL_ALL = 46;
  static constexpr int BUT_TYP = 52;  // 52 normal, 53 dotted, 54 triplet

  // Colours of the picture buttons and their groups.
  struct Farbe {
    int r, g, b;
  };
  static constexpr Farbe kGruppenGrund{111, 111, 111};
  static constexpr Farbe kNichtGewaehlt{212, 208, 200};
  static constexpr Farbe kGewaehlt{233, 231, 227};
  static constexpr Farbe kSucheNeutral{222, 222, 222};
  static constexpr Farbe kSucheMuss{200, 255, 200};
  static constexpr Farbe kSucheNicht{255, 200, 200};
  static constexpr Farbe kBruchStrich{1, 1, 1};

  static constexpr int kToolAnzahl = 20;
  static constexpr int kIconKante = 48;

  // Initial client size of the window.
  static inline int FensterBreite = 990;
  static inline int FensterHoehe = 440;

  static inline Gadget* Fenster = nullptr;
  static inline Gadget* Leinwand = nullptr;
  static inline Gadget* ToolBar = nullptr;
  static inline Gadget* Werkzeug[kToolAnzahl] = {};  // the toolbar's items
  static inline Gadget* Menu[50] = {};
  static inline Gadget* Panel[30] = {};
  static inline Gadget* Slider[30] = {};
  static inline Gadget* SliderText[30] = {};
  static inline Gadget* SliderAnzeige[30] = {};
  static inline Gadget* Button[60] = {};
  static inline Gadget* Combo[10] = {};
  static inline Gadget* Fortschritt = nullptr;
  static inline Gadget* ProzentLinks = nullptr;
  static inline Gadget* ProzentRechts = nullptr;
  static inline Gadget* TempoAnzeige = nullptr;  // beats per minute beside the tempo slider
  static inline Gadget* PdfFortschritt = nullptr;
  static inline Gadget* PdfTaktName = nullptr;
  // Play panel: the timing tendency of the last pass, and the tempo ramp's current and
  // target tempo.
  static inline Gadget* TendenzAnzeige = nullptr;
  static inline Gadget* RampeAnzeige = nullptr;
  static inline Gadget* JustierKnopf = nullptr;  // "Use this value", in the adjustment run only

  // The factory Mdi::FormLoad used (nullptr before, and after the window is gone).
  static GadgetFabrik* Fabrik();
  static void SetzeFabrik(GadgetFabrik* fabrik);

  // Releases the toggle items 9, 10, 11 and disables the toolbar items 0 ... 15.
  static void DisableAllTools();
  // Enables or disables a toolbar item or a menu entry. Enabling only takes effect for
  // commands that work already (WerkzeugBereit, MenuBereit); nothing offers a command
  // whose mode has not been built.
  static void SchalteWerkzeug(int item, bool an);
  static void SchalteMenu(int id, bool an);
  static bool WerkzeugBereit(int item);
  static bool MenuBereit(int id);

  // Disables the menu entries of `aus` and enables those of `an`; a 0 ends a list early.
  static void SwitchSomeMenus(const std::vector<int>& aus, const std::vector<int>& an);
  // Forgets every gadget handle (the window that made them is gone).
  static void VergissGadgets();
};
