// SPDX-License-Identifier: GPL-3.0-or-later
// The bar buffer: line helpers, building a bar note by note, and what each system fills.
#include <gtest/gtest.h>

#include "bar_fixture.h"

class BufferTest : public BarTest {};

TEST_F(BufferTest, KeyAndValueOfALine) {
  const struct {
    const char* zeile;
    const char* links;
    const char* wert;
  } faelle[] = {
      {"Note=1|2", "Note", "1|2"}, {"ohne Gleich", "", "ohne Gleich"}, {"a=b=c", "a", "b=c"}, {"", "", ""}};
  for (const auto& f : faelle) {
    EXPECT_EQ(SaveTyp::LinkerTeil(f.zeile), f.links) << f.zeile;
    EXPECT_EQ(SaveTyp::TrenneWert(f.zeile), f.wert) << f.zeile;
  }
}

TEST_F(BufferTest, NoteFieldsAreTakenOnlyWhenThereAreSix) {
  EXPECT_EQ(SaveTyp::ZerlegeNotenZeile("12|1|24|3|0|2"), 0);
  EXPECT_EQ(AktNote.Pos, 12);
  EXPECT_EQ(AktNote.Lang, 24);
  EXPECT_EQ(AktNote.Note, 3);
  EXPECT_EQ(AktNote.System, 2);

  // Five fields: refused, AktNote kept, the fields are still there to read.
  EXPECT_EQ(SaveTyp::ZerlegeNotenZeile("24|91|0|1|1"), 1);
  EXPECT_EQ(AktNote.Pos, 12);
  EXPECT_EQ(NotenFelder, (std::vector<std::string>{"24", "91", "0", "1", "1"}));

  // Integers: optional sign and leading digits, anything else reads as 0.
  EXPECT_EQ(SaveTyp::ZerlegeNotenZeile("x|-3abc|+7| 5||99999999999"), 0);
  EXPECT_EQ(AktNote.Pos, 0);
  EXPECT_EQ(AktNote.NotenTyp, -3);
  EXPECT_EQ(AktNote.Lang, 7);
  EXPECT_EQ(AktNote.Note, 0);
  EXPECT_EQ(AktNote.Bogen, 0);
  EXPECT_EQ(AktNote.System, 2147483647);
}

TEST_F(BufferTest, AddZeileWritesTheHeaderBeforeTheNewNote) {
  AktTempo = 91.9f;
  SaveTyp::Reset();
  for (int pos : {0, 24, 48, 72}) ASSERT_EQ(SaveTyp::AddZeile(pos, 1, 24, 2, 0, 1), 1);
  EXPECT_EQ(Zeilen(),
            (std::vector<std::string>{"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|91|0",
                                      "Gewicht=36|0|0|0",  // three quarters: the last one came after
                                      "Note=0|1|24|2|0|1", "Note=24|1|24|2|0|1", "Note=48|1|24|2|0|1",
                                      "Note=72|1|24|2|0|1"}));
  SaveTyp::AddFooter();
  EXPECT_EQ(TaktZeilen[3], "Gewicht=38|0|0|0");

  // A lower-system note marks the bar as two-system in the next header.
  SaveTyp::AddZeile(0, 1, 96, 0, 0, 2);
  EXPECT_EQ(ZweiSysteme, 1);
  EXPECT_EQ(TaktZeilen[2], "Raster=24|91|1");
}

TEST_F(BufferTest, AddZeileStartsAFreshBarAfterAScanAndNeverOverflows) {
  ZeilenAnzahl = 0;  // as the search leaves it
  TaktZeilen[5] = "Note=0|1|24|2|0|1";
  SaveTyp::AddZeile(0, 1, 4, 2, 0, 1);
  EXPECT_EQ(ZeilenAnzahl, 5);
  EXPECT_EQ(TaktZeilen[5], "");

  for (int i = 1; i < 96; ++i) SaveTyp::AddZeile(i * 4 % 192, 1, 4, 2, 0, 1 + i % 2);
  EXPECT_EQ(ZeilenAnzahl, kTaktZeilenMax);
  EXPECT_EQ(SaveTyp::AddZeile(0, 1, 4, 2, 0, 1), 0);
  EXPECT_EQ(ZeilenAnzahl, kTaktZeilenMax);
}

TEST_F(BufferTest, HowMuchEachSystemFills) {
  EXPECT_EQ(SaveTyp::NenneAktTaktLaenge(0), 0);
  Puffer({"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|70|1", "Gewicht=0|0|0|0", "Note=0|1|48|4|0|1",
          "Note=0|1|24|0|0|2", "Note=48|1|48|5|0|1", "Note=24|1|24|0|0|2", "Note=oops"});
  EXPECT_EQ(SaveTyp::NenneAktTaktLaenge(0), 96);
  EXPECT_EQ(SaveTyp::NenneAktTaktLaenge(1), 48);
  EXPECT_EQ(SaveTyp::SindZweiSysteme(), 1);

  // A broken Note line before the first lower note answers "one system".
  Puffer({"Format=vx-tw-v01", "Note=0|1|24", "Note=0|1|24|0|0|2"});
  EXPECT_EQ(SaveTyp::SindZweiSysteme(), 0);
}

TEST_F(BufferTest, RemoveLastZeileTakesOnlyAWholeNoteLine) {
  Puffer({"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|70|0", "Gewicht=0|0|0|0", "Note=0|1|48|4|0|1",
          "Note=48|1|36|5|0|1"});
  EXPECT_EQ(SaveTyp::RemoveLastZeile(), 36);
  EXPECT_EQ(ZeilenAnzahl, 5);
  EXPECT_EQ(TaktZeilen[5], "");

  TaktZeilen[ZeilenAnzahl++] = "Note=72|1|24";
  EXPECT_EQ(SaveTyp::RemoveLastZeile(), 0);
  EXPECT_EQ(ZeilenAnzahl, 6);

  Puffer({"Format=vx-tw-v01", "Metrum=4|0|4"});
  EXPECT_EQ(SaveTyp::RemoveLastZeile(), 0);
  ZeilenAnzahl = 0;
  EXPECT_EQ(SaveTyp::RemoveLastZeile(), 0);
}
