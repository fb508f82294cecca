// SPDX-License-Identifier: GPL-3.0-or-later
// Counting syllables in both styles: beats, halves, thirds and quarters of a beat, beats
// under long notes, eighth-note metres and double bars.
#include <gtest/gtest.h>

#include "base/ini_class.h"
#include "notation_fixture.h"

class CountingTest : public NotationTest {
 protected:
  // The counting texts in order (the frame's texts are black, these light grey).
  static std::vector<std::string> Silben() {
    std::vector<std::string> texte;
    for (const BildElement& e : Elemente(Art::Text)) {
      // Height 10 separates the counting syllables from the frame's texts, which the element tests
      // pick at height 11.
      if (e.H == 10.0f) texte.push_back(e.T);
    }
    return texte;
  }
};

// Each case builds the same bar twice, first in style 0 and then in style 1, and compares the
// syllables with standard and silben in turn.
TEST_F(CountingTest, BothStyles) {
  using S = std::vector<std::string>;
  // Eight eighths of 12 ticks each at pitch 2 fill a 4/4 bar of 96 ticks, since a quarter is 24
  // ticks on grid 24.
  const std::vector<std::pair<int, int>> achtel(8, {12, 2});
  const struct Fall {
    const char* name;
    const char* metrum;
    std::vector<std::pair<int, int>> noten;
    S standard, silben;
  } faelle[] = {
      {"quarters",
       "4|0|4",
       {{24, 2}, {24, 2}, {24, 2}, {24, 2}},
       S{"1", "2", "3", "4"},
       S{"1", "2", "3", "4"}},
      {"eighths", "4|0|4", achtel, S{"1", "+", "2", "+", "3", "+", "4", "+"},
       S{"1", "+", "2", "+", "3", "+", "4", "+"}},
      {"sixteenths on beat 1",
       "4|0|4",
       {{6, 2}, {6, 2}, {6, 2}, {6, 2}, {72, 2}},
       S{"1", "e", "+", "e", "2", "3", "4"},
       S{"ta-", "ca", "ta-", "ca", "2", "3", "4"}},
      {"eighth and two sixteenths",
       "4|0|4",
       {{12, 2}, {6, 2}, {6, 2}, {72, 2}},
       S{"1", "+", "e", "2", "3", "4"},
       S{"1", "ta-", "ca", "2", "3", "4"}},
      {"triplet eighths",
       "4|0|4",
       {{8, 2}, {8, 2}, {8, 2}, {72, 2}},
       S{"1", "d", "d", "2", "3", "4"},
       S{"1", "d", "d", "2", "3", "4"}},
      {"half note first", "4|0|4", {{48, 2}, {24, 2}, {24, 2}}, S{"1", "2", "3", "4"}, S{"1", "2", "3", "4"}},
      {"triplet sixteenth off the grid",
       "4|0|4",
       {{4, 2}, {4, 2}, {16, 2}, {72, 2}},
       S{"1", "1", "d", "2", "3", "4"},
       S{"1", "1", "d", "2", "3", "4"}},
      {"6/8",
       "8|0|6",
       {{12, 2}, {12, 2}, {12, 2}, {12, 2}, {12, 2}, {12, 2}},
       S{"1", "2", "3", "4", "5", "6"},
       S{"1", "2", "3", "4", "5", "6"}},
      {"6/8 sixteenths",
       "8|0|6",
       {{6, 2}, {6, 2}, {60, 2}},
       S{"1", "+", "2", "3", "4", "5", "6"},
       S{"1", "+", "2", "3", "4", "5", "6"}},
      {"double bar", "4|1|8", std::vector<std::pair<int, int>>(8, {24, 2}),
       S{"1", "2", "3", "4", "1", "2", "3", "4"}, S{"1", "2", "3", "4", "1", "2", "3", "4"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The style is set before each bar is built, so the syllables come from that build. The loop
    // leaves style 1 set.
    SetzeZaehlArt(0);
    ASSERT_EQ(Takt(f.metrum, "24|100|0", Folge(f.noten)), 1);
    EXPECT_EQ(Silben(), f.standard);
    SetzeZaehlArt(1);
    ASSERT_EQ(Takt(f.metrum, "24|100|0", Folge(f.noten)), 1);
    EXPECT_EQ(Silben(), f.silben);
  }
}

TEST_F(CountingTest, TextsSitUnderTheirColumnsInLightGrey) {
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{48, 2}, {24, 2}, {24, 2}})), 1);
  std::vector<BildElement> texte;
  for (const BildElement& e : Elemente(Art::Text)) {
    if (e.H == 10.0f) texte.push_back(e);
  }
  ASSERT_EQ(texte.size(), 4u);
  for (size_t i = 0; i < texte.size(); ++i) {
    // Four texts come for a half note and two quarters, so beat 2 under the half note still gets
    // its number. Text i sits 10 pixels left of the column at tick 24·i, and every text sits at y
    // 205.
    EXPECT_EQ(texte[i].X, static_cast<int>(X(24 * static_cast<int>(i)) - 10));
    EXPECT_EQ(texte[i].Y, static_cast<int>(80 + 125));
    EXPECT_FLOAT_EQ(texte[i].B, 0.7f);
    EXPECT_EQ(texte[i].OriginalPos, -1);
  }
}

TEST_F(CountingTest, TheStyleComesFromTheSettingUnlessSetForAPicture) {
  // The ini setting asks for style 1, and SetzeZaehlArt(-1) drops the override, so ZaehlArt()
  // falls back to the setting.
  WriteText(ApiClass::AppPfad() + IniClass::AppIniName(), "[MIDI]\r\nZaehlArt=1\r\n");
  SetzeZaehlArt(-1);
  EXPECT_EQ(ZaehlArt(), 1);
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{6, 2}, {6, 2}, {12, 2}, {72, 2}})), 1);
  // Only style 1 counts a sixteenth on the beat as "ta-", so this shows the picture used the
  // setting.
  EXPECT_EQ(Silben()[0], "ta-");
  // An explicit style overrides the setting again.
  SetzeZaehlArt(0);
  EXPECT_EQ(ZaehlArt(), 0);
}
