// SPDX-License-Identifier: GPL-3.0-or-later
// Expectation windows and the rating of taps: the windows of a bar, ratings by distance,
// repeated taps and gaps, the tap that belongs to the next pass, forgotten notes, passes
// and their rows, the running percentages and the run totals.
#include <gtest/gtest.h>

#include "practice_fixture.h"

namespace {

class ErwartungTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    AktModus = 4;
    LaufTakt(TaktText("4|0|4", 125, 0, VierViertel()));
    ASSERT_FLOAT_EQ(MsProTick, 20.0f);
  }

  struct Fenster {
    int wo, system, von, bis;
    bool operator==(const Fenster&) const = default;
  };
  static std::vector<Fenster> Fensterliste() {
    std::vector<Fenster> f;
    for (const ErwartungsTyp& e : ErwartungsListe) f.push_back({e.Wo, e.System, e.Von, e.Bis});
    return f;
  }

  // A tap at tick t (plus the half tick the rating adds, so f = t + 0.5).
  static void TippBeiTick(int t, int system = 0) {
    const int ms = t * 20;
    SchussTyp::AddSchuss(ms, system);
    SchussTyp::VergesseneFinden(ms, system);
  }
};

TEST_F(ErwartungTest, FourQuartersGetAdjoiningWindowsTheFirstReachingIntoThePassBefore) {
  EXPECT_EQ(Fensterliste(),
            (std::vector<Fenster>{{0, 0, -8, 15}, {24, 0, 16, 39}, {48, 0, 40, 63}, {72, 0, 64, 87}}));
  EXPECT_EQ(EndeTick[0], 89);
  EXPECT_EQ(EndeTick[1], 89);  // an empty lower system inherits the upper one's end
}

TEST_F(ErwartungTest, WindowsOfTwoSystemsRestsAndAnEmptyUpperSystem) {
  // Upper: half note and a rest; lower: four quarters. The rest gets no window.
  LaufTakt(TaktText("4|0|4", 125, 1,
                    {N(0, 48), P(48, 48), N(0, 24, 2), N(24, 24, 2), N(48, 24, 2), N(72, 24, 2)}));
  EXPECT_EQ(Fensterliste(),
            (std::vector<Fenster>{
                {0, 0, -16, 31}, {0, 1, -8, 15}, {24, 1, 16, 39}, {48, 1, 40, 63}, {72, 1, 64, 87}}));
  EXPECT_EQ(EndeTick[0], 33);
  EXPECT_EQ(EndeTick[1], 89);

  // Only rests above: the upper system ends at tick 1, so no tap there finds forgotten notes.
  LaufTakt(TaktText("4|0|4", 125, 1, {P(0, 96), N(0, 48, 2), N(48, 48, 2)}));
  EXPECT_EQ(EndeTick[0], 1);
  EXPECT_EQ(EndeTick[1], 81);
  EXPECT_EQ(Fensterliste(), (std::vector<Fenster>{{0, 1, -16, 31}, {48, 1, 32, 79}}));
}

TEST_F(ErwartungTest, LayingTheSameBarOutAgainKeepsOneSetOfWindows) {
  SaveTyp::NimmTakt();
  EXPECT_EQ(ErwartungsListe.size(), 4u);
  // Without a run, or with the windows switched off (thumbnails, quiz), none are built.
  UebungLaeuft = 0;
  ErwartungsListe.clear();
  SaveTyp::NimmTakt();
  EXPECT_TRUE(ErwartungsListe.empty());
  UebungLaeuft = 1, ErwartungenAn = 0;
  SaveTyp::NimmTakt();
  EXPECT_TRUE(ErwartungsListe.empty());
}

TEST_F(ErwartungTest, RatingsByDistanceAndNoteLength) {
  struct Fall {
    float f;
    int erwartet;
  };
  // Quarter notes (w = 15): 0.5 tick off rates 0, 1 tick 1, 8 ticks 5; a tick between two
  // windows matches none.
  for (const Fall& fall : {Fall{0.5f, 0}, Fall{25.0f, 1}, Fall{56.0f, 5}, Fall{39.5f, 6}}) {
    for (ErwartungsTyp& e : ErwartungsListe) e.SchonDa = 0;
    EXPECT_EQ(SchussTyp::ErwartungVergleichen(fall.f, 0), fall.erwartet) << fall.f;
  }
  // Sixteenths (w = 3): 1 tick rates 2, 3 ticks would be 7 and stay 6.
  LaufTakt(TaktText("4|0|4", 125, 0, {N(0, 6), N(6, 6), N(12, 6), N(18, 6), N(24, 72)}));
  EXPECT_EQ(SchussTyp::ErwartungVergleichen(7.0f, 0), 2);
  EXPECT_EQ(SchussTyp::ErwartungVergleichen(15.0f, 0), 6);
}

