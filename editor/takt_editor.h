// SPDX-License-Identifier: GPL-3.0-or-later
// The bar editor: every button and picture of the editor panel changes the bar buffer
// through the SaveTyp primitives and lays the bar out again, so the bar on the canvas is
// always the bar in the buffer. Actions that would overfill a stave are ignored.
#pragma once

#include <string>

class Gadget;

class TaktEditor {
 public:
  // EditorLang from AktLaenge and AktTyp (a dotted sixteenth becomes a plain one).
  static int LangAusEditor();
  // The pitch to store: a fresh random step 0..5 for the random picture (6), else hoehe.
  static int NimmTon(int hoehe);
  // 1 when a tie is allowed: modus 1 for the note about to be inserted (joined to the last
  // note of its stave), modus 0 for the selected note (joined to the note before it).
  static int IstHalteBogenMoeglich(int modus);
  // Why that tie is refused, as a text token for the status line; empty when it is allowed.
  static std::string BogenVerweigert(int modus);
  // Applies length, kind, pitch and tie to the selected note, if it still fits its stave.
  static int DatenZeilenAendern();
  // Shows a selected note's properties in the controls.
  static int SetEditorButtons(int hoehe, int art, int lang, int bogen, int system);
  // A mouse press on a length, pitch or beam picture.
  static int SwitchNotenButtons(Gadget* gadget);
  static int SwitchHoeheButtons(Gadget* gadget);
  static int SwitchBalkenButtons(Gadget* gadget);

  // The buttons of the editor panel.
  static void TypGewaehlt(int typ);  // 0 normal, 1 dotted, 2 triplet
  static void BogenGedrueckt(bool gedrueckt);
  static void Einfuegen();
  static void Loeschen();
  static void Neu();
  static void ZweiTakte(bool gedrueckt);
  static void SystemGewaehlt(int system);  // 0 upper, 1 lower

  // A full bar: both staves full once the lower one is in use. Only it can be saved, so
  // Save is offered only then.
  static bool IstVoll();
  static void SpeichernFreigeben();
  // Entering the editor (the metre already set): an empty bar, nothing selected, no
  // history.
  static void Start();
  // A bar file was loaded into the buffer: the controls show its metre and grid, the
  // lower stave counts as used when it has one, and the history starts afresh.
  static void TaktGeladen();
  // Play offered when the bar has notes.
  static void SpielenFreigeben();
};

// A mouse press on the canvas in editor mode, in canvas pixels: selects the note nearest
// to it (shown red) or nothing.
void EditorMausKlick(int x, int y);
