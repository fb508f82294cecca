// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's picture groups (length, pitch, beam), the note-type buttons, and showing a
// selected note in them.
#include "bars/save_typ.h"
#include "bars/such_kriterien.h"
#include "bars/takt_zustand.h"
#include "base/mdi_gadgets.h"
#include "editor/editor_knoepfe.h"
#include "editor/editor_zustand.h"
#include "editor/takt_editor.h"
#include "platform/clock.h"

namespace {

using M = MdiGadgets;
using editor::Druecke;
using editor::Waehle;

// Pitch pictures run 0..kRestBild inclusive, so every loop over them visits eight buttons, and
// choosing index 7 is what sets AktPause.
constexpr int kRestBild = 7;  // the rest picture among the pitch pictures

// The length pictures show notes or rests.
void LaengenBilder(bool pausen) {
  // For i 0..4 the length buttons take pictures 5..9 for notes or 12..16 for rests; a button
  // without a gadget is skipped.
  for (int i = 0; i < 5; ++i) {
    if (M::Button[M::BUT_LANG + i]) M::Button[M::BUT_LANG + i]->SetPicture((pausen ? 12 : 5) + i);
  }
}

void ZeigeTyp(int typ) {
  // Exactly the button whose index equals typ is pressed, so typ -1 (as SetEditorButtons passes)
  // releases all three.
  for (int i = 0; i < 3; ++i) Druecke(M::BUT_TYP + i, i == typ);
}

}  // namespace

int TaktEditor::LangAusEditor() {
  // An out-of-range length picture falls back to 0, the whole note.
  if (AktLaenge < 0 || AktLaenge > 4) AktLaenge = 0;
  if (AktLaenge == 4 && AktTyp == 1) {  // there is no dotted sixteenth
    AktTyp = 0;
    ZeigeTyp(0);
  }
  // Length picture i gives 96 >> i ticks, e.g. 0 -> 96, 2 -> 24, 4 -> 6; dotted then makes 24 into
  // 36, and triplet makes 24 into 16 or 6 into 4.
  EditorLang = 96 >> AktLaenge;
  if (AktTyp == 1) {
    EditorLang = EditorLang * 3 / 2;
  } else if (AktTyp == 2) {
    EditorLang = EditorLang * 2 / 3;
  }
  return 0;
}

// Each call draws afresh, so an insert and a later change of the same note with the random picture
// may get different pitches.
int TaktEditor::NimmTon(int hoehe) { return hoehe == 6 ? DerZufall().Unter(6) : hoehe; }

int TaktEditor::SwitchNotenButtons(Gadget* gadget) {
  int gewaehlt = -1;
  for (int i = 0; i < 5; ++i) {
    if (gadget && M::Button[M::BUT_LANG + i] == gadget) gewaehlt = i;
  }
  // A gadget that is not one of the five length buttons (or null) changes nothing.
  if (gewaehlt < 0) return 0;
  for (int i = 0; i < 5; ++i) {
    Suchkriterien[M::BUT_LANG + i] = i == gewaehlt ? 1 : 0;
    Waehle(M::Button[M::BUT_LANG + i], i == gewaehlt);
  }
  AktLaenge = gewaehlt;
  LangAusEditor();
  // This applies the new length to the selected note; with no selection it returns at once.
  DatenZeilenAendern();
  return 0;
}

int TaktEditor::SwitchHoeheButtons(Gadget* gadget) {
  int gewaehlt = -1;
  for (int i = 0; i <= kRestBild; ++i) {
    if (gadget && M::Button[M::BUT_NOTE + i] == gadget) gewaehlt = i;
  }
  if (gewaehlt < 0) return 0;
  for (int i = 0; i <= kRestBild; ++i) {
    Suchkriterien[M::BUT_NOTE + i] = i == gewaehlt ? 1 : 0;
    Waehle(M::Button[M::BUT_NOTE + i], i == gewaehlt);
  }
  AktHoehe = gewaehlt;
  AktPause = gewaehlt == kRestBild ? 1 : 0;
  // Choosing the rest picture switches the length buttons to rest pictures; any other pitch
  // switches them back.
  LaengenBilder(AktPause == 1);
  DatenZeilenAendern();
  return 0;
}

int TaktEditor::SwitchBalkenButtons(Gadget* gadget) {
  int gewaehlt = -1;
  for (int i = 0; i < 5; ++i) {
    if (gadget && M::Button[M::BUT_BALK + i] == gadget) gewaehlt = i;
  }
  if (gewaehlt < 0) return 0;
  // Beam pictures 1..5 give a grid of 12..60 ticks, e.g. picture 2 -> 24.
  AktBalken = gewaehlt + 1;
  editor::ZeigeBalken(AktBalken);
  Raster = 12 * AktBalken;
  // The beams of the bar on screen regroup at once.
  SaveTyp::AddHeader();
  SaveTyp::NimmTakt();
  return 0;
}

void TaktEditor::TypGewaehlt(int typ) {
  // A typ outside 0..2 is ignored.
  if (typ < 0 || typ > 2) return;
  AktTyp = typ;
  ZeigeTyp(typ);
  LangAusEditor();
  DatenZeilenAendern();
}

int TaktEditor::SetEditorButtons(int hoehe, int art, int lang, int bogen, int system) {
  // Every pitch and length mark is cleared first, so a pitch or length that matches no picture
  // leaves that group with nothing chosen.
  for (int i = 0; i <= kRestBild; ++i) {
    Suchkriterien[M::BUT_NOTE + i] = 0;
    Waehle(M::Button[M::BUT_NOTE + i], false);
  }
  for (int i = 0; i < 5; ++i) {
    Suchkriterien[M::BUT_LANG + i] = 0;
    Waehle(M::Button[M::BUT_LANG + i], false);
  }
  ZeigeTyp(-1);

  AktHoehe = hoehe;
  // Art 2 and above is shown as a rest.
  AktPause = art >= 2 ? 1 : 0;
  const int bild = AktPause == 1 ? kRestBild : hoehe;
  if (bild >= 0 && bild <= kRestBild) {
    Suchkriterien[M::BUT_NOTE + bild] = 1;
    Waehle(M::Button[M::BUT_NOTE + bild], true);
  }
  LaengenBilder(AktPause == 1);

  editor::SetzeBogen(bogen > 0 ? 1 : 0);
  // Only system 2 means the lower stave; any other value shows the upper one.
  AktSystem = system == 2 ? 1 : 0;
  editor::ZeigeSystem(AktSystem);

  int basis = lang;
  // The stored length decides the kind: 9..144 are dotted (36 -> basis 24, a quarter), and
  // anything outside both lists counts as triplet (16 -> basis 24).
  switch (lang) {
    case 6:
    case 12:
    case 24:
    case 48:
    case 96:
      AktTyp = 0;
      break;
    case 9:
    case 18:
    case 36:
    case 72:
    case 144:
      AktTyp = 1;
      basis = lang * 2 / 3;
      break;
    default:
      AktTyp = 2;
      basis = lang * 3 / 2;
      break;
  }
  ZeigeTyp(AktTyp);
  for (int i = 0; i < 5; ++i) {
    // A basis that is no 96 >> i, e.g. 20 -> 30, leaves AktLaenge as it was.
    if (basis != 96 >> i) continue;
    AktLaenge = i;
    Suchkriterien[M::BUT_LANG + i] = 1;
    Waehle(M::Button[M::BUT_LANG + i], true);
  }
  // This recomputes EditorLang only; a stored dotted sixteenth (9) comes back as a plain 6.
  // DatenZeilenAendern is not called, so showing a note does not change it.
  LangAusEditor();
  return 0;
}
