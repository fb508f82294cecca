// SPDX-License-Identifier: GPL-3.0-or-later
// Whole bars painted as the main window paints them, compared with reviewed pictures. To
// approve a change, look at the .actual.png the failure names (in the build folder) and copy
// it over the golden one (or run with TAPPWERK_UPDATE_GOLDEN=1 and look at every rewritten
// picture).
#include <gtest/gtest.h>

#include "notation/takt_malen.h"
#include "notation_fixture.h"
#include "support/golden_image.h"

namespace {

struct GoldenBar {
  const char* name;  // fixture tests/notation/fixtures/NAME.tkt, picture golden/NAME.png
  int massstab;
  int zaehlArt;
};

const GoldenBar kBars[] = {
    {"quarters", 10, 0},    {"beamed", 10, 1},
    {"dotted", 10, 0},      {"ties", 10, 0},
    {"triplets", 10, 0},    {"rests", 10, 0},
    {"six_eight", 10, 0},   {"double_bar", 10, 0},
    {"two_systems", 10, 1}, {"two_systems_scale4", 4, 1},
};

std::string Fixture(const std::string& name) {
  const std::string bar = name.substr(0, name.find("_scale"));
  return SourcePath("tests/notation/fixtures/" + bar + ".tkt");
}

}  // namespace

class GoldenTest : public NotationTest, public ::testing::WithParamInterface<GoldenBar> {};

TEST_P(GoldenTest, PaintsAsReviewed) {
  const GoldenBar& bar = GetParam();
  SetzeMassstab(bar.massstab);
  SetzeZaehlArt(bar.zaehlArt);
  ASSERT_EQ(SaveTyp::LoadTaktFromKlartext(Fixture(bar.name)), 1);
  ASSERT_TRUE(PosTyp::IstGelegt());
  platform::Canvas bild = MaleTaktBild();
  ASSERT_TRUE(bild.Ok());
  EXPECT_TRUE(MatchesGolden(bild.Grab(0, 0, bild.Width(), bild.Height()),
                            SourcePath(std::string("tests/notation/golden/") + bar.name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Bars, GoldenTest, ::testing::ValuesIn(kBars),
                         [](const ::testing::TestParamInfo<GoldenBar>& info) {
                           return std::string(info.param.name);
                         });
