// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of editor actions, the time-signature reset among them; saving a bar and
// practising it from "Recent Bar"; opening a bar file for editing; and the question before
// an unsaved bar is lost.
#include <gtest/gtest.h>

#include "bars/datei_pruefung.h"
#include "editor/editor_fixture.h"

namespace {

using E = EditorTest;

TEST_F(EditorTest, UndoAndRedoWalkBackAndForthThroughEveryAction) {
  EXPECT_FALSE(An(M::Menu[M::MENU_UNDO]));
  EXPECT_FALSE(An(M::Menu[M::MENU_REDO]));
  std::vector<std::vector<std::string>> staende = {Zeilen()};
  auto schritt = [&](void (*aktion)()) {
    aktion();
    staende.push_back(Zeilen());
  };
  Laenge(2);
  schritt([] { Einfuegen(); });
  schritt([] { Bogen(true), Einfuegen(); });
  schritt([] { System(1), Einfuegen(); });
  schritt([] { Bild(M::BUT_BALK + 2); });
  schritt([] { WaehleNote(24), Laenge(3); });
  schritt([] { Loeschen(); });
  EXPECT_TRUE(An(M::Menu[M::MENU_UNDO]));
  EXPECT_FALSE(An(M::Menu[M::MENU_REDO]));

  for (size_t i = staende.size() - 1; i > 0; --i) {
    Menue(M::MENU_UNDO);
    EXPECT_EQ(Zeilen(), staende[i - 1]) << "undo to step " << i - 1;
  }
  EXPECT_FALSE(An(M::Menu[M::MENU_UNDO]));
  Menue(M::MENU_UNDO);  // nothing left: nothing changes
  EXPECT_EQ(Zeilen(), staende[0]);
  for (size_t i = 1; i < staende.size(); ++i) {
    Menue(M::MENU_REDO);
    EXPECT_EQ(Zeilen(), staende[i]) << "redo to step " << i;
  }
  EXPECT_FALSE(An(M::Menu[M::MENU_REDO]));

  // A new action forgets what could be redone.
  Menue(M::MENU_UNDO);
  Einfuegen();
  EXPECT_FALSE(An(M::Menu[M::MENU_REDO]));
}

TEST_F(EditorTest, UndoBringsBackTheBarATimeSignatureChangeEmptied) {
  Laenge(2);
  Einfuegen(4);
  Umschalten(M::BUT_ZWEI, true);
  const std::vector<std::string> voll = Zeilen();
  Stepper(M::SLID_ZAHL, 3);
  ASSERT_TRUE(Noten().empty());
  Menue(M::MENU_UNDO);
  EXPECT_EQ(Zeilen(), voll);
  EXPECT_EQ(MetrumZaehler, 4);
  EXPECT_EQ(Doppeltakt, 1);
  EXPECT_EQ(M::Slider[M::SLID_ZAHL]->Value(), 4);
  EXPECT_EQ(M::SliderAnzeige[M::SLID_ZAHL]->Text(), "4");
  EXPECT_EQ(M::Slider[M::SLID_DRUM_ZAHL]->Value(), 4);
  EXPECT_TRUE(M::Button[M::BUT_ZWEI]->Pressed());
  EXPECT_TRUE(SpeichernAn());
  EXPECT_TRUE(An(M::Werkzeug[M::TOOL_PLAY]));
  Menue(M::MENU_REDO);
  EXPECT_TRUE(Noten().empty());
  EXPECT_EQ(MetrumZaehler, 3);
  EXPECT_FALSE(M::Button[M::BUT_ZWEI]->Pressed());
  EXPECT_FALSE(SpeichernAn());
}

TEST_F(EditorTest, RefusedActionsAreNoStepsAndUndoIsOnlyOfferedInTheEditor) {
  Einfuegen(2);  // the second whole note does not fit
  Menue(M::MENU_UNDO);
  EXPECT_TRUE(Noten().empty());
  EXPECT_FALSE(An(M::Menu[M::MENU_UNDO]));
  EXPECT_TRUE(An(M::Menu[M::MENU_REDO]));
  Menue(M::MENU_REDO);
  fabrik_.Antworten = {1};  // discard the unsaved bar
  Menue(M::MENU_CLOSE);
  EXPECT_EQ(AktModus, 0);
  EXPECT_FALSE(An(M::Menu[M::MENU_UNDO]));
  EXPECT_FALSE(An(M::Menu[M::MENU_REDO]));
  Menue(M::MENU_UNDO);  // arrives anyway: nothing happens outside the editor
  EXPECT_EQ(Noten().size(), 1u);
}

// Quarters in both staves with a tie in each.
void ZweiStimmen() {
  E::Laenge(2);
  E::Einfuegen();
  E::Bogen(true);
  E::Einfuegen(3);
  E::System(1);
  E::Hoehe(4);
  E::Einfuegen(2);
  E::Bogen(true);
  E::Einfuegen(2);
}

TEST_F(EditorTest, ASavedBarChecksValidWithItsWeightsAndIsPractisedFromRecentBar) {
  ZweiStimmen();
  ASSERT_TRUE(SpeichernAn());
  dialog_.antworten.push_back(TaktePfad + "AUTO.TKT");
  Werkzeug(M::TOOL_SAVE);
  const std::string name = "Takt7351" + std::to_string(LastFreeFileNumber - 1) + ".tkt";
  const std::string pfad = TaktePfad + name;
  ASSERT_TRUE(platform::FileExists(pfad)) << StatusText();
  const std::vector<std::string> gespeichert = Zeilen();

  const PruefErgebnis pruefung = PruefeTaktDatei(pfad);
  ASSERT_TRUE(pruefung.gueltig);
  ASSERT_EQ(pruefung.zeilen.size(), 1u);
  EXPECT_NE(pruefung.zeilen[0].find("2 systems"), std::string::npos) << pruefung.zeilen[0];
  EXPECT_NE(pruefung.zeilen[0].find("system 2 fills the bar"), std::string::npos) << pruefung.zeilen[0];
  // The weights in the file are those of the whole bar.
  EXPECT_EQ(pruefung.zeilen[0].find("(file:"), std::string::npos) << pruefung.zeilen[0];

  // Saved: leaving asks nothing, and the bar is the newest of "Recent Bar".
  Menue(M::MENU_CLOSE);
  EXPECT_TRUE(fabrik_.Fragen.empty());
  ASSERT_EQ(AktModus, 0);
  SaveTyp::Reset();
  Menue(M::MENU_SUB_5);
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(AktTaktDatei, name);
  EXPECT_EQ(Zeilen(), gespeichert);
}

TEST_F(EditorTest, OpeningABarFileLoadsItForEditing) {
  const std::string name =
      SchreibeTakt("Takt7351900.tkt", TaktText("8|0|6", 90, 1, {N(0, 36), N(36, 36), N(0, 72, 2)}));
  Einfuegen();
  dialog_.antworten.push_back(TaktePfad + name);
  fabrik_.Antworten = {1};  // discard the whole note
  Menue(M::MENU_OPEN);
  ASSERT_EQ(fabrik_.Fragen.size(), 1u);
  EXPECT_EQ(Noten().size(), 3u);
  EXPECT_EQ(MetrumNenner, 8);
  EXPECT_EQ(M::Slider[M::SLID_ZAHL]->Value(), 6);
  EXPECT_EQ(M::Slider[M::SLID_NENN]->Value(), 8);
  EXPECT_EQ(ZweitesSystemBenutzt, 1);
  EXPECT_TRUE(An(M::Werkzeug[M::TOOL_PLAY]));
  EXPECT_TRUE(SpeichernAn());
  EXPECT_FALSE(An(M::Menu[M::MENU_UNDO]));  // a loaded bar starts its own history
  // Nothing changed since: leaving asks nothing.
  Menue(M::MENU_CLOSE);
  EXPECT_EQ(fabrik_.Fragen.size(), 1u);
  EXPECT_EQ(AktModus, 0);
}

TEST_F(EditorTest, AFileThatCannotBeLoadedLeavesTheBarBeingEdited) {
  WriteText(TaktePfad + "Takt7351901.tkt", "Format=vx-tw-v01\r\nMetrum=4|0|3\r\n");
  WriteText(TaktePfad + "kaputt.tkt", "Not a bar\r\nNote=0|1|24|2|0|1\r\n");
  Laenge(2);
  Einfuegen(2);
  fabrik_.Antworten = {0};  // discard the incomplete bar for the file
  const std::vector<std::string> vorher = Zeilen();
  dialog_.antworten.push_back(TaktePfad + "kaputt.tkt");
  Menue(M::MENU_OPEN);
  EXPECT_EQ(Zeilen(), vorher);
  EXPECT_EQ(MetrumZaehler, 4);
  // Why, in the status line and in a message that waits for OK.
  const std::string meldung = "Could not load 'kaputt.tkt': it is not a bar file";
  EXPECT_EQ(StatusText(), meldung);
  ASSERT_EQ(fabrik_.Fragen.size(), 2u);
  EXPECT_EQ(fabrik_.Fragen[1].text, meldung);
  Einfuegen();
  EXPECT_EQ(Gefuellt(0), 72);
}

TEST_F(EditorTest, AnUnsavedBarIsSavedDiscardedOrKeptBeforeItIsLost) {
  // Cancelled: the editor stays with its bar, whichever way it was to be left.
  Laenge(2);
  Einfuegen(4);
  const std::vector<std::string> bar = Zeilen();
  fabrik_.Antworten = {2, 2, 2};
  Menue(M::MENU_CLOSE);
  Werkzeug(M::TOOL_EXIT);
  AktModus = 4;  // the lesson browser sets the mode of the run it starts
  M::StartAls(2, 0);
  ASSERT_EQ(fabrik_.Fragen.size(), 3u);
  EXPECT_EQ(fabrik_.Fragen[0].antworten, (std::vector<std::string>{"{{Save}}", "{{Discard}}", "{{Cancel}}"}));
  EXPECT_EQ(AktModus, 1);
  EXPECT_TRUE(M::Panel[M::PAN_EDIT]->Visible());
  EXPECT_EQ(Zeilen(), bar);
  EXPECT_TRUE(An(M::Werkzeug[M::TOOL_PLAY]));

  // Closing the program or its exit command: cancelled, it goes on.
  fabrik_.Antworten = {2, 2};
  Melde(EreignisArt::kFensterZu, M::Fenster);
  EXPECT_TRUE(SchliessenAbgelehnt());
  Menue(M::MENU_EXIT);
  EXPECT_EQ(enden_, 0);
  EXPECT_FALSE(ProgrammEndet());

  // Save chosen but its dialog cancelled: still kept.
  fabrik_.Antworten = {0};
  Menue(M::MENU_CLOSE);
  EXPECT_EQ(AktModus, 1);
  EXPECT_EQ(dialog_.fragen.size(), 1u);

  // Saved: then left.
  fabrik_.Antworten = {0};
  dialog_.antworten.push_back(TaktePfad + "Takt7351950.tkt");
  Menue(M::MENU_CLOSE);
  EXPECT_EQ(AktModus, 0);
  EXPECT_TRUE(platform::FileExists(TaktePfad + "Takt7351950.tkt"));
}

TEST_F(EditorTest, AnIncompleteBarCanOnlyBeDiscardedOrKept) {
  Laenge(2);
  Einfuegen();
  fabrik_.Antworten = {1};
  Menue(M::MENU_CLOSE);
  ASSERT_EQ(fabrik_.Fragen.size(), 1u);
  EXPECT_EQ(fabrik_.Fragen[0].antworten, (std::vector<std::string>{"{{Discard}}", "{{Cancel}}"}));
  EXPECT_EQ(AktModus, 1);  // "Cancel"

  fabrik_.Antworten = {0};
  AktModus = 4;  // the lesson browser starts a run
  dialog_.antworten.push_back("");
  M::StartAls(1, 1);
  EXPECT_EQ(fabrik_.Fragen.size(), 2u);
  EXPECT_NE(AktModus, 1);
  EXPECT_FALSE(M::Panel[M::PAN_EDIT]->Visible());
}

TEST_F(EditorTest, NothingIsAskedForAnEmptyBar) {
  Laenge(2);
  Einfuegen();
  Loeschen();
  Melde(EreignisArt::kFensterZu, M::Fenster);
  EXPECT_TRUE(fabrik_.Fragen.empty());
  EXPECT_EQ(enden_, 1);
}

}  // namespace
