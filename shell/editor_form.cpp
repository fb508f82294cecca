// SPDX-License-Identifier: GPL-3.0-or-later
// The bar editor's form: routing the editor panel's events to the editor, each as one step
// of its history; loading and saving in editor mode; the question about an unsaved bar.
#include "shell/editor_form.h"

#include <string>
#include <vector>

#include "bars/datei_namen.h"
#include "bars/lade_hindernis.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "base/datei_auswahl.h"
#include "base/fehler_meldung.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "editor/editor_zustand.h"
#include "editor/takt_editor.h"
#include "editor/takt_luecke.h"
#include "editor/verlauf.h"
#include "practice/lauf_werkzeuge.h"
#include "shell/mdi.h"
#include "shell/slider_helfer.h"
#include "shell/start_als.h"

namespace {

using M = Mdi;

constexpr int kEditor = 1;  // AktModus of the bar editor

bool aktiv = false;

// The index of `quelle` in Button[von .. von + anzahl - 1]; -1 when it is none of them.
int KnopfIn(Gadget* quelle, int von, int anzahl) {
  for (int i = 0; i < anzahl; ++i) {
    if (M::Button[von + i] && M::Button[von + i] == quelle) return i;
  }
  return -1;
}

// What each stave holds, to see whether an action changed the bar's length.
struct Fuellung {
  int oben = SaveTyp::NenneAktTaktLaenge(0);
  int unten = SaveTyp::NenneAktTaktLaenge(1);
  bool operator==(const Fuellung& b) const { return oben == b.oben && unten == b.unten; }
};

// What every editor action ends with: Save for a full bar only, undo and redo as the
// history allows.
void Nachher() {
  TaktEditor::SpeichernFreigeben();
  M::RueckgaengigMenus();
}

// After an action that changed how much the staves hold, the status line says what is
// still missing before the bar can be saved (a deleted note leaves a gap at the end).
void Nachher(const Fuellung& vorher) {
  Nachher();
  if (Fuellung{} == vorher) return;
  const std::string luecke = editor::LueckenText();
  if (!luecke.empty()) SetzeStatusText(luecke);
}

void Starten() {
  aktiv = true;
  M::SetMySliderValue(M::SLID_ZAHL, 4, 0, "");
  M::SetMySliderValue(M::SLID_NENN, 4, 0, "");
  TaktEditor::Start();
  TaktEditor::SpielenFreigeben();
  M::RueckgaengigMenus();
}

// Asks about an unsaved bar; true when the bar may go (saved, discarded, nothing to lose).
bool DarfVerlorenGehen() {
  if (!EditorVerlauf::Ungespeichert()) return true;
  GadgetFabrik* f = M::Fabrik();
  if (!f || !M::Fenster) return true;  // no window, no one to ask
  if (!TaktEditor::IstVoll()) {
    // Only a full bar can be saved: the choice is to discard it or to go on with it.
    const int antwort = f->Frage(M::Fenster, "{{Create new bars}}",
                                 "{{The bar is not complete and cannot be saved. Discard it?}}",
                                 {"{{Discard}}", "{{Cancel}}"});
    return antwort == 0;
  }
  const int antwort = f->Frage(M::Fenster, "{{Create new bars}}", "{{The bar has not been saved. Save it?}}",
                               {"{{Save}}", "{{Discard}}", "{{Cancel}}"});
  if (antwort == 1) return true;
  if (antwort != 0) return false;
  EditorForm::Speichern();
  // A cancelled or refused save keeps the bar.
  return !EditorVerlauf::Ungespeichert();
}

}  // namespace

void EditorForm::Anmelden() {
  ModusHooks.EditorStart = &Starten;
  ModusHooks.EditorVergessen = [] { ZweitesSystemBenutzt = 0; };
  ModusHooks.EditorVerlassen = &EditorForm::Verlassen;
}

bool EditorForm::Aktiv() { return aktiv; }

void EditorForm::ResetForTest() {
  aktiv = false;
  EditorVerlauf::Leeren();
}

