// SPDX-License-Identifier: GPL-3.0-or-later
// A whole practice run driven by the tick with the fake clock: a lesson is started, its
// information closed, the bar loops, taps on the beat (and some off it) are rated pass by
// pass, the run moves on to the lesson's next bar, and ending it writes the rating report.
#include <gtest/gtest.h>

#include "practice/lauf_werkzeuge.h"
#include "practice/tipp_eingabe.h"
#include "practice_fixture.h"

namespace {

class UebungslaufTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    TickeWieDasFenster(MaleTakt);
  }

  // Plays the taps of one pass that begins at `anfang` (clock time), each held 60 ms. After
  // the first tap the bar-rating label is noted. False when the run moved to another bar
  // meanwhile (the loop started afresh).
  bool Pass(int64_t anfang, const std::vector<int>& ms) {
    const int64_t basis = StartZeit;
    for (size_t i = 0; i < ms.size(); ++i) {
      TickeBis(anfang + ms[i]);
      TippEingabe('5', 1);
      if (i == 0) labels_.push_back(Mdi::ProzentLinks->Text());
      TickeBis(anfang + ms[i] + 60);
      TippEingabe('5', 0);
      if (StartZeit != basis) return false;
    }
    return true;
  }

  std::vector<std::string> labels_;
};

TEST_F(UebungslaufTest, ALessonIsPractisedRatedAndReported) {
  const std::string viertel = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  const std::string halbe =
      SchreibeTakt("Takt7351002.tkt", TaktText("4|0|4", 125, 0, {N(0, 48), N(48, 24), N(72, 24)}));
  AktModus = 4;
  AktDatei = SchreibeLektion("Erste Schritte.LSN", {viertel, halbe});
  Mdi::StartAls(2, 0);
  ASSERT_EQ(info_.Art, 3);
  ASSERT_EQ(AktTaktDatei, viertel);

  // Nothing plays while the lesson information is open.
  TickeBis(clock_.ms + 3000);
  EXPECT_TRUE(audio_.gespielt.empty());
  info_.Schliessen();
  const int64_t zu = clock_.ms;
  TickeBis(zu + 300);
  EXPECT_TRUE(audio_.gespielt.empty());
  TickeBis(zu + 304);
  const int64_t s1 = StartZeit;
  ASSERT_EQ(s1, zu + 304);

  // 20 ms per tick, 480 ms per beat, 1920 ms per pass.
  const std::vector<int> schlaege = {0, 480, 960, 1440};
  ASSERT_TRUE(Pass(s1, {0, 480, 700, 960, 1440}));  // one tap too many, on the second note
  {
    const std::vector<SchussTyp> m = Marker();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[2].Farbe, 6);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(m[i].Farbe, 0) << i;
  }
  ASSERT_TRUE(Pass(s1 + 1920, {0, 960, 1440}));  // the second note left out
  {
    const SchussTyp& kreuz = *std::next(SchussListe.begin(), 7);  // after the tap that found it
    EXPECT_EQ(kreuz.Typ, 1);
    EXPECT_EQ(kreuz.Farbe, 7);
    EXPECT_EQ(kreuz.Zeit, 24);
    EXPECT_EQ(kreuz.Zeile, 1);
  }
  int pass = 2;
  while (Pass(s1 + pass * 1920, schlaege)) {
    ASSERT_LT(++pass, 20) << "the run never moved on";
    EXPECT_LE(Runde, MaxZeilen + 1);
  }
  // The bar percentage at each new pass; above 75 the run takes the next bar.
  EXPECT_EQ(labels_, (std::vector<std::string>{"0%", "11%", "16%", "24%", "32%", "40%", "48%", "58%", "66%",
                                               "72%", "77%"}));
  EXPECT_EQ(pass, 10);
  EXPECT_EQ(AktTaktDatei, halbe);
  EXPECT_EQ(StatusText(), "Next bar \u2014 125 bpm");
  EXPECT_EQ(AktStep, 2);
  EXPECT_EQ(ErwartungsListe.size(), 3u);
  EXPECT_EQ(ProzentSumme, 77);
  EXPECT_EQ(Mdi::ProzentRechts->Text(), "17%");
  EXPECT_GE(audio_.gespielt.size(), 40u);  // the clicks of every pass

  // The new bar from its beginning: a perfect pass, then the first tap of the next one.
  const int64_t s2 = StartZeit;
  EXPECT_TRUE(SchussListe.empty());
  ASSERT_TRUE(Pass(s2 + 1920, {0, 960, 1440}));
  for (const SchussTyp& m : SchussListe) EXPECT_EQ(m.Farbe, 0);
  ASSERT_TRUE(Pass(s2 + 3840, {0}));
  EXPECT_EQ(labels_.back(), "20%");
  // The overall box says what the rating page will say.
  EXPECT_EQ(Mdi::ProzentRechts->Text(), "19%");

  LaufWerkzeug(Mdi::TOOL_EXIT);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(UebungLaeuft, 0);
  EXPECT_TRUE(info_.Sichtbar);
  EXPECT_EQ(info_.Art, 2);
  EXPECT_EQ(info_.Seite, ApiClass::AppPfad() + "Bewertung.html");
  // Bars booked: the first load, two for the move (its reset and the new bar's load) and the
  // end; 77 + 20 percent over them gives (97 + 80) div 9.
  const std::string seite = ReadText(info_.Seite);
  EXPECT_NE(seite.find("Lesson: Erste Schritte<br>"), std::string::npos);
  EXPECT_NE(seite.find("Bars worked through: 4<br>"), std::string::npos);
  EXPECT_NE(seite.find("Overall result: 19%<br>"), std::string::npos);
  EXPECT_NE(seite.find("Rating: Poor<br>"), std::string::npos);

  // After the end everything is quiet.
  const size_t gespielt = audio_.gespielt.size();
  TickeBis(clock_.ms + 3000);
  EXPECT_EQ(audio_.gespielt.size(), gespielt);
}

