// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson browser: a window that lists the user's lessons by level, shows the chosen
// lesson's information page beside the list and starts it with "OK".
#pragma once

#include <string>
#include <vector>

#include "base/gadget.h"
#include "base/gadget_fabrik.h"

class LektionenBrowser {
 public:
  static constexpr int BUT_OK = 0;
  static constexpr int BUT_ALL = 1;
  static constexpr int BUT_ANF = 2;
  static constexpr int BUT_FORT = 3;
  static constexpr int BUT_EXP = 4;

  static inline Gadget* Fenster = nullptr;
  static inline Gadget* Liste = nullptr;
  static inline Gadget* Html = nullptr;
  static inline Gadget* Button[5] = {};
  // Level filter: 0 all, 2 beginners (levels 1-3), 4 moderates (3-5), 6 experts (5-7).
  static inline int Stufe = 0;
  // The AktModus that "OK" starts: 4 practice, 5 four-bar quiz.
  static inline int Modus = 4;
  // The lesson file name (without folder) of each list item.
  static inline std::vector<std::string> Dateien;

  // Builds the hidden window over the main window. Returns 0.
  static int FormLoad(GadgetFabrik& f);
  // Shows the window for mode 4 or 5 (0 keeps the mode chosen before), disables the main
  // window and lists the lessons of the level filter; the first one is selected and shown.
  static int Show(int modus);
  // The window's buttons and the list selection (Daten = the item).
  static int Event(const GadgetEreignis& ereignis);
  // The window's close box: hidden, the main window enabled again, nothing started.
  static int Geschlossen();
  // Whether the gadget is the window or one of its gadgets.
  static bool Gehoert(const Gadget* gadget);
  // Forgets the gadgets (their factory is gone) and the list; filter and mode stay.
  static void Abbauen();

 private:
  static void ZeigeLektion(const std::string& datei);
};
