// SPDX-License-Identifier: GPL-3.0-or-later
// The four difficulty weights.
#include <gtest/gtest.h>

#include "bar_fixture.h"

class WeightsTest : public BarTest {
 protected:
  static std::string Gewichte(const std::vector<std::string>& noten) {
    std::vector<std::string> zeilen{"Format=vx-tw-v01", "Metrum=4|0|4", "Raster=24|80|0", "Gewicht=x"};
    for (const auto& n : noten) zeilen.push_back("Note=" + n);
    Puffer(zeilen);
    SaveTyp::GewichtFeststellen();
    return std::to_string(GewichtNoten) + "|" + std::to_string(GewichtPausen) + "|" +
           std::to_string(GewichtTriolen) + "|" + std::to_string(GewichtSynkopen);
  }
};

TEST_F(WeightsTest, Examples) {
  const struct {
    const char* was;
    std::vector<std::string> noten;
    const char* gewichte;
  } faelle[] = {
      {"four quarters", {"0|1|24|2|0|1", "24|1|24|3|0|1", "48|1|24|2|0|1", "72|1|24|2|0|1"}, "38|0|0|0"},
      {"quarter, quarter, half", {"0|1|24|2|0|1", "24|1|24|2|0|1", "48|1|48|2|0|1"}, "36|0|0|0"},
      {"eight eighths",
       {"0|1|12|2|0|1", "12|1|12|2|0|1", "24|1|12|2|0|1", "36|1|12|2|0|1", "48|1|12|2|0|1", "60|1|12|2|0|1",
        "72|1|12|2|0|1", "84|1|12|2|0|1"},
       "52|0|0|0"},
      {"three triplet eighths, a quarter, a half",
       {"0|1|8|2|0|1", "8|1|8|2|0|1", "16|1|8|2|0|1", "24|1|24|2|0|1", "48|1|48|2|0|1"},
       "61|0|60|0"},
      {"a tied quarter off the beat", {"0|1|12|2|0|1", "12|1|24|2|1|1"}, "51|0|0|50"},
      {"a quarter rest on beat 1", {"0|2|24|4|0|1"}, "31|13|0|0"},
      {"rests off and on the beat",
       {"0|1|12|2|0|1", "12|2|12|4|0|1", "24|1|24|3|0|1", "48|2|48|4|0|1"},
       "58|19|0|0"},
      {"dotted quarter and eighth", {"0|1|36|2|0|1", "36|1|12|2|0|1"}, "51|0|0|10"},
      {"no notes", {}, "16|0|0|0"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Gewichte(f.noten), f.gewichte) << f.was;
}

TEST_F(WeightsTest, MoreThanTenNotesCountAsTenAndScoresAreCapped) {
  std::vector<std::string> zehn, zwoelf;
  for (int i = 0; i < 12; ++i) {
    // Tied, off-grid triplet sixteenths: every score runs past its cap.
    const std::string n = std::to_string(i * 4 + 1) + "|1|4|2|1|1";
    if (i < 10) zehn.push_back(n);
    zwoelf.push_back(n);
  }
  EXPECT_EQ(Gewichte(zwoelf), Gewichte(zehn));
  EXPECT_EQ(Gewichte(zwoelf), "63|0|0|100");  // int(3 x sqrt(6 x 15 x 5)); 4 ticks is no counted triplet

  std::vector<std::string> pausen;
  for (int i = 0; i < 8; ++i) pausen.push_back(std::to_string(i * 16 + 1) + "|2|16|0|0|1");
  // R = 3 per rest capped at 6, four rests counted, quarter group alone: int(4 x sqrt(9 x 4 x 3)).
  EXPECT_EQ(Gewichte(pausen), "45|41|100|100");
}

TEST_F(WeightsTest, ABrokenNoteLineLeavesTheWeightsAsTheyWere) {
  const std::string vorher = Gewichte({"0|1|24|2|0|1"});
  EXPECT_EQ(Gewichte({"0|1|12|2|0|1", "12|1|12"}), vorher);
  // A zero length (from a non-numeric field) must not divide by zero.
  EXPECT_EQ(Gewichte({"5|2|0|0|0|1"}), "18|9|0|20");
}