// The players' valuation of the settings rates the same tap more kindly or more strictly
// from the next bar on: 4.5 ticks off a quarter note.
TEST_F(ErwartungTest, ThePlayersValuationRatesKindlierOrStricter) {
  struct Fall {
    const char* wert;
    int erwartet;
  };
  for (const Fall& fall : {Fall{"0", 3}, Fall{"50", 2}, Fall{"-50", 6}, Fall{"90", 2}}) {
    SCOPED_TRACE(fall.wert);
    Setze("MIDI", "Bewertung", fall.wert);
    LaufTakt(TaktText("4|0|4", 125, 0, VierViertel()));
    EXPECT_EQ(SchussTyp::ErwartungVergleichen(28.5f, 0), fall.erwartet);
  }
}

TEST_F(ErwartungTest, ATapAtZeroIsPerfectAndASecondTapOnTheSameNoteIsWrong) {
  SchussTyp::AddSchuss(0, 0);
  SchussTyp::AddSchuss(100, 0);  // f = 5.5, the same window
  const std::vector<SchussTyp> m = Marker();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].Farbe, 0);
  EXPECT_EQ(m[0].Zeit, 0);
  EXPECT_EQ(m[0].X, PosTyp::GetXPos(0));
  EXPECT_EQ(m[1].Farbe, 6);
  EXPECT_EQ(m[1].Zeit, 5);
  EXPECT_EQ(Runde, 0);

  // Drawn: the perfect one green, the repeated one red.
  MaleTakt();
  const int y = GanzZahl(RandOben + SystemOben + 13 * Massstab) + 5;
  EXPECT_EQ(leinwand_.Pixel(m[0].X, y), (platform::Rgba{0, 255, 0, 255}));
  EXPECT_EQ(leinwand_.Pixel(m[1].X, y), (platform::Rgba{255, 0, 0, 255}));
}

TEST_F(ErwartungTest, ATapJustBeforeTheEndBelongsToTheFirstNoteOfTheNextPass) {
  SchussTyp::AddSchuss(1000, 0);  // tick 50, pass 0
  SchussTyp::AddSchuss(1990, 0);  // f = 100: the window [-8, 15] one pass later
  const SchussTyp& m = SchussListe.back();
  EXPECT_EQ(Runde, 1);
  EXPECT_EQ(m.Zeile, 1);
  EXPECT_EQ(m.Zeit, 4);
  EXPECT_EQ(m.X, PosTyp::GetXPos(4));
  EXPECT_EQ(m.Farbe, 3);  // 4 ticks from the note
  EXPECT_EQ(LetzterTick, 4);
  // It comes after the last window's end: it marks nothing as forgotten.
  const size_t vorher = SchussListe.size();
  SchussTyp::VergesseneFinden(1990, 0);
  EXPECT_EQ(SchussListe.size(), vorher);
}

TEST_F(ErwartungTest, ForgottenNotesAreMarkedInBothSystems) {
  LaufTakt(TaktText("4|0|4", 125, 1, {N(0, 24), N(24, 24), N(48, 48), N(0, 48, 2), N(48, 48, 2)}));
  TippBeiTick(50, 0);  // the upper half note at 48
  struct Kreuz {
    int zeit, system, farbe, typ, zeile;
    bool operator==(const Kreuz&) const = default;
  };
  std::vector<Kreuz> kreuze;
  for (const SchussTyp& m : SchussListe) {
    if (m.Typ == 1) kreuze.push_back({m.Zeit, m.System, m.Farbe, m.Typ, m.Zeile});
  }
  // Both upper quarters and the lower half note at 0 ended before tick 50; the lower half
  // note at 48 is still open.
  EXPECT_EQ(kreuze, (std::vector<Kreuz>{{0, 0, 7, 1, 0}, {24, 0, 7, 1, 0}, {0, 1, 7, 1, 0}}));
  // A note is forgotten only once.
  TippBeiTick(60, 0);
  EXPECT_EQ(SchussListe.size(), 5u);

  // Drawn as a cross in the forgotten colour, in the lower system's row for the lower note.
  MaleTakt();
  const int y1 = GanzZahl(RandOben + SystemOben + 13 * Massstab) + 20 * 10;
  const int x = PosTyp::GetXPos(0);
  const platform::Rgba p = leinwand_.Pixel(x, y1 + 5);  // the lines cross here
  EXPECT_EQ(p.r, 255);
  EXPECT_NEAR(p.g, 100, 3);
  EXPECT_NEAR(p.b, 100, 3);
}

