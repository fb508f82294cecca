// SPDX-License-Identifier: GPL-3.0-or-later
// The bar search over the library and the user's bars, the automatic lesson it writes, the
// thumbnail index of a bar name and the sizes of the strips.
#include <gtest/gtest.h>

#include <vector>

#include "bar_fixture.h"
#include "bars/muster_bilder.h"
#include "bars/such_hooks.h"
#include "bars/such_takte.h"

namespace {

class SearchTest : public BarTest {
 protected:
  void SetUp() override {
    BarTest::SetUp();
    vorher_ = SuchHaken;
  }
  void TearDown() override {
    MusterBilderLeeren();
    SuchHaken = vorher_;  // the score's own hook, for the tests after this one
    BarTest::TearDown();
  }
  SuchHooks vorher_;

  void UserBar(int n, const std::string& metrum, const std::vector<std::string>& noten) {
    std::vector<std::string> zeilen = {kTaktFormat, "Metrum=" + metrum, "Raster=24|80|0", "Gewicht=0|0|0|0"};
    zeilen.insert(zeilen.end(), noten.begin(), noten.end());
    WriteText(TaktePfad + "Takt7351" + std::to_string(n) + ".tkt", Datei(zeilen));
  }

  static std::vector<std::string> Gefunden() { return {SuchErgebnis + 1, SuchErgebnis + 1 + SuchAnzahl}; }
};

TEST_F(SearchTest, AllIgnoredListsTheLibraryFirstThenTheUsersBarsUpTo399) {
  UserBar(2, "4|0|4", {"Note=0|1|96|2|0|1"});
  UserBar(1, "4|0|4", {"Note=0|1|96|2|0|1"});
  UserBar(399, "4|0|4", {"Note=0|1|96|2|0|1"});
  UserBar(400, "4|0|4", {"Note=0|1|96|2|0|1"});  // beyond the user range: never searched
  WriteText(TaktePfad + "Takt73513.tkt", "Format=something else\r\nMetrum=4|0|4\r\n");

  EXPECT_EQ(SucheTakte(), 15);
  std::vector<std::string> erwartet;
  for (int n = 1; n <= 12; ++n) erwartet.push_back("Takt0000" + std::to_string(n) + ".tkt");
  for (const char* name : {"Takt73511.tkt", "Takt73512.tkt", "Takt7351399.tkt"}) erwartet.push_back(name);
  EXPECT_EQ(Gefunden(), erwartet);  // the adjustment bar 999 is no library bar
  EXPECT_EQ(SuchErgebnis[16], "");
}

TEST_F(SearchTest, CriteriaPickTheBarsThatFit) {
  UserBar(1, "8|0|4", {"Note=0|1|12|2|0|1", "Note=12|1|12|2|0|1", "Note=24|1|24|2|0|1"});  // 4/8
  UserBar(2, "8|0|6", {"Note=0|1|36|2|0|1", "Note=36|1|36|2|0|1"});                        // 6/8
  const struct {
    std::vector<std::pair<int, int>> kriterien;
    std::vector<std::string> gefunden;
  } faelle[] = {
      {{{35, 1}}, {"Takt00004.tkt", "Takt000011.tkt"}},  // rests required
      {{{43, 1}, {41, 1}}, {"Takt73511.tkt"}},           // eighth beats, 2, 4 or 8 of them
      {{{43, 1}, {42, 1}}, {"Takt00008.tkt", "Takt000012.tkt", "Takt73512.tkt"}},
  };
  for (const auto& f : faelle) {
    for (int& k : Suchkriterien) k = 0;
    for (auto [k, wert] : f.kriterien) Suchkriterien[k] = wert;
    SucheTakte();
    EXPECT_EQ(Gefunden(), f.gefunden) << f.gefunden.front();
  }

  // Triplet eighths excluded: only bar 5 (lengths of 8 ticks) drops out.
  for (int& k : Suchkriterien) k = 0;
  Suchkriterien[36] = 2;
  SucheTakte();
  const std::vector<std::string> ohne = Gefunden();
  EXPECT_EQ(ohne.size(), 13u);
  EXPECT_EQ(std::count(ohne.begin(), ohne.end(), "Takt00005.tkt"), 0);
}

TEST_F(SearchTest, FiveToNinetyEightResultsRewriteTheAutomaticLessonFewerLeaveIt) {
  AktModus = 11;
  Suchkriterien[35] = 1;  // rests: library bars 4 and 11, and the user's
  UserBar(1, "4|0|4", {"Note=0|2|96|0|0|1"});
  UserBar(2, "4|0|4", {"Note=0|2|96|0|0|1"});
  const std::string pfad = ApiClass::AppPfad() + "Search.LSNA";
  WriteText(pfad, "[General]\r\nSteps=1\r\n[Step 1]\r\nTakt=before.tkt\r\n");

  EXPECT_EQ(SucheTakte(), 4);
  EXPECT_EQ(*platform::ReadFile(pfad), "[General]\r\nSteps=1\r\n[Step 1]\r\nTakt=before.tkt\r\n");
  EXPECT_EQ(StatusText(), "The quest returned 4 valid bars.");

  UserBar(3, "4|0|4", {"Note=0|2|96|0|0|1"});
  Ablauf = 1;
  EXPECT_EQ(SucheTakte(), 5);
  EXPECT_EQ(StatusText(), "The quest returned 5 valid bars, which can be practiced at 'Preselection Bars'.");
  EXPECT_EQ(IniClass::Value(pfad, "General", "Steps"), 5);
  EXPECT_EQ(IniClass::Value(pfad, "General", "Ablauf"), 1);
  EXPECT_EQ(IniClass::Lesen(pfad, "General", "Name_EN"), "Bars found by the search");  // kept as shipped
  const char* takte[] = {"Takt00004.tkt", "Takt000011.tkt", "Takt73511.tkt", "Takt73512.tkt",
                         "Takt73513.tkt"};
  for (int k = 1; k <= 5; ++k) {
    const std::string step = "Step " + std::to_string(k);
    EXPECT_EQ(IniClass::Lesen(pfad, step, "Takt"), takte[k - 1]);
    EXPECT_EQ(IniClass::Lesen(pfad, step, "Tempo"), "0-0");  // no panel here: no tempo
    EXPECT_EQ(IniClass::Lesen(pfad, step, "Drum"), "");
    EXPECT_EQ(IniClass::Lesen(pfad, step, "Zaehl"), "0");
  }
  EXPECT_EQ(IniClass::Lesen(pfad, "Step 6", "Takt"), "");

  // Outside the search mode there is no count to tell, only where to practise.
  AktModus = 0;
  Suchkriterien[35] = 0;
  Suchkriterien[30] = 1;  // no bar has a whole note now
  SucheTakte();
  EXPECT_EQ(StatusText(), "");
}

TEST_F(SearchTest, ARefusedWriteKeepsTheOldLessonAndSaysSo) {
  AktModus = 11;
  Suchkriterien[31] = 2;  // no half notes: bars 1, 3, 4, 7, 8 and 12
  const std::string pfad = ApiClass::AppPfad() + "Search.LSNA";
  platform::MakeFolders(pfad);  // a folder where the file belongs: the rename is refused
  const int n = SucheTakte();
  ASSERT_GE(n, 5);
  EXPECT_NE(StatusText().find("Exercise not saved"), std::string::npos) << StatusText();
}

TEST_F(SearchTest, ARunningScoreExportEndsWhenTheSearchRuns) {
  static int beendet;
  beendet = 0;
  SuchHaken.SucheBeginnt = [] { ++beendet; };
  SucheTakte();
  EXPECT_EQ(beendet, 1);
}

TEST_F(SearchTest, ThumbnailIndexOfABarName) {
  const struct {
    const char* name;
    int index;
  } faelle[] = {
      {"Takt00001.tkt", 1},
      {"Takt0000600.tkt", 600},
      {"Takt73510.tkt", 600},
      {"Takt73515.tkt", 605},
      {"Takt7351399.tkt", 999},
      {"Takt7351400.tkt", 1000},
      {"", 600},
      {"Takt", 600},
      {"Takt0000", 0},
      {"Takt99995.tkt", 605},
      {"Takt735199999999999.tkt", 2147483647},
  };
  for (const auto& f : faelle) EXPECT_EQ(MusterIndex(f.name), f.index) << f.name;

  MusterBilder[1000 - 1] = platform::Image::Blank(10, 10);
  EXPECT_NE(MusterVon("Takt7351399.tkt"), nullptr);
  EXPECT_EQ(MusterVon("Takt7351400.tkt"), nullptr);
  EXPECT_EQ(MusterVon("Takt73515.tkt"), nullptr);  // no thumbnail made yet
}

TEST_F(SearchTest, StripHeightsCountThumbnailsAndPadTheLessonToAHundredPlaces) {
  MusterBilder[3] = platform::Image::Blank(300, 72);
  MusterBilder[9] = platform::Image::Blank(300, 152);
  SucheTakte();
  EXPECT_EQ(ErgebnisLeistenHoehe(), 77 + 157);  // the other results have no thumbnail yet

  LektionsListe = {LektionTyp{}, LektionTyp{}};
  LektionsListe[0].Datei = "Takt00003.tkt";
  LektionsListe[1].Datei = "Takt7351250.tkt";
  EXPECT_EQ(LektionsLeistenHoehe(), 77 + 85 + 98 * 85);
}

}  // namespace
