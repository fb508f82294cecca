// SPDX-License-Identifier: GPL-3.0-or-later
// The information window: help, about, a lesson's information and the rating report in an
// HTML view, over the disabled main window until "OK" closes it.
#pragma once

#include <string>

#include "base/gadget.h"
#include "base/gadget_fabrik.h"

class InfoFenster {
 public:
  static constexpr int BUT_OK = 0;

  static inline Gadget* Fenster = nullptr;
  static inline Gadget* Button[1] = {};
  static inline Gadget* Html = nullptr;

  // Builds the hidden window over the main window and makes it the information window
  // the practice run shows its pages in. Returns 0.
  static int FormLoad(GadgetFabrik& f);
  // Shows the window, disables the main window and shows the page of the kind: 1 a help
  // page (name without ".html"; a missing one gives "LektionOhneText.html"), 2 the
  // rating report, 3 a named page ("Lektion", "info").
  static int ShowAs(int kind, const std::string& name);
  // "OK": hidden, the main window enabled; a practice run waiting for the lesson
  // information starts 300 ms later.
  static int Event(Gadget* quelle);
  // The window's close box does what "OK" does.
  static int Geschlossen();
  // The help and the about page in the user's language, copied to the settings folder
  // first. Return 0.
  static int ZeigeHilfe();
  static int ZeigeUeber();
  // Whether the gadget is the window or one of its gadgets.
  static bool Gehoert(const Gadget* gadget);
  // Forgets the gadgets (their factory is gone); pages go back to the headless window.
  static void Abbauen();
};
