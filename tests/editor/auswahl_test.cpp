// SPDX-License-Identifier: GPL-3.0-or-later
// Selecting a note by clicking it on the canvas: the controls show it, changing a control
// changes it, the band between the staves and the space beside the notes select nothing.
#include <gtest/gtest.h>

#include "base/status_line.h"
#include "editor/editor_fixture.h"

namespace {

using E = EditorTest;

// Quarter E, eighth F, eighth G, quarter A in the upper stave (72 of 96 ticks).
void Vierer() {
  E::Laenge(2);
  E::Einfuegen();
  E::Laenge(3);
  E::Hoehe(3);
  E::Einfuegen();
  E::Hoehe(4);
  E::Einfuegen();
  E::Laenge(2);
  E::Hoehe(5);
  E::Einfuegen();
}

TEST_F(EditorTest, AClickSelectsTheNoteAndTheControlsShowIt) {
  Vierer();
  WaehleNote(24);
  EXPECT_EQ(AuswahlPos, 24);
  EXPECT_EQ(AuswahlSystem, 1);
  EXPECT_EQ(AktLaenge, 3);
  EXPECT_EQ(AktHoehe, 3);
  EXPECT_EQ(EditorLang, 12);
  EXPECT_EQ(Suchkriterien[M::BUT_LANG + 3], 1);
  EXPECT_EQ(Suchkriterien[M::BUT_LANG + 2], 0);  // the quarter chosen last is no longer shown
  EXPECT_EQ(Suchkriterien[M::BUT_NOTE + 3], 1);
  EXPECT_EQ(Farbe(M::BUT_NOTE + 3), Gewaehlt());
  EXPECT_TRUE(M::Button[M::BUT_TYP]->Pressed());

  // A quarter instead: the later notes of the stave move on; a half would overfill it.
  Laenge(2);
  Laenge(1);
  std::vector<int> orte, laengen;
  for (const NoteTyp& n : Noten()) {
    orte.push_back(n.Pos);
    laengen.push_back(n.Lang);
  }
  EXPECT_EQ(laengen, (std::vector<int>{24, 24, 12, 24}));
  EXPECT_EQ(orte, (std::vector<int>{0, 24, 48, 60}));
  EXPECT_EQ(AuswahlPos, 24);  // still selected
  EXPECT_FALSE(SpeichernAn());
  // The last quarter dotted fills the bar, which offers Save at once.
  WaehleNote(60);
  Typ(1);
  EXPECT_EQ(Gefuellt(0), 96);
  EXPECT_TRUE(SpeichernAn());
}

TEST_F(EditorTest, ADottedOrTripletNoteShowsItsKind) {
  Laenge(2);
  Typ(1);
  Einfuegen();  // dotted quarter
  Laenge(3);
  Typ(2);
  Einfuegen(3);  // triplet eighths
  WaehleNote(36);
  EXPECT_EQ(AktTyp, 2);
  EXPECT_EQ(AktLaenge, 3);
  EXPECT_TRUE(M::Button[M::BUT_TYP + 2]->Pressed());
  WaehleNote(0);
  EXPECT_EQ(AktTyp, 1);
  EXPECT_EQ(AktLaenge, 2);
  EXPECT_EQ(EditorLang, 36);
}

TEST_F(EditorTest, ClicksBetweenTheStavesOrBesideTheNotesSelectNothing) {
  Vierer();
  System(1);
  Laenge(0);
  Einfuegen();
  struct Fall {
    const char* name;
    int x, y;
  };
  const int x = XVon(24);
  const std::vector<Fall> faelle = {
      {"22 units down", x, static_cast<int>(22 * Massstab)},
      {"25 units down", x, static_cast<int>(25 * Massstab)},
      {"far right of the notes", XVon(48) + 200, YOben()},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    WaehleNote(0, 2);
    ASSERT_EQ(AuswahlSystem, 2);
    Klick(f.x, f.y);
    EXPECT_EQ(AuswahlPos, -1);
    EXPECT_EQ(AuswahlZeile, -1);
  }
  WaehleNote(0, 2);
  EXPECT_EQ(AktSystem, 1);
  EXPECT_TRUE(M::Button[M::BUT_SYSTEM_2]->Pressed());
}

TEST_F(EditorTest, ASelectedNoteKeepsItsTieThroughRepeatedChanges) {
  Laenge(3);
  Einfuegen();
  Bogen(true);
  Einfuegen();
  WaehleNote(12);
  EXPECT_TRUE(M::Button[M::BUT_SONST]->Pressed());
  Laenge(2);
  Laenge(3);
  ASSERT_EQ(Noten().size(), 2u);
  EXPECT_EQ(Noten()[1].Bogen, 1);
  // Released on purpose, the tie goes.
  Bogen(false);
  EXPECT_EQ(Noten()[1].Bogen, 0);
  EXPECT_EQ(StatusText(), "The selected note is no longer tied to the note before it.");
  // A tie to a note of another pitch goes when the pitch changes.
  Bogen(true);
  EXPECT_EQ(Noten()[1].Bogen, 1);
  EXPECT_EQ(StatusText(), "The selected note is now tied to the note before it.");
  Hoehe(4);
  EXPECT_EQ(Noten()[1].Note, 4);
  EXPECT_EQ(Noten()[1].Bogen, 0);
  EXPECT_FALSE(M::Button[M::BUT_SONST]->Pressed());
}

TEST_F(EditorTest, TheTieOfTheFirstNoteOfAStaveIsRefusedWhenSelected) {
  Laenge(2);
  Einfuegen(2);
  WaehleNote(0);
  Bogen(true);
  EXPECT_FALSE(M::Button[M::BUT_SONST]->Pressed());
  EXPECT_EQ(Noten()[0].Bogen, 0);
  EXPECT_EQ(StatusText(), "No tie: there is no note before it in this stave.");
}

}  // namespace