TEST_F(ErwartungTest, ANewPassFoldsTheRowRatingIntoTheBarPercentage) {
  Prozent = 60;
  RundenErgebnis = 100;
  SchussTyp::AddSchuss(1000, 0);  // tick 50
  EXPECT_EQ(Runde, 0);
  EXPECT_FLOAT_EQ(Prozent, 60);
  SchussTyp::AddSchuss(0, 0);  // earlier than the last tap: a new pass
  EXPECT_EQ(Runde, 1);
  EXPECT_FLOAT_EQ(Prozent, 68);
  EXPECT_EQ(Mdi::ProzentLinks->Text(), "68%");
  // The new pass gives every note back.
  EXPECT_EQ(SchussListe.back().Farbe, 0);
}

TEST_F(ErwartungTest, TheRatingOfTheMarkersOnScreen) {
  SchussTyp::DrawAll();
  EXPECT_FLOAT_EQ(RundenErgebnis, 100);  // nothing on screen
  for (int farbe : {0, 0, 2, 7}) {
    SchussTyp m;
    m.Farbe = farbe;
    SchussListe.push_back(m);
  }
  SchussTyp::DrawAll();
  EXPECT_FLOAT_EQ(RundenErgebnis, 14);  // sum 351 over 4.1
  for (int i = 0; i < 10; ++i) {
    SchussTyp m;
    m.Farbe = 6;
    SchussListe.push_back(m);
  }
  SchussTyp::DrawAll();
  EXPECT_FLOAT_EQ(RundenErgebnis, 0);  // held at 0
}

// Plays `passes` passes of four perfect taps.
class PassTest : public ErwartungTest {
 protected:
  void Passes(int anzahl) {
    for (int p = 0; p < anzahl; ++p) {
      for (int t : {0, 24, 48, 72}) TippBeiTick(t);
      SchussTyp::DrawAll();
    }
  }
};

TEST_F(PassTest, TheSixthPassDropsTheOldestRow) {
  Passes(5);
  EXPECT_EQ(Runde, 4);
  SchussTyp::AddSchuss(0, 0);  // the sixth pass begins
  EXPECT_EQ(Runde, 5);
  EXPECT_EQ(SchussListe.size(), 21u);
  SchussTyp::DrawAll();
  EXPECT_EQ(Runde, 4);
  ASSERT_EQ(SchussListe.size(), 17u);
  EXPECT_EQ(SchussListe.front().Zeile, 0);  // the second pass moved up
  EXPECT_EQ(SchussListe.back().Zeile, 4);
}

TEST_F(PassTest, WithWeiterNach100TheBarNeverMovesOn) {
  const std::string lektion = SchreibeLektion(
      "Zwei.LSN", {SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel())),
                   SchreibeTakt("Takt7351002.tkt", TaktText("4|0|4", 125, 0, {N(0, 48), N(48, 48)}))});
  Setze("Allgemein", "WeiterNach", "100");
  SaveTyp::LoadLektionFromKlartext(lektion);
  SaveTyp::VerwendeIrgendeinenTakt();
  ASSERT_EQ(AktStep, 1);
  Passes(40);
  EXPECT_FLOAT_EQ(Prozent, 96);  // where perfect passes settle
  EXPECT_EQ(AktStep, 1);
  EXPECT_EQ(Runde, 4);
}

TEST_F(PassTest, AboveWeiterNachTheNextBarOfTheLessonStartsAfresh) {
  const std::string lektion = SchreibeLektion(
      "Zwei.LSN", {SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel())),
                   SchreibeTakt("Takt7351002.tkt", TaktText("4|0|4", 125, 0, {N(0, 48), N(48, 48)}))});
  SaveTyp::LoadLektionFromKlartext(lektion);
  SaveTyp::VerwendeIrgendeinenTakt();
  // Perfect passes: 20, 36, 48, 58, 66, 72, 77 - the seventh new pass passes 75.
  Passes(7);
  EXPECT_EQ(AktStep, 1);
  SchussTyp::AddSchuss(0, 0);
  EXPECT_FLOAT_EQ(Prozent, 77);
  SchussTyp::DrawAll();
  EXPECT_EQ(AktStep, 2);
  EXPECT_EQ(AktTaktDatei, "Takt7351002.tkt");
  EXPECT_TRUE(SchussListe.empty());
  EXPECT_EQ(Runde, 0);
  EXPECT_EQ(ErwartungsListe.size(), 2u);  // the windows of the new bar
  EXPECT_EQ(StartZeit, clock_.ms);        // its cycle starts from the beginning
  EXPECT_FALSE(SoundListe.empty());
}

TEST_F(PassTest, ASingleBarKeepsItsWindowsWhenItIsTakenAgain) {
  StepAnzahl = 0;
  Passes(7);
  SchussTyp::AddSchuss(0, 0);
  SchussTyp::DrawAll();  // moves on: no other bar, the same one again
  EXPECT_EQ(ErwartungsListe.size(), 4u);
  SchussTyp::AddSchuss(0, 0);
  EXPECT_EQ(SchussListe.back().Farbe, 0);
}

