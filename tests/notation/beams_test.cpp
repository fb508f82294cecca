// SPDX-License-Identifier: GPL-3.0-or-later
// Beams: which notes are grouped, the beam's slope and offset, stems up to the beam, second
// beams and stubs, flags of notes alone, and groups longer than nine notes.
#include <gtest/gtest.h>

#include "notation_fixture.h"

class BeamTest : public NotationTest {
 protected:
  static std::vector<int> Ticks(int typ) {
    std::vector<int> ticks;
    for (const BildElement& e : Elemente(typ)) ticks.push_back(e.OriginalPos);
    return ticks;
  }
  // The x of the dots the beam logic made (they belong to no single tick).
  static std::vector<int> NotenPunkte() {
    std::vector<int> xs;
    for (const BildElement& e : Elemente(Art::Punkt)) {
      if (e.OriginalPos == -1) xs.push_back(static_cast<int>(e.X));
    }
    return xs;
  }
};

TEST_F(BeamTest, TwoEighthsOnABeatShareABeamTheirStemsReachIt) {
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{12, 2}, {12, 4}, {24, 2}, {24, 2}, {24, 2}})), 1);
  const auto balken = Elemente(Art::Balken);
  ASSERT_EQ(balken.size(), 1u);
  EXPECT_TRUE(Elemente(Art::Achtel).empty());
  EXPECT_EQ(Ticks(Art::Kopf), (std::vector<int>{0, 12}));
  EXPECT_EQ(Ticks(Art::Hals), (std::vector<int>{0, 12}));
  // E then G: the beam rises with the notes (slope -20 / 56.9, inside the limit).
  EXPECT_EQ(balken[0].X, static_cast<int>(X(0) + 12));
  EXPECT_EQ(balken[0].Y, 160 - 70);
  EXPECT_NEAR(balken[0].B, X(12) + 12, 0.01f);
  EXPECT_NEAR(balken[0].H, 90 - 20, 0.01f);
  for (const BildElement& hals : Elemente(Art::Hals)) {
    EXPECT_NEAR(hals.H, -70, 0.01f);  // 3.5 spaces up from each head to the beam
    EXPECT_EQ(hals.X, static_cast<int>(X(hals.OriginalPos) + 12));
  }
  EXPECT_EQ(balken[0].OriginalPos, -1);
}

TEST_F(BeamTest, GroupsEndAtTheGridCellAtLongNotesAndAtRests) {
  // Grid 24: an eighth on beat 1 and one on beat 2 stay apart and get flags.
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{12, 2}, {12, -1}, {12, 2}, {12, -1}, {48, 2}})), 1);
  EXPECT_TRUE(Elemente(Art::Balken).empty());
  EXPECT_EQ(Ticks(Art::Achtel), (std::vector<int>{0, 24}));

  // Grid 48: a rest after the first eighth ends its group; the next two are beamed.
  ASSERT_EQ(Takt("4|0|4", "48|100|0", Folge({{12, 2}, {12, -1}, {12, 2}, {12, 2}, {48, 2}})), 1);
  EXPECT_EQ(Ticks(Art::Achtel), (std::vector<int>{0}));
  EXPECT_EQ(Ticks(Art::Kopf), (std::vector<int>{24, 36}));

  // 6/8 with grid 36: six eighths in two groups of three.
  ASSERT_EQ(Takt("8|0|6", "36|100|0", Folge(std::vector<std::pair<int, int>>(6, {12, 3}))), 1);
  const auto balken = Elemente(Art::Balken);
  ASSERT_EQ(balken.size(), 2u);
  EXPECT_EQ(balken[0].X, static_cast<int>(X(0) + 12));
  EXPECT_NEAR(balken[0].B, X(24) + 12, 0.01f);
  EXPECT_EQ(balken[1].X, static_cast<int>(X(36) + 12));
  EXPECT_NEAR(balken[1].B, X(60) + 12, 0.01f);
}

TEST_F(BeamTest, NotesAloneGetTheirFlagAndDot) {
  ASSERT_EQ(Takt("4|0|4", "24|100|0",
                 {N(0, 18), P(18, 6), N(24, 6), P(30, 18), N(48, 9), P(57, 15), N(72, 4), P(76, 20)}),
            1);
  EXPECT_EQ(Ticks(Art::Achtel), (std::vector<int>{0}));
  EXPECT_EQ(Ticks(Art::Sechzehntel), (std::vector<int>{24, 48, 72}));
  EXPECT_EQ(NotenPunkte(), (std::vector<int>{static_cast<int>(X(0)), static_cast<int>(X(48))}));
}

