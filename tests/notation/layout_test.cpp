// SPDX-License-Identifier: GPL-3.0-or-later
// The position field: column spacing, incomplete and double bars, fitting to the width,
// tick and pixel conversions, and bars the field cannot hold.
#include <gtest/gtest.h>

#include <cmath>

#include "notation/takt_rahmen.h"
#include "notation_fixture.h"

class LayoutTest : public NotationTest {};

TEST_F(LayoutTest, FourQuartersLieWhereTheWorkedExampleSays) {
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{24, 2}, {24, 3}, {24, 2}, {24, 2}})), 1);
  EXPECT_TRUE(PosTyp::IstGelegt());
  EXPECT_NEAR(X(0), 220.0f, 0.01f);
  EXPECT_NEAR(X(24), 300.5f, 0.01f);
  EXPECT_NEAR(X(48), 381.0f, 0.01f);
  EXPECT_NEAR(X(72), 461.5f, 0.01f);
  EXPECT_NEAR(X(96), 542.0f, 0.01f);
  // Free ticks are interpolated between their neighbours.
  EXPECT_NEAR(X(12), (X(0) + X(24)) / 2, 0.01f);
  EXPECT_EQ(PosTyp::GetXPos(24), 300);
  EXPECT_EQ(PosTyp::GetXPos(96), 541);  // 541.994, truncated
}

TEST_F(LayoutTest, ColumnsAreSpacedByTheShortestOnsetOfEitherSystem) {
  // Upper half notes, lower quarters: every quarter column gets a quarter's width, as in a
  // bar of four quarters; a missing lower system does not count at all.
  ASSERT_EQ(Takt("4|0|4", "24|100|1",
                 {N(0, 48), N(0, 24, 2, 0, 2), N(24, 24, 2, 0, 2), N(48, 48), N(48, 24, 2, 0, 2),
                  N(72, 24, 2, 0, 2)}),
            1);
  EXPECT_NEAR(X(24), 300.5f, 0.01f);
  EXPECT_NEAR(X(72), 461.5f, 0.01f);
  EXPECT_NEAR(X(96), 542.0f, 0.01f);

  // 3/4 of one dotted half: one column, the end 92.95 raw units (x 1.5 at scale 10) later.
  ASSERT_EQ(Takt("4|0|3", "24|100|0", {N(0, 72)}), 1);
  EXPECT_NEAR(X(72) - X(0), 139.427f, 0.01f);  // sqrt(120 x 72) x 1.5
}

TEST_F(LayoutTest, IncompleteAndEmptyBarsAreSpacedEvenly) {
  // Only the header: every tick advances 3 raw units (4.5 pixels at scale 10).
  ASSERT_EQ(Takt("4|0|4", "24|100|0", {}), 1);
  for (int t : {0, 1, 50, 95, 96}) EXPECT_NEAR(X(t), 220.0f + 4.5f * t, 0.01f) << t;

  // One quarter written so far: the end follows after the quarter's width plus a step of
  // int(53.67 / 24) = 2 raw units for each of the 95 ticks after it, and the ticks in
  // between are interpolated.
  ASSERT_EQ(Takt("4|0|4", "24|100|0", {N(0, 24)}), 1);
  const float ende = 585.498f;  // (sqrt(120 x 24) + 95 x 2) x 1.5 + 220
  EXPECT_NEAR(X(96), ende, 0.01f);
  EXPECT_NEAR(X(48), 220 + (ende - 220) / 2, 0.01f);
}

TEST_F(LayoutTest, DenseBarsAreSqueezedIntoTheWidthSparseOnesAreNotSpread) {
  // 32 sixteenths in a double bar: the fit factor drops below 1.5, so the end column lands
  // exactly at the width minus the head room, 4 units and the double bar's gap.
  std::vector<std::pair<int, int>> sechzehntel(32, {6, 2});
  ASSERT_EQ(Takt("4|1|8", "24|100|0", Folge(sechzehntel)), 1);
  EXPECT_NEAR(X(192), 60 + 1050 - 40, 0.05f);
  // Sparse bar: a whole note is drawn at most 1.5 times its natural width.
  ASSERT_EQ(Takt("4|0|4", "24|100|0", {N(0, 96)}), 1);
  EXPECT_NEAR(X(96) - X(0), 160.997f, 0.01f);  // sqrt(120 x 96) x 1.5
}

