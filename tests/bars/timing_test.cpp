// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a bar into use: header values, swapped systems, and the timing of one pass.
#include <gtest/gtest.h>

#include "bar_fixture.h"
#include "bars/takt_zeit.h"
#include "support/fake_clock.h"

class TimingTest : public BarTest {
 protected:
  static void Bar(const std::string& metrum, const std::string& raster) {
    Puffer(
        {"Format=vx-tw-v01", "Metrum=" + metrum, "Raster=" + raster, "Gewicht=0|0|0|0", "Note=0|1|24|2|0|1"});
    SaveTyp::NimmTakt();
  }
  void TempoFaktor(int v) { IniClass::Schreiben("", "MIDI", "TempoFaktor", std::to_string(v)); }
};

TEST_F(TimingTest, Tempo120InFourFour) {
  Bar("4|0|4", "24|120|0");
  EXPECT_FLOAT_EQ(TempoMultiplikator, 1.0f);
  EXPECT_EQ(MsProTick, 60000.0f / 120.0f / 24.0f);
  EXPECT_NEAR(MsProTick, 20.8333f, 1e-4);
  EXPECT_EQ(MsProSchlag, 500.0f);
  EXPECT_EQ(TaktMs, 2000);
}

TEST_F(TimingTest, TempoFaktorMakesTheBarFaster) {
  TempoFaktor(20);
  Bar("4|0|4", "24|100|0");
  EXPECT_FLOAT_EQ(TempoMultiplikator, 0.8f);
  EXPECT_EQ(MsProTick, 20.0f);
  EXPECT_EQ(TaktMs, 1920);
  Bar("4|0|4", "24|120|0");
  EXPECT_EQ(MsProSchlag, 400.0f);
  EXPECT_EQ(TaktMs, 1600);

  // Eighth beats: the tempo still counts quarters, a beat is half as long.
  TempoFaktor(0);
  Bar("8|0|6", "36|120|0");
  EXPECT_EQ(MsProSchlag, 250.0f);
  EXPECT_EQ(TaktMs, 1500);
}

TEST_F(TimingTest, MetrumIsReadAtFixedPlaces) {
  Bar("8|1|12", "36|100|0");
  EXPECT_EQ(MetrumNenner, 8);
  EXPECT_EQ(Doppeltakt, 1);
  EXPECT_EQ(MetrumZaehler, 12);
  EXPECT_EQ(TaktLaengeInTicks(), 144);
  EXPECT_EQ(Raster, 36);
  EXPECT_EQ(AktTempo, 100.0f);

  // No beat unit would divide by zero: such a line is passed over, and so is a tempo of 0.
  Bar("0|0|4", "24|0|0");
  EXPECT_EQ(MetrumNenner, 8);
  EXPECT_EQ(MetrumZaehler, 12);
  EXPECT_EQ(AktTempo, 100.0f);
  EXPECT_EQ(TaktMs, 3600);
}

TEST_F(TimingTest, ABrokenNoteLineStopsEverythingAfterIt) {
  Bar("4|0|4", "24|120|0");
  Puffer({"Format=vx-tw-v01", "Metrum=4|0|3", "Note=0|1|24", "Raster=24|60|0"});
  EXPECT_EQ(SaveTyp::NimmTakt(), 0);
  EXPECT_EQ(MetrumZaehler, 3);  // before the broken line
  EXPECT_EQ(AktTempo, 120.0f);  // after it
  EXPECT_EQ(TaktMs, 2000);      // the timing was not redone
}

TEST_F(TimingTest, TwoHandBarsMaySwapOnlyInAPracticeRun) {
  FakeRandom zufall;
  SetzeZufall(&zufall);
  Puffer({"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|70|1", "Gewicht=0|0|0|0", "Note=0|1|96|4|0|1",
          "Note=0|1|96|0|0|2"});
  zufall.values = {1};
  SaveTyp::NimmTakt();
  EXPECT_EQ(SystemTausch, 0);
  EXPECT_EQ(AktNote.System, 2);

  AktModus = 4;
  zufall.values = {1};
  SaveTyp::NimmTakt();
  EXPECT_EQ(SystemTausch, 2);
  EXPECT_EQ(AktNote.System, 1);  // the lower note is drawn above
  zufall.values = {0};
  SaveTyp::NimmTakt();
  EXPECT_EQ(SystemTausch, 1);
  EXPECT_EQ(AktNote.System, 2);
}