TEST_F(ErwartungTest, LongNotesStretchTheLastTapOfTheirOwnSystem) {
  Setze("MIDI", "NotenLang", "1");
  LaufTakt(TaktText("4|0|4", 125, 1, {N(0, 48), N(48, 48), N(0, 48, 2), N(48, 48, 2)}));
  ASSERT_EQ(LangModus, 2);
  SchussTyp::AddSchuss(0, 1);   // upper
  SchussTyp::AddSchuss(20, 2);  // lower, one tick later
  const SchussTyp& oben = SchussListe.front();
  const SchussTyp& unten = SchussListe.back();
  EXPECT_EQ(oben.Typ, 2);
  EXPECT_EQ(unten.System, 1);

  SchussTyp::ChangeSchuss(400.0f, 2);  // the lower key held to tick 20
  EXPECT_EQ(unten.Ende, PosTyp::GetXPos(20) - unten.X);
  EXPECT_EQ(oben.Ende, 0);
  SchussTyp::ChangeSchuss(300.0f, 1);
  EXPECT_EQ(oben.Ende, PosTyp::GetXPos(15) - oben.X);

  // At or after the system's last window nothing grows.
  SchussTyp::ChangeSchuss(1900.0f, 1);
  EXPECT_EQ(oben.Ende, PosTyp::GetXPos(15) - oben.X);
  // Without long-note mode neither.
  LangModus = 0;
  SchussTyp::ChangeSchuss(500.0f, 2);
  EXPECT_EQ(unten.Ende, PosTyp::GetXPos(20) - unten.X);
}

TEST_F(ErwartungTest, ChangeSchussWithoutATapOfThatSystemDoesNothing) {
  LangModus = 2;
  SchussTyp::ChangeSchuss(400.0f, 0);
  EXPECT_TRUE(SchussListe.empty());
}

TEST_F(ErwartungTest, TheRunTotalsAndBothLabels) {
  // The bar's first load booked one bar; one finished bar of 90 % reads 18 %.
  SchussResetForTest();
  TaktAnzahl = 1;
  Prozent = 90;
  SchussTyp::ResetListe();
  EXPECT_EQ(TaktAnzahl, 2);
  EXPECT_EQ(ProzentSumme, 90);
  EXPECT_EQ(GesamtProzent, 18);
  EXPECT_EQ(Mdi::ProzentLinks->Text(), "0%");
  // No tap yet: the overall box shows no figure, though the formula gives one.
  EXPECT_EQ(Mdi::ProzentRechts->Text(), "\u2013");
  EXPECT_FALSE(Mdi::Fortschritt->Visible());

  // The first tap shows the figure, (90 + 30 + 60) div 8; from then on the overall box
  // follows the bar's percentage pass by pass, with what the rating page would say if the
  // run ended then: 90 + 40 over three bars reads (130 + 60) div 8.
  Prozent = 30, RundenErgebnis = 80;
  SchussTyp::AddSchuss(1000, 0);
  EXPECT_EQ(Mdi::ProzentRechts->Text(), "22%");
  SchussTyp::AddSchuss(0, 0);  // a new pass: (120 + 80) div 5
  ASSERT_FLOAT_EQ(Prozent, 40);
  EXPECT_EQ(Mdi::ProzentLinks->Text(), "40%");
  EXPECT_EQ(Mdi::ProzentRechts->Text(), "23%");
  SchussTyp::ResetListe();
  EXPECT_EQ(GesamtProzent, 23);

  // A hundred bars of 90 % take the overall figure past 100.
  ProzentSumme = 8910, TaktAnzahl = 100, Prozent = 90;
  SchussTyp::ResetListe();
  EXPECT_EQ(GesamtProzent, 103);
  EXPECT_EQ(Mdi::ProzentRechts->Text(), "103%");
}

// The codes' colours are the notation's table; here: a hit paints in its code's colour and an
// unknown code keeps the colour.
TEST_F(ErwartungTest, HitColoursComeFromTheColourTable) {
  platform::Canvas c(20, 2);
  SetzeLeinwand(&c);
  SchussTyp::SetFarbe(7);
  c.DrawRect(0, 0, 1, 1);
  EXPECT_EQ(c.Pixel(0, 0), (platform::Rgba{255, 100, 100, 255}));
  SchussTyp::SetFarbe(13);
  c.DrawRect(1, 0, 1, 1);
  EXPECT_EQ(c.Pixel(1, 0), (platform::Rgba{95, 101, 117, 255}));
  for (int unbekannt : {14, -1}) {
    SchussTyp::SetFarbe(unbekannt);
    c.DrawRect(2, 0, 1, 1);
    EXPECT_EQ(c.Pixel(2, 0), (platform::Rgba{95, 101, 117, 255})) << unbekannt;
  }
  SetzeLeinwand(&leinwand_);
}

}  // namespace