TEST_F(LayoutTest, ADoubleBarMakesRoomForItsMiddleBarLine) {
  const std::vector<std::pair<int, int>> acht(8, {24, 2});
  ASSERT_EQ(Takt("4|0|8", "24|100|0", Folge(acht)), 1);
  float ohne[194];
  for (int t = 0; t <= 193; ++t) ohne[t] = X(t);
  ASSERT_EQ(Takt("4|1|8", "24|100|0", Folge(acht)), 1);
  for (int t : {0, 24, 72}) EXPECT_NEAR(X(t), ohne[t], 0.01f) << t;
  for (int t : {96, 120, 150, 192}) EXPECT_NEAR(X(t) - ohne[t], 60.0f, 0.01f) << t;
  // The free ticks after the last note before the middle lead into the gap step by step.
  EXPECT_NEAR(X(84) - ohne[84], 12 * 60.0f / 23, 0.01f);
  EXPECT_NEAR(X(95) - ohne[95], 60.0f, 0.01f);
}

TEST_F(LayoutTest, PixelsAndTicks) {
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{24, 2}, {24, 3}, {24, 2}, {24, 2}})), 1);
  // Before the bar: the end's spacing mirrored to the left of the start.
  EXPECT_EQ(PosTyp::GetXPos(-6), static_cast<int>(220 + (X(90) - X(96))));
  EXPECT_LT(PosTyp::GetXPos(-6), PosTyp::GetXPos(0));
  EXPECT_EQ(PosTyp::GetXPos(-96), static_cast<int>(220 + (X(0) - X(96))));
  EXPECT_EQ(PosTyp::GetXPos(-500), PosTyp::GetXPos(-96));  // more than a bar early: clamped
  EXPECT_EQ(PosTyp::GetXPos(500), PosTyp::GetXPos(96));

  EXPECT_EQ(PosTyp::WerStehtAufEchtPos(300), 24);
  EXPECT_EQ(PosTyp::WerStehtAufEchtPos(220), 0);
  // Between the columns of ticks 1 (223.35) and 2 (226.7), more than a pixel from both.
  EXPECT_EQ(PosTyp::WerStehtAufEchtPos(225), -1);
  // Within a pixel of two columns: the nearer one.
  EXPECT_EQ(PosTyp::WerStehtAufEchtPos(static_cast<int>(X(2))), 2);

  EXPECT_EQ(PosTyp::WoStehtDieNaechste(0), 24);
  EXPECT_EQ(PosTyp::WoStehtDieNaechste(30), 48);
  EXPECT_EQ(PosTyp::WoStehtDieNaechste(72), 96);
  EXPECT_EQ(PosTyp::WoStehtDieNaechste(-10), 0);
}

TEST_F(LayoutTest, NotesGetTheirHeightAndLedgerLine) {
  ASSERT_EQ(Takt("4|0|4", "24|100|1", {N(0, 96, 0), N(0, 96, 5, 0, 2)}), 1);
  // Top line at 30 + 50; C hangs 10 half-steps below it, the lower system 20 units lower.
  EXPECT_FLOAT_EQ(PosFeld[0].S_Y[0], 80 + 100);
  EXPECT_FLOAT_EQ(PosFeld[0].S_Y[1], 80 + 50 + 200);
  const auto linien = Elemente(Art::Hilfslinie);
  ASSERT_EQ(linien.size(), 1u);
  EXPECT_EQ(linien[0].X, static_cast<int>(220 - 17.5f));
  EXPECT_EQ(linien[0].Y, 180);
  EXPECT_EQ(linien[0].OriginalPos, 0);
}

TEST_F(LayoutTest, BarsTheFieldCannotHoldAreRefusedWithoutTouchingIt) {
  // "4|0|12" asks for 288 ticks, more than the field's 200 entries: no bar of the format,
  // so it is not taken at all.
  EXPECT_EQ(Takt("4|0|12", "24|100|0", Folge(std::vector<std::pair<int, int>>(12, {24, 2}))), 0);
  EXPECT_FALSE(PosTyp::IstGelegt());
  EXPECT_TRUE(BildListe.empty());
  for (const PosTyp& p : PosFeld) EXPECT_EQ(p.Belegt, 0);
  EXPECT_EQ(PosTyp::WerStehtAufEchtPos(220), -1);
  // The layout refuses such a metre on its own as well, however it was set.
  MetrumNenner = 4, MetrumZaehler = 12;
  EXPECT_EQ(PosTyp::ArrangeFeld(), 0);
  EXPECT_FALSE(PosTyp::IstGelegt());

  // Notes outside the bar, without length, or in a third system are not entered.
  PosTyp::ResetFeld();
  MetrumZaehler = 4, MetrumNenner = 4;
  EXPECT_EQ(PosTyp::SetPosFeld(96, 1, 24, 2, 0, 1), 0);
  EXPECT_EQ(PosTyp::SetPosFeld(-1, 1, 24, 2, 0, 1), 0);
  EXPECT_EQ(PosTyp::SetPosFeld(150, 1, 24, 2, 0, 1), 0);
  EXPECT_EQ(PosTyp::SetPosFeld(0, 1, 0, 2, 0, 1), 0);
  EXPECT_EQ(PosTyp::SetPosFeld(0, 1, -24, 2, 0, 1), 0);
  EXPECT_EQ(PosTyp::SetPosFeld(0, 1, 24, 2, 0, 3), 0);
  EXPECT_EQ(PosTyp::SetPosFeld(0, 1, 24, 2, 0, 1), 1);

  // A bar with such lines still lays out what is valid.
  ASSERT_EQ(Takt("4|0|4", "24|100|0", {N(0, 48), N(48, 48), N(96, 24), N(120, -5), N(0, 24, 2, 0, 7)}), 1);
  EXPECT_TRUE(PosTyp::IstGelegt());
  EXPECT_EQ(Elemente(Art::Halbe).size(), 2u);
}

