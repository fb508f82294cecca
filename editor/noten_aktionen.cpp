// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor's buttons do to the bar: insert, change, delete, tie, new bar, double
// bar, stave; and when Play and Save are offered.
#include <string>

#include "bars/noten_zeile.h"
#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "base/mdi_gadgets.h"
#include "base/status_line.h"
#include "editor/editor_knoepfe.h"
#include "editor/editor_zustand.h"
#include "editor/takt_editor.h"
#include "editor/verlauf.h"
#include "notation/bild_element.h"
#include "sound/nachspielen.h"

namespace {

using M = MdiGadgets;

// The last note line of a stave (1 upper, 2 lower); false when the stave is empty.
bool LetzteNote(int system, NoteTyp& note) {
  bool gefunden = false;
  for (int i = 4; i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) {
    NoteTyp n;
    if (LiesNotenZeile(TaktZeilen[i], n) && n.System == system) {
      note = n;
      gefunden = true;
    }
  }
  return gefunden;
}

// Whether the selected note, given pitch `ton` and kind `pause`, may be tied to the note
// before it in its stave: that one exists, is a note of the same pitch and carries no tie
// itself (so ties never chain).
bool BogenZumVorgaenger(int ton, int pause) {
  if (AuswahlPos < 0 || pause == 1) return false;
  SaveTyp::ScanZeile(-1);
  if (AktNote.Note < 0 || AktNote.Bogen > 0 || AktNote.NotenTyp >= 2) return false;
  return AktNote.Note == ton;
}

}  // namespace

std::string TaktEditor::BogenVerweigert(int modus) {
  if (modus == 1) {
    // The note about to be inserted goes to the end of AktSystem's stave, so the tie joins
    // it to the last note of that stave (not to a note of the other stave entered later).
    NoteTyp letzte;
    if (!LetzteNote(AktSystem + 1, letzte)) return "{{No tie: there is no note before it in this stave.}}";
    if (letzte.NotenTyp >= 2 || AktPause == 1) return "{{No tie: a rest cannot be tied.}}";
    if (letzte.Bogen > 0) return "{{No tie: the note before is already tied to the one before it.}}";
    if (AktHoehe == 6) return "{{No tie: a random pitch cannot be tied.}}";
    if (letzte.Note != AktHoehe) return "{{No tie: only two notes of the same pitch can be tied.}}";
    return "";
  }
  if (AuswahlPos < 0) return "{{No tie: no note is selected.}}";
  SaveTyp::ScanZeile(-1);
  if (AktNote.Note < 0) return "{{No tie: there is no note before it in this stave.}}";
  if (AktNote.NotenTyp >= 2) return "{{No tie: a rest cannot be tied.}}";
  if (AktNote.Bogen > 0) return "{{No tie: the note before is already tied to the one before it.}}";
  const int vorher = AktNote.Note;
  SaveTyp::ScanZeile(0);
  if (AktNote.Note < 0 || AktNote.NotenTyp >= 2) return "{{No tie: a rest cannot be tied.}}";
  if (AktNote.Note != vorher) return "{{No tie: only two notes of the same pitch can be tied.}}";
  return "";
}

int TaktEditor::IstHalteBogenMoeglich(int modus) { return BogenVerweigert(modus).empty() ? 1 : 0; }

int TaktEditor::DatenZeilenAendern() {
  if (AuswahlPos < 0) return 0;
  const int ton = NimmTon(AktHoehe);
  SaveTyp::ScanZeile(AuswahlZeile);
  if (AktNote.Note < 0) return 0;
  const int alt = AktNote.Lang;
  if (EditorLang - alt + SaveTyp::NenneAktTaktLaenge(AktSystem) > editor::TaktLaenge()) return 0;
  M::SchalteWerkzeug(M::TOOL_PLAY, true);
  // A tie stays only where it still joins two notes of one pitch.
  const int bogen = AktBogen == 1 && BogenZumVorgaenger(ton, AktPause) ? 1 : 0;
  SaveTyp::AendereZeile(ton, AktPause + 1, bogen, EditorLang, AktSystem + 1);
  // The tie button keeps showing the selected note's tie, so a second change of the same
  // note does not drop it.
  editor::SetzeBogen(bogen);
  return 0;
}

void TaktEditor::BogenGedrueckt(bool gedrueckt) {
  const bool auswahl = AuswahlPos >= 0;
  const std::string verweigert = BogenVerweigert(auswahl ? 0 : 1);
  if (!auswahl && verweigert.empty()) {
    AktBogen = gedrueckt ? 1 : 0;  // waits for the next insert
    SetzeStatusText(gedrueckt ? "{{Tie on: the next note you insert is tied to the last note of its stave.}}"
                              : "{{Tie off: the next note is inserted without a tie.}}");
    return;
  }
  if (auswahl && verweigert.empty()) {
    AktBogen = gedrueckt ? 1 : 0;
    DatenZeilenAendern();
    SetzeStatusText(AktBogen == 1 ? "{{The selected note is now tied to the note before it.}}"
                                  : "{{The selected note is no longer tied to the note before it.}}");
    return;
  }
  editor::SetzeBogen(0);
  SetzeStatusText(gedrueckt ? verweigert : "{{Tie off: the next note is inserted without a tie.}}");
}