TEST_F(BeamTest, SlopesAreLimitedAndAHighMiddleNoteLiftsTheBeam) {
  struct Fall {
    int erste, zweite;
    float neigung;
  } faelle[] = {{0, 5, -0.4f}, {5, 0, 0.4f}, {2, 2, 0.0f}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.erste) + " to " + std::to_string(f.zweite));
    ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{12, f.erste}, {12, f.zweite}, {72, 2}})), 1);
    const auto balken = Elemente(Art::Balken);
    ASSERT_EQ(balken.size(), 1u);
    const float linie0 = PosFeld[0].S_Y[0] - 70;
    EXPECT_NEAR(balken[0].H - linie0, f.neigung * (X(12) - X(0)), 0.01f);
  }

  // E, A, E: the line from the first to the last note is flat and moves up 3 units, so
  // the middle stem keeps its full length and the outer ones grow.
  ASSERT_EQ(Takt("8|0|6", "36|100|0", Folge({{12, 2}, {12, 5}, {12, 2}, {36, 2}})), 1);
  const auto balken = Elemente(Art::Balken);
  ASSERT_EQ(balken.size(), 1u);
  EXPECT_EQ(balken[0].Y, 160 - 70 - 30);
  EXPECT_NEAR(balken[0].H, 60, 0.01f);
  const auto haelse = Elemente(Art::Hals);
  ASSERT_EQ(haelse.size(), 3u);
  EXPECT_NEAR(haelse[0].H, -100, 0.01f);
  EXPECT_NEAR(haelse[1].H, -70, 0.01f);
  EXPECT_NEAR(haelse[2].H, -100, 0.01f);
}

// The dot of a dotted note whose head sits on a staff line goes into the space above; a head
// in a space keeps its dot beside it. Pitch 2 (E) lies on the bottom line, 3 (F) in the space.
TEST_F(BeamTest, TheDotOfAHeadOnALineSitsInTheSpaceAbove) {
  for (const auto& [pitch, aufLinie] : std::vector<std::pair<int, bool>>{{2, true}, {3, false}, {4, true}}) {
    SCOPED_TRACE(pitch);
    // A dotted quarter alone, and a dotted eighth under a beam.
    ASSERT_EQ(Takt("4|0|4", "24|100|0",
                   {N(0, 36, pitch), N(36, 12, pitch), N(48, 18, pitch), N(66, 6, pitch), N(72, 24, pitch)}),
              1);
    const auto punkte = Elemente(Art::Punkt);
    ASSERT_EQ(punkte.size(), 2u);
    const int kopf = static_cast<int>(PosFeld[0].S_Y[0]);
    for (const BildElement& p : punkte) EXPECT_EQ(p.Y, aufLinie ? kopf - 10 : kopf);
  }
}