TEST_F(LayoutTest, BrokenGridsAndBeatUnitsDoNotDivideByZero) {
  // Grid 0: beams group by the beat instead.
  ASSERT_EQ(Takt("4|0|4", "0|100|0", Folge(std::vector<std::pair<int, int>>(8, {12, 2}))), 1);
  EXPECT_EQ(Elemente(Art::Balken).size(), 4u);
  ASSERT_EQ(Takt("4|0|4", "-12|100|0", Folge(std::vector<std::pair<int, int>>(8, {12, 2}))), 1);
  EXPECT_EQ(Elemente(Art::Balken).size(), 4u);
  // Metres outside the format are no bars to take (a beat unit of 200 makes a bar of no
  // ticks, one of 64 beats of a single tick) ...
  EXPECT_EQ(Takt("200|0|4", "24|100|0", {N(0, 24)}), 0);
  EXPECT_EQ(Takt("64|0|96", "24|100|0", {N(0, 12)}), 0);
  // ... and the layout, handed such a metre all the same, neither divides by zero nor crashes.
  auto legeAus = [](int nenner, int zaehler, const std::vector<std::pair<int, int>>& noten) {
    MetrumNenner = nenner, MetrumZaehler = zaehler, Doppeltakt = 0, Raster = 24;
    PosTyp::ResetFeld();
    BildElement::ResetListe();
    int pos = 0;
    for (const auto& [lang, note] : noten) {
      PosTyp::SetPosFeld(pos, 1, lang, note, 0, 1);
      pos += lang;
    }
    if (PosTyp::ArrangeFeld()) FuegeTaktRahmenHinzu();
  };
  legeAus(200, 0, {{24, 2}});  // no beats: 0 ticks long, nothing to count
  EXPECT_TRUE(Elemente(Art::Viertel).empty());
  // Beats of one tick, whose halves, thirds and quarters are no ticks at all.
  legeAus(64, 96, std::vector<std::pair<int, int>>(12, {12, 2}));
  EXPECT_EQ(Elemente(Art::Text).size(), 144u + 3);  // every tick a beat, and the frame's 3 texts
}

TEST_F(LayoutTest, ResetClearsTheWholeFieldWhateverTheMetreSaysNow) {
  ASSERT_EQ(Takt("4|1|8", "24|100|0", Folge(std::vector<std::pair<int, int>>(8, {24, 2}))), 1);
  ASSERT_EQ(PosFeld[168].Belegt, 1);
  // The bar search reads other metres without laying them out; the next reset must still
  // clear the notes of the long bar, or they would show up in the next one.
  MetrumZaehler = 3;
  PosTyp::ResetFeld();
  EXPECT_EQ(PosFeld[168].Belegt, 0);
  EXPECT_EQ(PosFeld[168].S_Lang[0], 0);
  EXPECT_FALSE(PosTyp::IstGelegt());
}

TEST_F(LayoutTest, ScaleFollowsTheWindowAndNeverVanishes) {
  SetzeMassstab(4);
  EXPECT_EQ(Massstab, 4.0f);
  EXPECT_EQ(BildBreite, 420);
  EXPECT_EQ(BildHoehe, 180);
  EXPECT_EQ(SystemOben, 20);
  EXPECT_EQ(KopfBreite, 64);
  // A window of 500 pixels with a panel of 60: 45 x M must fit into 410.
  FensterHoehe = 500, PanelHoehe = 60;
  SetzeMassstab(10);
  EXPECT_EQ(Massstab, 9.0f);
  // The drum editor keeps its scale; a tiny window stops at scale 1.
  AktModus = 10;
  SetzeMassstab(10);
  EXPECT_EQ(Massstab, 10.0f);
  AktModus = 0, FensterHoehe = 20;
  SetzeMassstab(10);
  EXPECT_EQ(Massstab, 1.0f);
  EXPECT_EQ(BildBreite, 105);
}
