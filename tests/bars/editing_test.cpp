// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's operations: removing and changing notes, selecting by click, neighbours.
#include <gtest/gtest.h>

#include "bar_fixture.h"

class EditingTest : public BarTest {
 protected:
  // Two systems, lines interleaved: upper half + two quarters, lower four quarters.
  void SetUp() override {
    BarTest::SetUp();
    Puffer({"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|70|1", "Gewicht=0|0|0|0",
            "Note=0|1|48|4|0|1",     // 4
            "Note=0|1|24|0|0|2",     // 5
            "Note=24|1|24|1|0|2",    // 6
            "Note=48|1|24|5|0|1",    // 7
            "Note=48|1|24|2|0|2",    // 8
            "Note=72|1|24|3|0|1",    // 9
            "Note=72|1|24|0|0|2"});  // 10
  }
};

TEST_F(EditingTest, RemovingANoteMovesTheRestOfItsSystemLeft) {
  AuswahlZeile = 4;  // the upper half note
  EXPECT_EQ(SaveTyp::RemoveEineZeile(), 48);
  EXPECT_EQ(Zeilen(),
            (std::vector<std::string>{"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|70|1", "Gewicht=0|0|0|0",
                                      "Note=0|1|24|0|0|2", "Note=24|1|24|1|0|2", "Note=0|1|24|5|0|1",
                                      "Note=48|1|24|2|0|2", "Note=24|1|24|3|0|1", "Note=72|1|24|0|0|2"}));
  EXPECT_EQ(TaktZeilen[10], "");

  // No valid selection: nothing changes.
  for (int zeile : {-1, 2, 10, 250}) {
    AuswahlZeile = zeile;
    EXPECT_EQ(SaveTyp::RemoveEineZeile(), 0);
    EXPECT_EQ(ZeilenAnzahl, 10);
  }
}

TEST_F(EditingTest, ShorteningANoteMovesEveryLaterLineOfItsSystem) {
  AuswahlZeile = 6;  // lower quarter at 24 becomes an eighth rest
  EXPECT_EQ(SaveTyp::AendereZeile(4, 2, 0, 12, 99), 1);
  EXPECT_EQ(TaktZeilen[6], "Note=24|2|12|4|0|2");
  EXPECT_EQ(TaktZeilen[8], "Note=36|1|24|2|0|2");
  EXPECT_EQ(TaktZeilen[10], "Note=60|1|24|0|0|2");
  EXPECT_EQ(TaktZeilen[7], "Note=48|1|24|5|0|1");  // the other system stays
  EXPECT_EQ(TaktZeilen[5], "Note=0|1|24|0|0|2");   // earlier lines stay
  EXPECT_GT(TaktMs, 0);                            // the bar was taken into use again
}

TEST_F(EditingTest, AClickSelectsTheNearestNoteOfTheSystemItPointsAt) {
  const struct {
    int tick, y;
    int zeile;  // expected AuswahlZeile
    int rueckgabe;
  } faelle[] = {
      {50, 100, 7, 7},   // upper system, 2 ticks from the quarter at 48
      {50, 260, 8, 8},   // lower system
      {50, 220, -1, 0},  // 22 x Massstab: between the systems, nothing
      {50, 250, -1, 0},  // 25 x Massstab: still between
      {55, 100, 7, 7},   // 7 ticks away: still found
      {56, 100, -1, 7},  // 8 ticks away: cleared, but the best line is named
      {36, 260, -1, 6},  // 12 from both 24 and 48: the first line is named, none selected
  };
  for (const auto& f : faelle) {
    AuswahlZeile = 3;
    EXPECT_EQ(SaveTyp::WelcheNoteIstNahe(f.tick, f.y), f.rueckgabe) << f.tick << "," << f.y;
    EXPECT_EQ(AuswahlZeile, f.zeile) << f.tick << "," << f.y;
  }
  SaveTyp::WelcheNoteIstNahe(50, 260);
  EXPECT_EQ(AuswahlPos, 48);
  EXPECT_EQ(AuswahlSystem, 2);
}

TEST_F(EditingTest, NeighboursOfTheSelectedNote) {
  AuswahlZeile = 8;  // lower note at 48, pitch 2
  SaveTyp::ScanZeile(-1);
  EXPECT_EQ(AktNote.Note, 1);  // line 6
  SaveTyp::ScanZeile(1);
  EXPECT_EQ(AktNote.Note, 0);  // line 10
  SaveTyp::ScanZeile(0);
  EXPECT_EQ(AktNote.Note, 2);  // the selected line itself

  AuswahlZeile = 4;  // nothing of system 1 before the first note
  SaveTyp::ScanZeile(-1);
  EXPECT_EQ(AktNote.Note, -1);

  AuswahlZeile = -1;  // no selection: from the last line backwards; forwards finds nothing
  SaveTyp::ScanZeile(-1);
  EXPECT_EQ(AktNote.Note, 2);  // line 8, the lower note before the last line
  SaveTyp::ScanZeile(1);
  EXPECT_EQ(AktNote.Note, -1);
  SaveTyp::ScanZeile(0);
  EXPECT_EQ(AktNote.Note, 0);  // the last line itself

  Puffer({"Format=vx-tw-v01"});
  SaveTyp::ScanZeile(-1);
  EXPECT_EQ(AktNote.Note, -1);
}
