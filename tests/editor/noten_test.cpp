// SPDX-License-Identifier: GPL-3.0-or-later
// Building a bar note by note: lengths, dots and triplets that fill a stave exactly and the
// ones that would overfill it, random pitches, ties and the ties refused, Delete, New, the
// beam pictures, and when Save and Play are offered.
#include <gtest/gtest.h>

#include "base/status_line.h"
#include "editor/editor_fixture.h"
#include "editor/takt_editor.h"
#include "editor/takt_luecke.h"

namespace {

TEST_F(EditorTest, AWholeNoteFillsFourFourOnceAndOffersSave) {
  EXPECT_EQ(EditorLang, 96);  // the whole note is chosen at start
  EXPECT_FALSE(SpeichernAn());
  EXPECT_FALSE(An(M::Werkzeug[M::TOOL_PLAY]));
  Einfuegen();
  EXPECT_EQ(Gefuellt(0), 96);
  EXPECT_TRUE(SpeichernAn());
  EXPECT_TRUE(An(M::Werkzeug[M::TOOL_PLAY]));
  Einfuegen();  // nothing fits any more
  ASSERT_EQ(Noten().size(), 1u);
  EXPECT_EQ(Noten()[0].Lang, 96);
  EXPECT_EQ(Noten()[0].Note, 2);  // E, the pitch chosen at start
  EXPECT_EQ(Noten()[0].System, 1);
}

TEST_F(EditorTest, LengthsKindsAndMetresFillAStaveExactly) {
  struct Fall {
    const char* name;
    int zaehler, laenge, typ, anzahl;  // metre n/4; what is inserted how often
    std::vector<int> laengen;          // what the stave then holds
    bool voll;
  };
  const std::vector<Fall> faelle = {
      {"dotted half in 3/4", 3, 1, 1, 1, {72}, true},
      {"three triplet eighths", 4, 3, 2, 3, {8, 8, 8}, false},
      {"triplet halves in 4/4", 4, 1, 2, 4, {32, 32, 32}, true},  // the fourth would overfill
      {"dotted quarters in 3/4", 3, 2, 1, 3, {36, 36}, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Stepper(M::SLID_ZAHL, f.zaehler);
    Laenge(f.laenge);
    Typ(f.typ);
    Einfuegen(f.anzahl);
    std::vector<int> laengen;
    for (const NoteTyp& n : Noten()) laengen.push_back(n.Lang);
    EXPECT_EQ(laengen, f.laengen);
    EXPECT_EQ(SpeichernAn(), f.voll);
  }
  // A full 3/4 bar refuses one more eighth.
  Stepper(M::SLID_ZAHL, 3);
  Laenge(1);
  Typ(1);
  Einfuegen();
  Laenge(3);
  Typ(0);
  Einfuegen();
  EXPECT_EQ(Gefuellt(0), 72);
  EXPECT_EQ(Noten().size(), 1u);
}

TEST_F(EditorTest, ASixteenthCannotBeDotted) {
  Typ(1);
  Laenge(4);
  EXPECT_EQ(AktTyp, 0);
  EXPECT_EQ(EditorLang, 6);
  EXPECT_TRUE(M::Button[M::BUT_TYP]->Pressed());
  EXPECT_FALSE(M::Button[M::BUT_TYP + 1]->Pressed());
  Einfuegen();
  EXPECT_EQ(Noten()[0].Lang, 6);
}

TEST_F(EditorTest, TheRandomPitchDrawsAnewForEveryNoteAndNeverTies) {
  zufall_.values = {3, 5, 5, 0};
  Hoehe(6);
  Laenge(2);
  Einfuegen(2);
  Bogen(true);  // the last note's pitch never equals "random"
  EXPECT_FALSE(M::Button[M::BUT_SONST]->Pressed());
  EXPECT_EQ(AktBogen, 0);
  Einfuegen(2);
  std::vector<int> hoehen, boegen;
  for (const NoteTyp& n : Noten()) {
    hoehen.push_back(n.Note);
    boegen.push_back(n.Bogen);
  }
  EXPECT_EQ(hoehen, (std::vector<int>{3, 5, 5, 0}));
  EXPECT_EQ(boegen, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(EditorTest, ATieJoinsTwoNotesOfOnePitchInOneStave) {
  Laenge(2);
  Einfuegen();
  Bogen(true);
  EXPECT_TRUE(M::Button[M::BUT_SONST]->Pressed());
  EXPECT_EQ(StatusText(), "Tie on: the next note you insert is tied to the last note of its stave.");
  Einfuegen();
  EXPECT_EQ(Noten()[1].Bogen, 1);
  EXPECT_FALSE(M::Button[M::BUT_SONST]->Pressed());  // one tie per press
  EXPECT_EQ(AktBogen, 0);
}

TEST_F(EditorTest, TiesThatWouldNotJoinTwoNotesOfOnePitchAreRefused) {
  struct Fall {
    const char* name;
    void (*vorher)();
    std::string grund;  // what the status line says
  };
  const std::vector<Fall> faelle = {
      {"the first note of the bar", [] {}, "No tie: there is no note before it in this stave."},
      {"after a rest",
       [] {
         Hoehe(7);
         Einfuegen();
         Hoehe(2);
       },
       "No tie: a rest cannot be tied."},
      {"from a note that already receives a tie",
       [] {
         Einfuegen();
         Bogen(true);
         Einfuegen();
       },
       "No tie: the note before is already tied to the one before it."},
      {"the first note of the upper stave while the lower one ends on the same pitch",
       [] {
         System(1);
         Einfuegen();
         System(0);
       },
       "No tie: there is no note before it in this stave."},
      {"to a note of another pitch",
       [] {
         Einfuegen();
         Hoehe(4);
       },
       "No tie: only two notes of the same pitch can be tied."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Neu();
    Laenge(3);
    f.vorher();
    const size_t vorher = Noten().size();
    Bogen(true);
    EXPECT_FALSE(M::Button[M::BUT_SONST]->Pressed());
    EXPECT_EQ(AktBogen, 0);
    EXPECT_EQ(StatusText(), f.grund);
    Einfuegen();
    ASSERT_EQ(Noten().size(), vorher + 1);
    EXPECT_EQ(Noten().back().Bogen, 0);
  }
}

TEST_F(EditorTest, ATiePressedBeforeThePitchChangedIsNotWritten) {
  Laenge(2);
  Einfuegen();
  Bogen(true);
  Hoehe(3);  // F now: a tie from E would join two pitches
  Einfuegen();
  EXPECT_EQ(Noten()[1].Note, 3);
  EXPECT_EQ(Noten()[1].Bogen, 0);
}

TEST_F(EditorTest, DeleteWithoutSelectionTakesTheNoteEnteredLastWhateverItsStave) {
  Laenge(2);
  Einfuegen(2);
  System(1);
  Einfuegen();
  System(0);
  Loeschen();
  ASSERT_EQ(Noten().size(), 2u);
  EXPECT_EQ(Gefuellt(1), 0);
  EXPECT_EQ(Gefuellt(0), 48);
  EXPECT_FALSE(An(M::Werkzeug[M::TOOL_PLAY]));
}

TEST_F(EditorTest, DeletingASelectedNoteMovesTheRestOfItsStaveUnlessTheNextIsTiedToIt) {
  Laenge(2);
  Einfuegen();
  Bogen(true);
  Einfuegen();  // tied to the first
  Laenge(3);
  Einfuegen();
  WaehleNote(0);
  Loeschen();  // the second note is tied to it: it stays
  EXPECT_EQ(Noten().size(), 3u);
  WaehleNote(24);
  ASSERT_EQ(AuswahlPos, 24);
  Loeschen();
  ASSERT_EQ(Noten().size(), 2u);
  EXPECT_EQ(Noten()[1].Pos, 24);  // the eighth moved left
  EXPECT_EQ(AuswahlPos, -1);
}

// The lower stave counts only while it holds a note: after a metre change (which empties
// the bar), after deleting its notes, or after an insert there that did not fit, a full
// upper stave can be saved.
// A note deleted or shortened in the middle moves the later ones left and leaves the gap at
// the end: the status line says how much each used stave lacks, so the user sees why Save is
// grey and what to insert.
TEST_F(EditorTest, TheStatusLineSaysWhatTheBarStillLacks) {
  Laenge(2);
  Einfuegen(4);
  EXPECT_EQ(StatusText(), "The bar is full and can be saved.");
  WaehleNote(24);
  Laenge(3);
  EXPECT_EQ(StatusText(), "The upper stave is missing an eighth: fill it to save the bar.");
  WaehleNote(24);
  Loeschen();
  EXPECT_EQ(Gefuellt(0), 72);
  EXPECT_EQ(StatusText(), "The upper stave is missing a quarter: fill it to save the bar.");
  System(1);
  Laenge(3);
  Typ(2);
  Einfuegen();
  EXPECT_EQ(
      StatusText(),
      "The upper stave is missing a quarter: fill it to save the bar. The lower stave is missing 11/12 of a "
      "whole note: fill it to save the bar.");
  // A tie pressed afterwards keeps its own message: the bar's length did not change.
  Bogen(true);
  EXPECT_EQ(StatusText(), "Tie on: the next note you insert is tied to the last note of its stave.");

  const std::vector<std::pair<int, std::string>> werte = {
      {96, "a whole note"}, {36, "a dotted quarter"}, {8, "a triplet eighth"}, {10, "5/48 of a whole note"}};
  for (const auto& [ticks, worte] : werte) EXPECT_EQ(editor::LaengeInWorten(ticks), worte) << ticks;
}

TEST_F(EditorTest, AnEmptyLowerStaveDoesNotKeepSaveGrey) {
  System(1);
  Einfuegen();  // a whole note below
  Stepper(M::SLID_ZAHL, 3);
  System(0);
  Laenge(1);
  Typ(1);
  Einfuegen();
  EXPECT_TRUE(SpeichernAn());

  System(1);
  Laenge(3);
  Typ(0);
  Einfuegen();
  EXPECT_FALSE(SpeichernAn());  // now it is a two-stave bar with a gap below
  Loeschen();
  EXPECT_TRUE(SpeichernAn());

  Laenge(0);
  Einfuegen();  // a whole note does not fit into 3/4
  EXPECT_EQ(Gefuellt(1), 0);
  EXPECT_TRUE(SpeichernAn());
}

TEST_F(EditorTest, NewEmptiesTheBarAndKeepsMetreAndGrid) {
  Stepper(M::SLID_ZAHL, 3);
  Bild(M::BUT_BALK + 2);
  System(1);
  Laenge(2);
  Einfuegen();
  Werkzeug(M::TOOL_PLAY);
  Neu();
  EXPECT_TRUE(Noten().empty());
  EXPECT_EQ(MetrumZaehler, 3);
  EXPECT_EQ(Raster, 36);
  EXPECT_EQ(AktSystem, 0);
  EXPECT_EQ(ZweitesSystemBenutzt, 0);
  EXPECT_TRUE(M::Button[M::BUT_SYSTEM_1]->Pressed());
  EXPECT_EQ(HeadlessFabrik::Info(M::Button[M::BUT_SYSTEM_1])->Picture(), 17);
  EXPECT_EQ(HeadlessFabrik::Info(M::Button[M::BUT_SYSTEM_2])->Picture(), 19);
  EXPECT_FALSE(An(M::Werkzeug[M::TOOL_PLAY]));
  EXPECT_FALSE(An(M::Werkzeug[M::TOOL_STOP]));
  EXPECT_TRUE(SoundListe.empty());
}

TEST_F(EditorTest, TheLowerStaveIsSavedOnlyWhenBothStavesAreFull) {
  Laenge(2);
  Einfuegen(4);
  EXPECT_TRUE(SpeichernAn());
  System(1);
  EXPECT_EQ(HeadlessFabrik::Info(M::Button[M::BUT_SYSTEM_1])->Picture(), 20);
  EXPECT_EQ(HeadlessFabrik::Info(M::Button[M::BUT_SYSTEM_2])->Picture(), 18);
  Einfuegen();
  EXPECT_FALSE(SpeichernAn());
  Einfuegen(2);
  EXPECT_FALSE(SpeichernAn());
  Einfuegen();
  EXPECT_TRUE(SpeichernAn());
  EXPECT_EQ(ZweiSysteme, 1);
}

TEST_F(EditorTest, ABeamPictureRegroupsTheBarAtOnce) {
  Laenge(3);
  Einfuegen(8);
  Bild(M::BUT_BALK + 3);
  EXPECT_EQ(AktBalken, 4);
  EXPECT_EQ(Raster, 48);
  EXPECT_EQ(TaktZeilen[2].rfind("Raster=48|", 0), 0u) << TaktZeilen[2];
  EXPECT_EQ(Suchkriterien[M::BUT_BALK + 3], 1);
  EXPECT_EQ(Suchkriterien[M::BUT_BALK + 1], 0);
  EXPECT_EQ(Farbe(M::BUT_BALK + 3), Gewaehlt());
}

TEST_F(EditorTest, MetreSteppersEmptyTheBarAndKeepTheDoubleBarEven) {
  Laenge(2);
  Einfuegen();
  Umschalten(M::BUT_ZWEI, true);
  EXPECT_EQ(Doppeltakt, 1);
  Stepper(M::SLID_ZAHL, 5);
  EXPECT_FALSE(M::Button[M::BUT_ZWEI]->Pressed());
  EXPECT_EQ(Doppeltakt, 0);
  EXPECT_TRUE(Noten().empty());
  EXPECT_EQ(M::Slider[M::SLID_DRUM_ZAHL]->Value(), 5);
  Umschalten(M::BUT_ZWEI, true);  // an odd count cannot be two bars
  EXPECT_FALSE(M::Button[M::BUT_ZWEI]->Pressed());
  EXPECT_EQ(Doppeltakt, 0);

  Stepper(M::SLID_NENN, 5);  // one step up from 4
  EXPECT_EQ(MetrumNenner, 8);
  Stepper(M::SLID_ZAHL, 12);
  EXPECT_EQ(MetrumZaehler, 12);
  Stepper(M::SLID_NENN, 7);  // one step down from 8: quarter beats hold at most eight
  EXPECT_EQ(MetrumNenner, 4);
  EXPECT_EQ(MetrumZaehler, 8);
  EXPECT_EQ(M::Slider[M::SLID_ZAHL]->Value(), 8);
  EXPECT_EQ(M::SliderAnzeige[M::SLID_ZAHL]->Text(), "8");
}

TEST_F(EditorTest, PlayPlaysTheBarBeingBuiltWithItsMetronome) {
  Laenge(2);
  Einfuegen(4);
  Menue(M::MENU_REDO);               // a menu command stops the sound and clears the layout
  ASSERT_EQ(PosFeld[24].Belegt, 1);  // the bar is laid out again
  Werkzeug(M::TOOL_PLAY);
  EXPECT_EQ(Wiedergabe, 1);
  EXPECT_TRUE(An(M::Werkzeug[M::TOOL_STOP]));
  EXPECT_FALSE(An(M::Werkzeug[M::TOOL_PLAY]));
  int klicks = 0, melodie = 0;
  for (const SoundTyp& s : SoundListe) {
    if (s.Kanal == 10) ++klicks;
    if (s.Kanal == MidiKanal && s.Volume > 0) ++melodie;
  }
  EXPECT_EQ(klicks, 4);
  EXPECT_EQ(melodie, 4);
  Werkzeug(M::TOOL_STOP);
  EXPECT_EQ(Wiedergabe, 0);
  EXPECT_TRUE(An(M::Werkzeug[M::TOOL_PLAY]));
}

}  // namespace
