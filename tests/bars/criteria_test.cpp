// SPDX-License-Identifier: GPL-3.0-or-later
// The search check of a bar against the criteria 30..43, on the shipped library bars.
#include <gtest/gtest.h>

#include "bar_fixture.h"

class CriteriaTest : public BarTest {};

TEST_F(CriteriaTest, EachCriterionRequiresOrExcludesItsFeature) {
  // Shipped bars: 1 four quarters, 2 quarters and a half, 3 eighths, 4 quarter rest,
  // 5 triplet eighths, 6 tie, 7 dotted 3/4, 8 eighths 6/8, 9 two systems, 10 sixteenths,
  // 12 double 6/8 (8|1|12), 999 double 4/4 (4|1|8).
  const struct {
    int kriterium, bar;
    int mussHaben, darfNichtHaben;  // results with 1 and with 2
  } faelle[] = {
      {30, 1, 0, 1}, {31, 2, 1, 0},  {31, 1, 0, 1},   {32, 1, 1, 0}, {33, 3, 1, 0},
      {33, 2, 0, 1}, {34, 10, 1, 0}, {35, 4, 1, 0},   {35, 1, 0, 1}, {36, 5, 1, 0},
      {36, 3, 0, 1}, {37, 7, 1, 0},  {38, 6, 1, 0},   {38, 1, 0, 1}, {39, 999, 1, 0},
      {39, 1, 0, 1}, {40, 9, 1, 0},  {40, 1, 0, 1},   {41, 1, 1, 0}, {41, 7, 0, 1},
      {42, 7, 1, 0}, {42, 12, 1, 0}, {42, 999, 0, 1}, {43, 8, 1, 0}, {43, 1, 0, 1},
  };
  for (const auto& f : faelle) {
    const std::string name = "Takt0000" + std::to_string(f.bar) + ".tkt";
    Suchkriterien[f.kriterium] = 1;
    EXPECT_EQ(SaveTyp::ScanTaktFromKlartext(name), f.mussHaben) << f.kriterium << "=1 on " << name;
    Suchkriterien[f.kriterium] = 2;
    EXPECT_EQ(SaveTyp::ScanTaktFromKlartext(name), f.darfNichtHaben) << f.kriterium << "=2 on " << name;
    Suchkriterien[f.kriterium] = 0;
  }
}

TEST_F(CriteriaTest, CriteriaCombineAndTheScanSetsTheMetre) {
  Suchkriterien[43] = 1;
  Suchkriterien[41] = 1;  // eighth beats, 2, 4 or 8 of them: 6/8 is not among them
  EXPECT_EQ(SaveTyp::ScanTaktFromKlartext("Takt00008.tkt"), 0);
  Suchkriterien[41] = 0;
  Suchkriterien[42] = 1;
  EXPECT_EQ(SaveTyp::ScanTaktFromKlartext("Takt00008.tkt"), 1);
  EXPECT_EQ(MetrumNenner, 8);
  EXPECT_EQ(MetrumZaehler, 6);

  ZweiSysteme = 0;
  Suchkriterien[42] = Suchkriterien[43] = 0;
  EXPECT_EQ(SaveTyp::ScanTaktFromKlartext("Takt00009.tkt"), 1);
  EXPECT_EQ(ZweiSysteme, 1);

  // A broken Note line has no features and does not repeat the note before it.
  Puffer({"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|60|0", "Note=0|2|24|0|0|1", "Note=24|1|24"});
  Suchkriterien[35] = 2;
  EXPECT_EQ(SaveTyp::PruefeTakt(), 0);
  Suchkriterien[35] = 0;
  Suchkriterien[32] = 1;
  EXPECT_EQ(SaveTyp::PruefeTakt(), 1);
}
