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

// The timing of one pass, worked out by hand: a quarter lasts 60000 / tempo ms, scaled by
// 1 - TempoFaktor / 100; a tick is a 24th of a quarter; an eighth beat is half a quarter.
TEST_F(TimingTest, TheTimingOfAPassByMetreTempoAndFactor) {
  struct Fall {
    const char* metrum;
    const char* raster;
    int faktor;
    float multiplikator, msProTick, msProSchlag;
    int taktMs;
  };
  const Fall faelle[] = {
      {"4|0|4", "24|120|0", 0, 1.0f, 20.8333f, 500.0f, 2000},
      {"4|0|4", "24|100|0", 20, 0.8f, 20.0f, 480.0f, 1920},
      {"4|0|4", "24|120|0", 20, 0.8f, 16.6667f, 400.0f, 1600},
      {"4|0|4", "24|80|0", 20, 0.8f, 25.0f, 600.0f, 2400},
      {"4|0|4", "24|120|0", -50, 1.5f, 31.25f, 750.0f, 3000},
      {"8|0|6", "36|120|0", 0, 1.0f, 20.8333f, 250.0f, 1500},   // the tempo counts quarters
      {"4|0|4", "24|91|0", 0, 1.0f, 27.4725f, 659.341f, 2637},  // 2637.36, truncated
      {"4|0|4", "24|116|0", 0, 1.0f, 21.5517f, 517.241f, 2068},
      {"4|0|3", "24|60|0", 0, 1.0f, 41.6667f, 1000.0f, 3000},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.metrum) + " " + f.raster + " factor " + std::to_string(f.faktor));
    TempoFaktor(f.faktor);
    Bar(f.metrum, f.raster);
    EXPECT_NEAR(TempoMultiplikator, f.multiplikator, 1e-6);
    EXPECT_NEAR(MsProTick, f.msProTick, 1e-3);
    EXPECT_NEAR(MsProSchlag, f.msProSchlag, 1e-3);
    EXPECT_EQ(TaktMs, f.taktMs);
  }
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
