// SPDX-License-Identifier: GPL-3.0-or-later
// The bar editor's form in the main window: the buttons, pictures and metre steppers of
// its panel and the canvas clicks routed to the editor, loading and saving in editor mode,
// and the question whether to save an unsaved bar before it is lost.
#pragma once

#include "base/gadget_fabrik.h"

class EditorForm {
 public:
  // Installs the editor's part of the mode switch (start, leaving, end of a run).
  static void Anmelden();

  // A gadget action of the main window in editor mode; true when it was the editor's (its
  // buttons, the metre steppers, Play). Save is then offered only for a full bar.
  static bool Event(const GadgetEreignis& ereignis);
  // A mouse press on a length, pitch or beam picture; false for any other gadget.
  static bool BildGedrueckt(Gadget* quelle);
  // After a menu command in editor mode: the sound it stopped can be started again, and
  // the bar it cleared from the layout is laid out again.
  static void NachMenue();
  // A mouse press on the canvas in editor mode.
  static void MausKlick(int x, int y);

  // File > Open in editor mode: a bar file to edit, after asking about an unsaved bar. A
  // file that cannot be loaded leaves the bar being edited as it was.
  static void Laden();
  // Save in editor mode: the bar with its current weights, through the bar save dialog.
  static void Speichern();

  // Before the bar being edited is lost (leaving the editor, ending the program): with an
  // unsaved bar, asks whether to save, discard or cancel. False: stay (cancelled, or the
  // save did not happen).
  static bool Verlassen();
  // Whether the editor is the screen in use.
  static bool Aktiv();
  static void ResetForTest();
};
