// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Undo and Edit > Redo: each mode with a history names its functions in one line of
// the table below.
#include <iterator>

#include "bars/modus_flags.h"
#include "editor/verlauf.h"
#include "shell/drum_editor.h"
#include "shell/mdi.h"

namespace {

struct Verlauf {
  int modus;  // AktModus
  int (*rueckgaengig)();
  int (*wiederholen)();
  bool (*kannRueckgaengig)();
  bool (*kannWiederholen)();
};

const Verlauf kVerlaeufe[] = {
    {1, &EditorVerlauf::Rueckgaengig, &EditorVerlauf::Wiederholen, &EditorVerlauf::KannRueckgaengig,
     &EditorVerlauf::KannWiederholen},  // the bar editor
    {10, &DrumEditor::Rueckgaengig, &DrumEditor::Wiederholen, &DrumEditor::KannRueckgaengig,
     &DrumEditor::KannWiederholen},  // the drum editor
};

const Verlauf* VerlaufDesModus() {
  for (const Verlauf& v : kVerlaeufe) {
    if (v.modus == AktModus) return &v;
  }
  return nullptr;
}

}  // namespace

void Mdi::Rueckgaengig() {
  if (const Verlauf* v = VerlaufDesModus()) v->rueckgaengig();
  RueckgaengigMenus();
}

void Mdi::Wiederholen() {
  if (const Verlauf* v = VerlaufDesModus()) v->wiederholen();
  RueckgaengigMenus();
}

void Mdi::RueckgaengigMenus() {
  const Verlauf* v = VerlaufDesModus();
  SchalteMenu(MENU_UNDO, v && v->kannRueckgaengig());
  SchalteMenu(MENU_REDO, v && v->kannWiederholen());
}