// When every step has been passed by its rating the status line says the lesson is done
// and how to see the rating; the run goes on. Skipping bars with Next passes nothing.
TEST_F(UebungslaufTest, ALessonWhoseStepsAreAllPassedSaysItIsDone) {
  Setze("Allgemein", "WeiterNach", "30");
  const std::string viertel = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  const std::string halbe =
      SchreibeTakt("Takt7351002.tkt", TaktText("4|0|4", 125, 0, {N(0, 48), N(48, 24), N(72, 24)}));
  AktModus = 4;
  AktDatei = SchreibeLektion("Zwei.LSN", {viertel, halbe});
  Mdi::StartAls(2, 0);
  info_.Schliessen();
  TickeBis(clock_.ms + 304);

  const std::string fertig =
      "Lesson done! Every step has been passed. End the run with the door to see your rating, or go on "
      "practising.";
  LaufWerkzeug(Mdi::TOOL_NEXT);
  LaufWerkzeug(Mdi::TOOL_NEXT);
  EXPECT_NE(StatusText(), fertig);

  // Good passes until the rating has moved on from both steps.
  std::vector<int> bestanden;
  std::vector<std::string> meldungen;
  for (int runden = 0; bestanden.size() < 3; ++runden) {
    ASSERT_LT(runden, 60) << "the run never moved on";
    const int step = AktStep;
    const std::vector<int> schlaege =
        AktTaktDatei == viertel ? std::vector<int>{0, 480, 960, 1440} : std::vector<int>{0, 960, 1440};
    const int64_t naechster = StartZeit + ((clock_.ms - StartZeit) / TaktMs + 1) * TaktMs;
    if (!Pass(naechster, schlaege)) {
      bestanden.push_back(step);
      meldungen.push_back(StatusText());
    }
  }
  EXPECT_EQ(bestanden, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(meldungen[0], "Next bar \u2014 125 bpm");
  EXPECT_EQ(meldungen[1], fertig);
  // The run goes on, and every later move says it again beside the next bar.
  EXPECT_EQ(meldungen[2], "Next bar \u2014 125 bpm \u2014 Lesson done");
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(UebungLaeuft, 1);
  EXPECT_EQ(AktStep, 2);
  TickeBis(clock_.ms + 3000);
  EXPECT_FALSE(SoundListe.empty());
}

}  // namespace
