// SPDX-License-Identifier: GPL-3.0-or-later
// Ties (the arc, and the merged lengths the melody and the expected taps see) and triplet
// brackets.
#include <gtest/gtest.h>

#include "notation_fixture.h"

class TieTest : public NotationTest {};

TEST_F(TieTest, AHalfTiedToAQuarterSoundsAsOneNote) {
  ASSERT_EQ(Takt("4|0|4", "24|100|0", {N(0, 48), N(48, 24, 2, 1), N(72, 24)}), 1);
  const auto boegen = Elemente(Art::Bogen);
  ASSERT_EQ(boegen.size(), 1u);
  EXPECT_EQ(boegen[0].X, static_cast<int>(X(0) + 5));
  EXPECT_EQ(boegen[0].Y, static_cast<int>(160 + 5));
  EXPECT_NEAR(boegen[0].B, X(48) - X(0) - 10, 0.01f);
  EXPECT_EQ(boegen[0].OriginalPos, -1);
  EXPECT_EQ(PosFeld[0].S_Lang[0], 72);
  EXPECT_EQ(PosFeld[48].S_Lang[0], 0);
  EXPECT_EQ(PosFeld[72].S_Lang[0], 24);
  // The tied quarter is still drawn, with its tie flag kept for the score.
  const auto viertel = Elemente(Art::Viertel);
  ASSERT_EQ(viertel.size(), 2u);
  EXPECT_EQ(viertel[0].HalteBogen, 1);
}

TEST_F(TieTest, ChainsRestsAndAFirstNote) {
  struct Fall {
    const char* name;
    std::vector<std::string> noten;
    int boegen;                // arcs drawn
    std::vector<int> laengen;  // S_Lang of system 1 at ticks 0, 24, 48, 72 afterwards
  } faelle[] = {
      // A-B-C tied in a row sound as one note of all three lengths.
      {"three tied", {N(0, 24), N(24, 24, 2, 1), N(48, 24, 2, 1), N(72, 24)}, 2, {72, 0, 0, 24}},
      // After a rest the arc is drawn from the rest, but a note cannot continue a note that
      // has already stopped: the tied note keeps its own onset, the note before the rest
      // its own length.
      {"tie after a rest", {N(0, 24), P(24, 24), N(48, 24, 2, 1), N(72, 24)}, 1, {24, 24, 24, 24}},
      // A tie on the very first note has nothing to tie to.
      {"tie on the first note", {N(0, 24, 2, 1), N(24, 24), N(48, 24), N(72, 24)}, 0, {24, 24, 24, 24}},
      // Two separate ties.
      {"two pairs", {N(0, 24), N(24, 24, 2, 1), N(48, 24), N(72, 24, 2, 1)}, 2, {48, 0, 48, 0}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_EQ(Takt("4|0|4", "24|100|0", f.noten), 1);
    EXPECT_EQ(Elemente(Art::Bogen).size(), static_cast<size_t>(f.boegen));
    EXPECT_EQ((std::vector<int>{PosFeld[0].S_Lang[0], PosFeld[24].S_Lang[0], PosFeld[48].S_Lang[0],
                                PosFeld[72].S_Lang[0]}),
              f.laengen);
  }
  // The arc after a rest starts at the rest.
  ASSERT_EQ(Takt("4|0|4", "24|100|0", {N(0, 24), P(24, 24), N(48, 24, 2, 1), N(72, 24)}), 1);
  EXPECT_EQ(Elemente(Art::Bogen)[0].X, static_cast<int>(X(24) + 5));
  EXPECT_EQ(Elemente(Art::Bogen)[0].Y, 80 + 5);
}

TEST_F(TieTest, TiesStayWithinTheirSystem) {
  ASSERT_EQ(Takt("4|0|4", "24|100|1", {N(0, 48), N(0, 96, 4, 0, 2), N(48, 48, 2, 1)}), 1);
  EXPECT_EQ(PosFeld[0].S_Lang[0], 96);
  EXPECT_EQ(PosFeld[0].S_Lang[1], 96);
  ASSERT_EQ(Elemente(Art::Bogen).size(), 1u);
  EXPECT_EQ(Elemente(Art::Bogen)[0].Y, 165);
}

class TripletTest : public NotationTest {
 protected:
  static std::vector<std::pair<float, float>> Klammern() {
    std::vector<std::pair<float, float>> k;
    for (const BildElement& e : Elemente(Art::Triole)) k.emplace_back(e.X, e.B);
    return k;
  }
};

TEST_F(TripletTest, BracketsSpanTheirGroup) {
  // Three triplet eighths on beat 1: a bracket from the first to the third.
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{8, 2}, {8, 2}, {8, 2}, {72, 2}})), 1);
  auto triolen = Elemente(Art::Triole);
  ASSERT_EQ(triolen.size(), 1u);
  EXPECT_EQ(triolen[0].X, static_cast<int>(X(0) + 5));
  EXPECT_EQ(triolen[0].Y, 80);
  EXPECT_NEAR(triolen[0].B, X(16) - X(0) + 10, 0.01f);
  EXPECT_EQ(triolen[0].OriginalPos, -1);

  // Six over two beats: two brackets. Triplet quarters over a half: one, ending at 32.
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{8, 2}, {8, 2}, {8, 2}, {8, 2}, {8, 2}, {8, 2}, {48, 2}})), 1);
  EXPECT_EQ(Klammern(),
            (std::vector<std::pair<float, float>>{{static_cast<int>(X(0) + 5), X(16) - X(0) + 10},
                                                  {static_cast<int>(X(24) + 5), X(40) - X(24) + 10}}));
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{16, 2}, {16, 2}, {16, 2}, {48, 2}})), 1);
  ASSERT_EQ(Klammern().size(), 1u);
  EXPECT_NEAR(Klammern()[0].second, X(32) - X(0) + 10, 0.01f);

  // Starting at tick 12 (an eighth in): still a group.
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{12, 2}, {8, 2}, {8, 2}, {8, 2}, {12, 2}, {48, 2}})), 1);
  ASSERT_EQ(Klammern().size(), 1u);
  EXPECT_EQ(Klammern()[0].first, static_cast<int>(X(12) + 5));
  EXPECT_NEAR(Klammern()[0].second, X(28) - X(12) + 10, 0.01f);
}

TEST_F(TripletTest, GroupsThatCannotStartOrNeverEndGetNoBracket) {
  // Triplet eighths at 8 and 16 only: 8 is no place for a group to start, 16 neither.
  PosTyp::ResetFeld();
  PosTyp::SetPosFeld(8, 1, 8, 2, 0, 1);
  PosTyp::SetPosFeld(16, 1, 8, 2, 0, 1);
  BildElement::ResetListe();
  PosTyp::TriolenErstellen();
  EXPECT_TRUE(BildListe.empty());
  // Two triplet eighths at the end of the bar: the group runs past the end.
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{72, 2}, {8, 2}, {8, 2}})), 1);
  EXPECT_TRUE(Klammern().empty());
}

TEST_F(TripletTest, LowerSystemBracketsSitOnTheLowerStaff) {
  ASSERT_EQ(Takt("4|0|4", "24|100|1",
                 {N(0, 96), N(0, 8, 2, 0, 2), N(8, 8, 2, 0, 2), N(16, 8, 2, 0, 2), N(24, 72, 2, 0, 2)}),
            1);
  const auto triolen = Elemente(Art::Triole);
  ASSERT_EQ(triolen.size(), 1u);
  EXPECT_EQ(triolen[0].Y, 80 + 200);
}
