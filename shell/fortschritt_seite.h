// SPDX-License-Identifier: GPL-3.0-or-later
// The progress page: a window over the main window that shows, for a lesson chosen from
// the practice history, its overall percentage run by run and the minutes practised per
// day, lists the bars that went worst and practises them with one click, and saves the
// charts as a PNG picture.
#pragma once

#include <string>
#include <vector>

#include "base/gadget.h"
#include "base/gadget_fabrik.h"
#include "platform/canvas.h"
#include "practice/uebungs_chronik.h"

class FortschrittSeite {
 public:
  static constexpr int BUT_UEBEN = 0;  // practise the worst bars
  static constexpr int BUT_PNG = 1;    // save the charts as a picture
  static constexpr int BUT_ZU = 2;     // close
  static constexpr int kBildBreite = 760;
  static constexpr int kBildHoehe = 440;

  static inline Gadget* Fenster = nullptr;
  static inline Gadget* Lektion = nullptr;  // combo box: the lessons of the history
  static inline Gadget* Diagramm = nullptr;
  static inline Gadget* Schlechteste = nullptr;  // list of the worst bars
  static inline Gadget* Button[3] = {};

  // Builds the hidden window over the main window. Returns 0.
  static int FormLoad(GadgetFabrik& f);
  // Reads the history and shows the window with the lesson practised last (or the
  // current one when it has runs); the main window is disabled meanwhile.
  static int Show();
  static int Event(const GadgetEreignis& ereignis);
  static int Geschlossen();
  static bool Gehoert(const Gadget* gadget);
  static void Abbauen();

  // Paints the chart canvas when `bild` is it; false for any other canvas.
  static bool Malt(platform::Canvas& bild);
  // Saves the charts of the lesson shown at a fixed size; the status line says where or why not.
  static bool SpeicherePng(const std::string& pfad);
  // The lesson shown ("" when the history has none) and the bars listed as worst.
  static std::string GezeigteLektion();
  static std::vector<std::string> SchlechtesteTaktNamen();

 private:
  static void ZeigeLektion(int index);
};
