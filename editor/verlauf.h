// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's history for undo and redo: snapshots of the bar buffer with the metre and
// grid they were made in, and what was saved or loaded last (is the bar unsaved?).
#pragma once

#include <string>
#include <vector>

struct TaktStand {
  std::vector<std::string> zeilen;  // the lines in use, header included
  int zaehler = 4, nenner = 4, doppeltakt = 0, raster = 24, zweiSysteme = 0, zweitesSystem = 0;
  bool operator==(const TaktStand&) const = default;
};

class EditorVerlauf {
 public:
  static TaktStand Jetzt();
  // Puts a snapshot back into the buffer and the controls, and lays the bar out.
  static void Herstellen(const TaktStand& stand);

  // Forgets every step (a new bar, a bar loaded) and takes the bar as saved.
  static void Leeren();
  // An action ended: when the bar is no longer `vorher`, `vorher` becomes the step to undo
  // and whatever could be redone is forgotten.
  static void Merke(const TaktStand& vorher);
  // 1 when a step was undone or redone.
  static int Rueckgaengig();
  static int Wiederholen();
  static bool KannRueckgaengig();
  static bool KannWiederholen();

  // The bar was saved (or loaded) as it is now.
  static void AlsGespeichert();
  // The bar has notes and differs from what was saved or loaded last.
  static bool Ungespeichert();
};

// Marks one editor action for the history: the bar before it is remembered, and if the
// action changed it, it can be undone.
class EditorSchritt {
 public:
  EditorSchritt() : vorher_(EditorVerlauf::Jetzt()) {}
  ~EditorSchritt() { EditorVerlauf::Merke(vorher_); }
  EditorSchritt(const EditorSchritt&) = delete;
  EditorSchritt& operator=(const EditorSchritt&) = delete;

 private:
  TaktStand vorher_;
};
