// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo in the bar editor, as stacks of bar snapshots.
#include "editor/verlauf.h"

#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "base/mdi_gadgets.h"
#include "editor/editor_knoepfe.h"
#include "editor/editor_zustand.h"
#include "editor/takt_editor.h"

namespace {

using M = MdiGadgets;

// Enough for a long session; the oldest steps go first.
constexpr size_t kMaxSchritte = 500;

// Undo stack, newest snapshot at the back.
std::vector<TaktStand> rueckgaengig;
std::vector<TaktStand> wiederholen;
// The lines at the last save or load, compared by Ungespeichert.
std::vector<std::string> gespeichert;

bool HatNoten(const std::vector<std::string>& zeilen) {
  // Lines from index 4 on are note lines, as in LetzteNote; the header before them never counts.
  for (size_t i = 4; i < zeilen.size(); ++i) {
    if (SaveTyp::LinkerTeil(zeilen[i]) == "Note") return true;
  }
  return false;
}

void Ablegen(std::vector<TaktStand>& stapel, const TaktStand& stand) {
  // At 500 the oldest (front) snapshot is dropped, so a stack never grows past kMaxSchritte.
  if (stapel.size() >= kMaxSchritte) stapel.erase(stapel.begin());
  stapel.push_back(stand);
}

}  // namespace

TaktStand EditorVerlauf::Jetzt() {
  TaktStand s;
  // At most kTaktZeilenMax lines are copied.
  for (int i = 0; i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) s.zeilen.push_back(TaktZeilen[i]);
  s.zaehler = MetrumZaehler;
  s.nenner = MetrumNenner;
  s.doppeltakt = Doppeltakt;
  s.raster = Raster;
  s.zweiSysteme = ZweiSysteme;
  s.zweitesSystem = ZweitesSystemBenutzt;
  return s;
}

void EditorVerlauf::Herstellen(const TaktStand& s) {
  // Every line is cleared first, so lines beyond the snapshot's count do not linger.
  for (auto& zeile : TaktZeilen) zeile.clear();
  ZeilenAnzahl = 0;
  for (const std::string& zeile : s.zeilen) {
    if (ZeilenAnzahl >= kTaktZeilenMax) break;
    TaktZeilen[ZeilenAnzahl++] = zeile;
  }
  MetrumZaehler = s.zaehler;
  MetrumNenner = s.nenner;
  Doppeltakt = s.doppeltakt;
  Raster = s.raster;
  ZweiSysteme = s.zweiSysteme;
  ZweitesSystemBenutzt = s.zweitesSystem;

  // The controls show the metre and the grid of the bar brought back.
  editor::ZeigeWert(M::SLID_ZAHL, MetrumZaehler);
  editor::ZeigeWert(M::SLID_NENN, MetrumNenner);
  editor::ZeigeWert(M::SLID_DRUM_ZAHL, MetrumZaehler);
  editor::ZeigeWert(M::SLID_DRUM_NENN, MetrumNenner);
  editor::Druecke(M::BUT_ZWEI, Doppeltakt == 1);
  // Only a grid that maps to a beam picture (12..60 in steps of 12) updates AktBalken; any other
  // keeps the current picture.
  if (Raster % 12 == 0 && Raster >= 12 && Raster <= 60) {
    AktBalken = Raster / 12;
    editor::ZeigeBalken(AktBalken);
  }
  // The selection and the tie are cleared before the layout, since they may point at notes the
  // restored bar lacks.
  editor::KeineAuswahl();
  editor::SetzeBogen(0);
  SaveTyp::NimmTakt();
  TaktEditor::SpielenFreigeben();
  TaktEditor::SpeichernFreigeben();
}

void EditorVerlauf::Leeren() {
  rueckgaengig.clear();
  wiederholen.clear();
  AlsGespeichert();
}

void EditorVerlauf::Merke(const TaktStand& vorher) {
  // An action that left every field unchanged records nothing and keeps the redo stack.
  if (Jetzt() == vorher) return;
  Ablegen(rueckgaengig, vorher);
  wiederholen.clear();
}

int EditorVerlauf::Rueckgaengig() {
  if (rueckgaengig.empty()) return 0;
  // The present bar goes to the redo stack before the undone one is restored; Wiederholen mirrors
  // this.
  Ablegen(wiederholen, Jetzt());
  const TaktStand s = rueckgaengig.back();
  rueckgaengig.pop_back();
  Herstellen(s);
  return 1;
}

int EditorVerlauf::Wiederholen() {
  if (wiederholen.empty()) return 0;
  Ablegen(rueckgaengig, Jetzt());
  const TaktStand s = wiederholen.back();
  wiederholen.pop_back();
  Herstellen(s);
  return 1;
}

bool EditorVerlauf::KannRueckgaengig() { return !rueckgaengig.empty(); }
bool EditorVerlauf::KannWiederholen() { return !wiederholen.empty(); }

void EditorVerlauf::AlsGespeichert() { gespeichert = Jetzt().zeilen; }

bool EditorVerlauf::Ungespeichert() {
  const std::vector<std::string> zeilen = Jetzt().zeilen;
  // A bar without notes is never unsaved; only the lines are compared, not the other snapshot
  // fields.
  return HatNoten(zeilen) && zeilen != gespeichert;
}