// Two bars of the library where the last note of a group lies exactly on the line from the
// first, but float rounding put it a hair above: the beam must still rise to the high middle
// note, whose stem keeps its full length of 3.5 spaces (7 units).
TEST_F(BeamTest, ALastNoteOnTheLineKeepsTheBeamRaisedToAHighMiddleNote) {
  struct Fall {
    const char* name;
    int massstab;
    const char* metrum;
    const char* raster;
    std::vector<std::string> noten;
  } faelle[] = {
      {"Takt0000464",
       10,
       "4|0|4",
       "24|70|1",
       {"Note=0|1|24|0|0|1", "Note=0|1|48|0|0|2", "Note=24|1|18|1|0|1", "Note=42|1|6|3|0|1",
        "Note=48|1|8|4|0|1", "Note=48|1|12|4|0|2", "Note=56|1|8|5|0|1", "Note=60|1|12|2|0|2",
        "Note=64|1|8|3|0|1", "Note=72|1|24|2|0|1"}},
      {"Takt0000303",
       7,
       "8|0|9",
       "36|80|0",
       {"Note=0|2|24|4|0|1", "Note=24|1|12|4|0|1", "Note=36|1|18|2|0|1", "Note=54|1|6|3|0|1",
        "Note=60|1|12|0|0|1", "Note=72|1|12|1|0|1", "Note=84|1|12|0|0|1", "Note=96|1|12|2|0|1"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetzeMassstab(f.massstab);
    ASSERT_EQ(Takt(f.metrum, f.raster, f.noten), 1);
    ASSERT_FALSE(Elemente(Art::Hals).empty());
    // Stems under a beam grow; none is shorter than 7 units of the scale (less the pixel
    // the offset loses to truncation).
    for (const BildElement& hals : Elemente(Art::Hals)) {
      EXPECT_LE(hals.H, -7.0f * f.massstab + 1.0f) << "stem at tick " << hals.OriginalPos;
    }
  }
}

TEST_F(BeamTest, SixteenthsGetASecondBeamOrAStub) {
  struct Fall {
    const char* name;
    std::vector<std::pair<int, int>> noten;  // one beat, then a dotted half
    // per second beam: the member its start and its end belong to, and the end's offset
    std::vector<std::tuple<int, int, float>> zweite;
  } faelle[] = {
      {"four sixteenths", {{6, 2}, {6, 2}, {6, 2}, {6, 2}}, {{0, 18, 12}}},
      {"eighth and two sixteenths", {{12, 2}, {6, 2}, {6, 2}}, {{12, 18, 12}}},
      {"dotted eighth and sixteenth", {{18, 2}, {6, 2}}, {{18, 18, -8}}},
      {"sixteenth, eighth, sixteenth", {{6, 2}, {12, 2}, {6, 2}}, {{0, 0, 32}, {18, 18, -8}}},
      {"two eighths", {{12, 2}, {12, 2}}, {}},
      {"triplet eighths", {{8, 2}, {8, 2}, {8, 2}}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto zeilen = Folge(f.noten);
    zeilen.push_back(N(24, 72));
    ASSERT_EQ(Takt("4|0|4", "24|100|0", zeilen), 1);
    ASSERT_EQ(Elemente(Art::Balken).size(), 1u);
    const auto zweite = Elemente(Art::ZweiterBalken);
    ASSERT_EQ(zweite.size(), f.zweite.size());
    for (size_t i = 0; i < zweite.size(); ++i) {
      const auto [von, bis, versatz] = f.zweite[i];
      EXPECT_EQ(zweite[i].X, static_cast<int>(X(von) + 12)) << i;
      EXPECT_NEAR(zweite[i].B, X(bis) + versatz, 0.01f) << i;
    }
  }
  // The dotted eighth keeps its dot under the beam.
  ASSERT_EQ(Takt("4|0|4", "24|100|0", {N(0, 18), N(18, 6), N(24, 72)}), 1);
  EXPECT_EQ(NotenPunkte(), (std::vector<int>{static_cast<int>(X(0))}));
}

TEST_F(BeamTest, LongGroupsHoldFifteenNotesAndLongerRunsAreCut) {
  // 5/4 with grid 60: thirty triplet sixteenths, two full groups of fifteen.
  ASSERT_EQ(Takt("4|0|5", "60|100|0", Folge(std::vector<std::pair<int, int>>(30, {4, 2}))), 1);
  auto balken = Elemente(Art::Balken);
  ASSERT_EQ(balken.size(), 2u);
  EXPECT_NEAR(balken[0].B, X(56) + 12, 0.01f);
  EXPECT_EQ(balken[1].X, static_cast<int>(X(60) + 12));
  EXPECT_EQ(Elemente(Art::Kopf).size(), 30u);
  EXPECT_EQ(Elemente(Art::ZweiterBalken).size(), 2u);

  // A hand-made grid of a whole bar: 24 in a row are cut after fifteen.
  ASSERT_EQ(Takt("4|0|4", "96|100|0", Folge(std::vector<std::pair<int, int>>(24, {4, 2}))), 1);
  balken = Elemente(Art::Balken);
  ASSERT_EQ(balken.size(), 2u);
  EXPECT_NEAR(balken[0].B, X(56) + 12, 0.01f);
  EXPECT_EQ(balken[1].X, static_cast<int>(X(60) + 12));
  EXPECT_NEAR(balken[1].B, X(92) + 12, 0.01f);
  EXPECT_EQ(Elemente(Art::Kopf).size(), 24u);
}