bool EditorForm::Event(const GadgetEreignis& ereignis) {
  Gadget* quelle = ereignis.Quelle;
  if (!quelle) return false;
  if (quelle == M::ToolBar) {
    if (ereignis.Daten != M::TOOL_PLAY) return false;
    // What plays is the bar in the buffer, laid out afresh (a menu command may have
    // cleared the layout the melody is made from).
    SaveTyp::NimmTakt();
    LaufWerkzeug(M::TOOL_PLAY);
    return true;
  }
  const bool zahl = quelle == M::Slider[M::SLID_ZAHL], nenn = quelle == M::Slider[M::SLID_NENN];
  const int typ = KnopfIn(quelle, M::BUT_TYP, 3);
  const int sonst = KnopfIn(quelle, M::BUT_SONST, 4);
  const int system = KnopfIn(quelle, M::BUT_SYSTEM_1, 2);
  const bool zwei = quelle == M::Button[M::BUT_ZWEI];
  if (!zahl && !nenn && typ < 0 && sonst < 0 && system < 0 && !zwei) return false;
  const Fuellung vorher;
  {
    EditorSchritt schritt;
    if (zahl) {
      SliderBewegt(M::SLID_ZAHL, ereignis.Daten);
    } else if (nenn) {
      SliderBewegt(M::SLID_NENN, ereignis.Daten);
    } else if (typ >= 0) {
      TaktEditor::TypGewaehlt(typ);
    } else if (system >= 0) {
      TaktEditor::SystemGewaehlt(system);
    } else if (zwei) {
      TaktEditor::ZweiTakte(quelle->Pressed());
    } else if (sonst == 0) {
      TaktEditor::BogenGedrueckt(quelle->Pressed());
    } else if (sonst == 1) {
      TaktEditor::Einfuegen();
    } else if (sonst == 2) {
      TaktEditor::Loeschen();
    } else {
      TaktEditor::Neu();
    }
  }
  Nachher(vorher);
  return true;
}

bool EditorForm::BildGedrueckt(Gadget* quelle) {
  if (!quelle) return false;
  const bool laenge = KnopfIn(quelle, M::BUT_LANG, 5) >= 0;
  const bool hoehe = KnopfIn(quelle, M::BUT_NOTE, 8) >= 0;
  const bool balken = KnopfIn(quelle, M::BUT_BALK, 5) >= 0;
  if (!laenge && !hoehe && !balken) return false;
  const Fuellung vorher;
  {
    EditorSchritt schritt;
    if (laenge) {
      TaktEditor::SwitchNotenButtons(quelle);
    } else if (hoehe) {
      TaktEditor::SwitchHoeheButtons(quelle);
    } else {
      TaktEditor::SwitchBalkenButtons(quelle);
    }
  }
  // A changed length can fill the bar or leave a gap.
  Nachher(vorher);
  return true;
}

void EditorForm::MausKlick(int x, int y) { EditorMausKlick(x, y); }

void EditorForm::NachMenue() {
  SaveTyp::NimmTakt();
  TaktEditor::SpielenFreigeben();
  Nachher();
}

void EditorForm::Laden() {
  if (!DarfVerlorenGehen()) return;
  AktDatei = DateiAuswahl(AktDatei, 2, 0);
  if (AktDatei.empty()) return;
  const TaktStand vorher = EditorVerlauf::Jetzt();
  if (SaveTyp::LoadTaktFromKlartext(AktDatei) != 1) {
    // A failed load may have left part of the file in the buffer; the bar being edited
    // comes back whole.
    EditorVerlauf::Herstellen(vorher);
    Nachher();
    MeldeFehler(ErsetzePlatzhalter("{{Could not load '[*]'}}", NurDateiName(AktDatei)) + ": " +
                Lokalisiere(TaktHindernis(AktDatei)));
    return;
  }
  StepAnzahl = 0;
  M::SchalteWerkzeug(M::TOOL_PLAY, true);
  TaktEditor::TaktGeladen();
  Nachher();
}

void EditorForm::Speichern() {
  // The weights written are those of the bar as it is, not as it was before its last note.
  SaveTyp::AddFooter();
  if (SaveTyp::SaveTaktKlarText() == 1) EditorVerlauf::AlsGespeichert();
}

bool EditorForm::Verlassen() {
  if (!aktiv) return true;
  // The caller may already have set the mode it is going to; while the question is open
  // (and if the user stays) the window is the editor's.
  const int wunsch = AktModus;
  AktModus = kEditor;
  if (!DarfVerlorenGehen()) {
    // Back to the editor as it was: a menu command may have cleared the layout.
    SaveTyp::NimmTakt();
    TaktEditor::SpielenFreigeben();
    Nachher();
    return false;
  }
  AktModus = wunsch;
  aktiv = false;
  return true;
}