void TaktEditor::Einfuegen() {
  const int notenTyp = AktPause + 1;
  if (AktSystem == 1) ZweitesSystemBenutzt = 1;
  Raster = 12 * AktBalken;
  const int ton = NimmTon(AktHoehe);
  const int gefuellt = SaveTyp::NenneAktTaktLaenge(AktSystem);
  if (EditorLang + gefuellt <= editor::TaktLaenge()) {
    // The pitch or the rest picture may have changed since the tie was pressed.
    const int bogen = AktBogen == 1 && IstHalteBogenMoeglich(1) == 1 ? 1 : 0;
    M::SchalteWerkzeug(M::TOOL_PLAY, true);
    SaveTyp::AddZeile(gefuellt, notenTyp, EditorLang, ton, bogen, AktSystem + 1);
    SaveTyp::NimmTakt();
  }
  editor::KeineAuswahl();
  editor::SetzeBogen(0);
}

void TaktEditor::Loeschen() {
  if (SaveTyp::NenneAktTaktLaenge(AktSystem) <= 0) return;
  if (AuswahlPos >= 0) {
    // A note the next one is tied to stays.
    SaveTyp::ScanZeile(1);
    if (AktNote.Note >= 0 && AktNote.Bogen > 0) return;
    M::SchalteWerkzeug(M::TOOL_PLAY, false);
    SaveTyp::RemoveEineZeile();
    editor::KeineAuswahl();
    editor::SetzeBogen(0);
  } else {
    M::SchalteWerkzeug(M::TOOL_PLAY, false);
    SaveTyp::RemoveLastZeile();
  }
  SaveTyp::NimmTakt();
}

void TaktEditor::Neu() {
  ZweitesSystemBenutzt = 0;
  StopNachspielen();
  M::SchalteWerkzeug(M::TOOL_STOP, false);
  M::SchalteWerkzeug(M::TOOL_PLAY, false);
  AktSystem = 0;
  Doppeltakt = 0;
  editor::SetzeBogen(0);
  editor::Druecke(M::BUT_ZWEI, false);
  editor::ZeigeSystem(0);
  SaveTyp::Reset();  // the metre and the grid stay
  editor::KeineAuswahl();
  SaveTyp::NimmTakt();
}

void TaktEditor::ZweiTakte(bool gedrueckt) {
  editor::KeineAuswahl();
  const int zaehler = M::Slider[M::SLID_ZAHL] ? M::Slider[M::SLID_ZAHL]->Value() : MetrumZaehler;
  if (zaehler % 2 != 0) {
    editor::Druecke(M::BUT_ZWEI, false);
    Doppeltakt = 0;
    return;
  }
  Doppeltakt = gedrueckt ? 1 : 0;
  SaveTyp::AddHeader();
  SaveTyp::NimmTakt();
}

void TaktEditor::SystemGewaehlt(int system) {
  editor::ZeigeSystem(system);
  AktSystem = system == 1 ? 1 : 0;
  editor::SetzeBogen(0);
  if (AuswahlPos >= 0) {
    editor::KeineAuswahl();
    SaveTyp::NimmTakt();
  }
}

bool TaktEditor::IstVoll() {
  const int summe = SaveTyp::NenneAktTaktLaenge(0) + SaveTyp::NenneAktTaktLaenge(1);
  return MetrumNenner > 0 && summe == (ZweitesSystemBenutzt + 1) * 96 * MetrumZaehler / MetrumNenner;
}

void TaktEditor::SpeichernFreigeben() {
  // A lower stave without a note (emptied by a metre change, New, Delete or Undo, or only
  // tried) does not make the bar a two-stave one that needs it filled.
  if (SaveTyp::NenneAktTaktLaenge(1) == 0) ZweitesSystemBenutzt = 0;
  const bool voll = IstVoll();
  M::SchalteWerkzeug(M::TOOL_SAVE, voll);
  M::SchalteMenu(M::MENU_SAVE, voll);
}

void TaktEditor::SpielenFreigeben() {
  const bool noten = SaveTyp::NenneAktTaktLaenge(0) + SaveTyp::NenneAktTaktLaenge(1) > 0;
  M::SchalteWerkzeug(M::TOOL_PLAY, noten);
  M::SchalteWerkzeug(M::TOOL_STOP, false);
}

void TaktEditor::Start() {
  Doppeltakt = 0;
  ZweitesSystemBenutzt = 0;
  editor::Druecke(M::BUT_ZWEI, false);
  editor::SetzeBogen(0);
  editor::KeineAuswahl();
  Raster = 12 * AktBalken;
  SaveTyp::Reset();
  SaveTyp::NimmTakt();
  EditorVerlauf::Leeren();
  SpeichernFreigeben();
}

void TaktEditor::TaktGeladen() {
  ZweitesSystemBenutzt = ZweiSysteme;
  // The controls show the loaded bar's metre; moving them starts a new bar as always.
  editor::ZeigeWert(M::SLID_ZAHL, MetrumZaehler);
  editor::ZeigeWert(M::SLID_NENN, MetrumNenner);
  editor::ZeigeWert(M::SLID_DRUM_ZAHL, MetrumZaehler);
  editor::ZeigeWert(M::SLID_DRUM_NENN, MetrumNenner);
  editor::Druecke(M::BUT_ZWEI, Doppeltakt == 1);
  if (Raster % 12 == 0 && Raster >= 12 && Raster <= 60) {
    AktBalken = Raster / 12;
    editor::ZeigeBalken(AktBalken);
  }
  editor::KeineAuswahl();
  editor::SetzeBogen(0);
  EditorVerlauf::Leeren();
  SpeichernFreigeben();
}

void EditorMausKlick(int x, int y) {
  const bool warGewaehlt = AuswahlPos >= 0;
  editor::KeineAuswahl();
  const int tick = BildElement::OriginalPosBei(x);
  if (tick > -1) SaveTyp::WelcheNoteIstNahe(tick, y);
  // The tie button showed the note that was selected; with none now it is off.
  if (warGewaehlt && AuswahlPos < 0) editor::SetzeBogen(0);
}
