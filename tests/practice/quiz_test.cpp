// SPDX-License-Identifier: GPL-3.0-or-later
// The four-bar quiz: starting it from a lesson, the rounds and their pictures, answers,
// points and wrong clicks, the clock, the field layout of both window sizes, the files it
// refuses, and its report.
#include <gtest/gtest.h>

#include "practice/bewertung.h"
#include "practice_fixture.h"

namespace {

class QuizTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    lektion_ = SchreibeLektion(
        "Hoeren.LSN", {SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 100, 0, VierViertel())),
                       SchreibeTakt("Takt7351002.tkt", TaktText("4|0|4", 100, 0, {N(0, 48), N(48, 48)})),
                       SchreibeTakt("Takt7351003.tkt", TaktText("4|0|3", 100, 0, {N(0, 24), N(24, 48)})),
                       SchreibeTakt("Takt7351004.tkt", TaktText("4|0|4", 100, 0, {N(0, 96)}))});
  }

  // Starts the quiz the way the lesson browser does; the fields are filled in the order
  // 1, 2, 3, 0, so field 0 holds the played bar. The lesson information is shown first.
  void StartenMitInfo() {
    zufall_.values = {0, 0, 0};
    AktModus = 5;
    AktDatei = lektion_;
    Mdi::StartAls(2, 0);
  }
  // ... and closed by the player, which starts the first round's clock.
  void Starten() {
    StartenMitInfo();
    info_.Schliessen();
  }

  static void KlickeIn(int feld) {
    const QuizFeld f = QuizFeldLage(feld);
    QuizKlick(f.x + 100, f.y + 100);
  }

  std::string lektion_;
};

TEST_F(QuizTest, AStartedQuizShowsFourBarsAndPlaysTheLastOneTaken) {
  StartenMitInfo();
  EXPECT_EQ(AktModus, 5);
  EXPECT_EQ(info_.Name, "Lektion");  // the lesson's information first
  EXPECT_EQ(UebungLaeuft, 0);        // taps are not rated
  EXPECT_EQ(ErwartungenAn, 0);
  EXPECT_TRUE(ErwartungsListe.empty());
  EXPECT_EQ(RichtigesFeld, 0);
  EXPECT_EQ(AktTaktDatei, "Takt7351004.tkt");
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(QuizFarben[i], 8) << i;
    EXPECT_FALSE(QuizBilder[i].Empty()) << i;
  }
  // Field 1 shows the first bar, field 3 the three-four bar: a shorter picture.
  EXPECT_LT(QuizBilder[3].Width(), QuizBilder[1].Width());
  EXPECT_FLOAT_EQ(Massstab, 10);  // the scale comes back
  for (int i = 0; i < 4; ++i) {
    // Each bar lies within its field and is drawn on its five staff lines:
    // rows dark across most of the picture.
    const QuizFeld f = QuizFeldLage(i);
    const platform::Image& bild = QuizBilder[i];
    EXPECT_LE(bild.Width(), f.w) << i;
    EXPECT_LE(bild.Height(), f.h) << i;
    platform::Canvas c(bild.Width(), bild.Height());
    c.Clear(255, 255, 255);
    c.SetBlend(platform::Blend::kAlpha);
    c.SetColor(255, 255, 255);
    c.DrawImage(bild, 0, 0);
    int linien = 0;
    for (int y = 0; y < c.Height(); ++y) {
      int dunkel = 0;
      for (int x = 0; x < c.Width(); ++x) dunkel += c.Pixel(x, y).g < 100;
      linien += dunkel > c.Width() * 3 / 4;
    }
    EXPECT_GE(linien, 5) << i;
  }
  EXPECT_EQ(Wiedergabe, 1);
  EXPECT_EQ(MelodieAn, 1);
  EXPECT_FALSE(SoundListe.empty());
  EXPECT_EQ(QuizStartZeit, clock_.ms);
  EXPECT_TRUE(Mdi::Fortschritt->Visible());
  EXPECT_EQ(QuizWerkzeuge(), (std::vector<int>{Mdi::TOOL_EXIT, Mdi::TOOL_METRO, Mdi::TOOL_DRUM}));
  EXPECT_TRUE(Mdi::Werkzeug[Mdi::TOOL_METRO]->Pressed());
  EXPECT_EQ(QuizZeile(), "Which bar did you hear?");
  EXPECT_EQ(Mdi::ProzentRechts->Text(), "\u2013");  // no figure before the first answer
}

// Reading the lesson information costs no time of the first round, and no click counts
// meanwhile; closing it starts the round afresh, bar and clock.
TEST_F(QuizTest, TheFirstRoundWaitsForTheLessonInformation) {
  StartenMitInfo();
  const int64_t start = QuizStartZeit;
  clock_.ms += 30000;
  TimerTakt();
  EXPECT_EQ(QuizStartZeit, start);
  EXPECT_FALSE(QuizEntschieden);
  EXPECT_EQ(QuizFarben[0], 8);
  KlickeIn(1);
  EXPECT_EQ(QuizFarben[1], 8);
  info_.Schliessen();
  EXPECT_EQ(QuizStartZeit, clock_.ms);
  EXPECT_EQ(QuizDauer, kQuizRundeMs);
  EXPECT_EQ(StartZeit, clock_.ms);  // the bar plays from its beginning
  clock_.ms += 5000;
  TimerTakt();
  EXPECT_EQ(HeadlessFabrik::Info(Mdi::Fortschritt)->Progress(), 75);
}

TEST_F(QuizTest, AQuickRightAnswerEarnsMoreAndTheNextRoundFollowsASecondLater) {
  Starten();
  clock_.ms += 2000;
  KlickeIn(0);
  EXPECT_EQ(QuizFarben[0], 9);
  EXPECT_EQ(RundenPunkte, 81);  // r = 900
  EXPECT_EQ(ProzentSumme, 81);
  EXPECT_EQ(TaktAnzahl, 1);
  EXPECT_EQ(GesamtProzent, 28);  // (81 + 10) div 11 + 20
  EXPECT_EQ(Mdi::ProzentLinks->Text(), "101%");
  EXPECT_EQ(Mdi::ProzentRechts->Text(), "28%");
  EXPECT_EQ(QuizDauer, 3000);
  EXPECT_FALSE(Mdi::Fortschritt->Visible());
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_EQ(QuizGespielt, 1);
  EXPECT_EQ(QuizZeile(), "Right!");

  // The round is decided: further clicks, on the solved field or another, change nothing.
  KlickeIn(0);
  KlickeIn(2);
  EXPECT_EQ(QuizFarben[0], 9);
  EXPECT_EQ(QuizFarben[2], 8);
  EXPECT_EQ(QuizDauer, 3000);
  EXPECT_EQ(TaktAnzahl, 1);
  EXPECT_EQ(QuizGespielt, 1);

  // One second after the answer the tick starts the next round.
  const int64_t start = QuizStartZeit;
  clock_.ms += 1001;
  TimerTakt();
  EXPECT_EQ(QuizStartZeit, clock_.ms);
  EXPECT_GT(QuizStartZeit, start);
  EXPECT_EQ(QuizFarben[0], 8);
  EXPECT_EQ(QuizDauer, kQuizRundeMs);
}

// A wrong pick decides the round: the field picked turns red and the field of the bar that
// was played green, which keeps sounding while it is shown; no second try, no points.
TEST_F(QuizTest, AWrongPickEndsTheRoundAndShowsTheBarThatWasPlayed) {
  Starten();
  // A click in the gap between two fields, in the margin or on the line above does nothing.
  const QuizFeld f0 = QuizFeldLage(0), f1 = QuizFeldLage(1), f2 = QuizFeldLage(2);
  for (const auto& [x, y] :
       {std::pair{f1.x - 5, f1.y + 50}, std::pair{2, f0.y + 50}, std::pair{f0.x + 50, f2.y - 5},
        std::pair{f1.x + f1.w + 5, f1.y + 50}, std::pair{f0.x + 50, f0.y - 10}}) {
    QuizKlick(x, y);
  }
  EXPECT_FALSE(QuizEntschieden);
  EXPECT_EQ(QuizGespielt, 0);

  clock_.ms += 3000;
  KlickeIn(1);
  EXPECT_EQ(QuizFarben[1], 7);
  EXPECT_EQ(QuizFarben[0], 9);  // the bar played
  EXPECT_EQ(QuizFarben[2], 8);
  EXPECT_TRUE(QuizEntschieden);
  EXPECT_EQ(QuizGespielt, 1);
  EXPECT_EQ(TaktAnzahl, 0);
  EXPECT_EQ(ProzentSumme, 0);
  EXPECT_EQ(QuizDauer, 3000 + kQuizZeigeMs);
  EXPECT_FALSE(Mdi::Fortschritt->Visible());
  EXPECT_FALSE(SoundListe.empty());
  EXPECT_EQ(QuizZeile(), "Not this one: the bar you heard is marked green.");
  EXPECT_EQ(Mdi::ProzentRechts->Text(), "20%");  // (0 + 0) div 10 + 20

  KlickeIn(0);  // too late to count
  KlickeIn(2);
  EXPECT_EQ(TaktAnzahl, 0);
  EXPECT_EQ(QuizFarben[2], 8);
  EXPECT_EQ(QuizGespielt, 1);

  const int64_t start = QuizStartZeit;
  clock_.ms += kQuizZeigeMs;
  TimerTakt();
  EXPECT_EQ(QuizStartZeit, start);
  clock_.ms += 1;
  TimerTakt();
  EXPECT_EQ(QuizStartZeit, clock_.ms);
  EXPECT_FALSE(QuizEntschieden);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(QuizFarben[i], 8) << i;
  EXPECT_EQ(QuizZeile(), "Which bar did you hear?");
}

// When the time runs out unanswered, the bar played is shown before the next round.
TEST_F(QuizTest, TheClockShowsTheTimeLeftAndEndsTheRound) {
  Starten();
  clock_.ms += 5000;
  TimerTakt();
  EXPECT_EQ(HeadlessFabrik::Info(Mdi::Fortschritt)->Progress(), 75);
  const int64_t start = QuizStartZeit;
  clock_.ms = start + 20000;
  TimerTakt();
  EXPECT_FALSE(QuizEntschieden);  // not yet over
  clock_.ms = start + 20001;
  TimerTakt();
  EXPECT_TRUE(QuizEntschieden);
  EXPECT_EQ(QuizFarben[0], 9);
  EXPECT_EQ(QuizGespielt, 1);
  EXPECT_EQ(TaktAnzahl, 0);
  EXPECT_EQ(QuizZeile(), "Time is up: the bar you heard is marked green.");
  KlickeIn(0);  // no points once the time is up
  EXPECT_EQ(TaktAnzahl, 0);
  clock_.ms = start + 20001 + kQuizZeigeMs + 1;
  TimerTakt();
  EXPECT_EQ(QuizStartZeit, clock_.ms);
  EXPECT_EQ(QuizFarben[0], 8);
}

// The four fields share the canvas the window shows (its client area less the side margins
// and the play panel), so none is cut off, also at the smallest window; clicks count only
// strictly inside a field.
TEST_F(QuizTest, TheFieldsFitTheCanvasAtEveryWindowSize) {
  PanelHoehe = 60;
  for (const auto& [breite, hoehe] :
       std::vector<std::pair<int, int>>{{1020, 440}, {1020, 544}, {1280, 700}}) {
    SCOPED_TRACE(std::to_string(breite) + " x " + std::to_string(hoehe));
    HeadlessFabrik::Info(Mdi::Fenster)->Ort.w = breite;
    HeadlessFabrik::Info(Mdi::Fenster)->Ort.h = hoehe;
    const int b = breite - 40, h = hoehe - PanelHoehe;
    for (int i = 0; i < 4; ++i) {
      const QuizFeld q = QuizFeldLage(i);
      EXPECT_GT(q.x, 0);
      EXPECT_GT(q.y, 0);
      EXPECT_LT(q.x + q.w, b) << i;
      EXPECT_LT(q.y + q.h, h) << i;
      EXPECT_GT(q.w, b / 2 - 30) << i;  // the fields take the room there is
      EXPECT_GT(q.h, h / 2 - 30) << i;
      EXPECT_EQ(QuizFeldBei(q.x + 1, q.y + 1), i);
      EXPECT_EQ(QuizFeldBei(q.x + q.w - 1, q.y + q.h - 1), i);
      EXPECT_EQ(QuizFeldBei(q.x, q.y + 10), 4);
      EXPECT_EQ(QuizFeldBei(q.x + q.w, q.y + 10), 4);
    }
    // Larger windows draw the bars larger.
    EXPECT_GE(QuizMassstab(1), QuizMassstab(2));
  }
  EXPECT_GT(QuizMassstab(1), 4);
}

TEST_F(QuizTest, TheFieldsAreDrawnInTheirColoursWithTheirBars) {
  Starten();
  QuizFarben[2] = 9;
  QuizFarben[3] = 7;
  MaleQuiz();
  const QuizFeld f2 = QuizFeldLage(2), f3 = QuizFeldLage(3);
  EXPECT_EQ(leinwand_.Pixel(f2.x + 8, f2.y + 8), (platform::Rgba{100, 255, 100, 255}));
  EXPECT_EQ(leinwand_.Pixel(f3.x + 8, f3.y + 8), (platform::Rgba{255, 100, 100, 255}));
  EXPECT_EQ(leinwand_.Pixel(f2.x, f2.y + 50), (platform::Rgba{255, 255, 255, 255}));     // light edge
  EXPECT_EQ(leinwand_.Pixel(f2.x + 2, f2.y + 2), (platform::Rgba{212, 208, 200, 255}));  // face
  // The line above the fields says what to do: dark text on the grey ground.
  int schrift = 0;
  for (int y = 0; y < QuizFeldLage(0).y; ++y) {
    for (int x = 0; x < leinwand_.Width(); ++x) schrift += leinwand_.Pixel(x, y).g < 100;
  }
  EXPECT_GT(schrift, 30);
  // The notes of the bar lie on the field's colour: dark pixels inside, the colour around.
  int dunkel = 0;
  for (int y = f2.y + 4; y < f2.y + f2.h - 6; ++y) {
    for (int x = f2.x + 5; x < f2.x + f2.w - 5; ++x) dunkel += leinwand_.Pixel(x, y).g < 60;
  }
  EXPECT_GT(dunkel, 100);
}

TEST_F(QuizTest, TheAutomaticLessonsAndFilesThatAreNoLessonAreRefused) {
  for (const char* name : {"New.LSNA", "Last5.LSNA"}) {
    WriteText(BenutzerPfad + name, "[General]\r\nSteps=0\r\n");
    AktModus = 5;
    AktDatei = BenutzerPfad + name;
    Mdi::StartAls(2, 0);
    EXPECT_EQ(AktModus, 0) << name;
    EXPECT_EQ(info_.Anzahl, 0) << name;  // neither lesson information nor a report
  }
  // Another automatic lesson, or a bar: back to idle with a message, never a quiz.
  for (const char* name : {"Search.LSNA", "Takte/Takt7351001.tkt"}) {
    WriteText(BenutzerPfad + "Search.LSNA", "[General]\r\nSteps=0\r\n");
    SetzeStatusText("");
    AktModus = 5;
    AktDatei = BenutzerPfad + name;
    Mdi::StartAls(2, 0);
    EXPECT_EQ(AktModus, 0) << name;
    EXPECT_EQ(UebungLaeuft, 0) << name;
    EXPECT_EQ(StatusText(), Lokalisiere("{{Hear rhythms}}: {{Load exercise}} (*.LSN)")) << name;
    EXPECT_FALSE(Mdi::Panel[Mdi::PAN_SPIEL]->Visible()) << name;
  }
}

// Fewer than four bars cannot fill four different fields: the quiz does not start.
TEST_F(QuizTest, ALessonWithFewerThanFourStepsIsRefused) {
  const std::string a = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 100, 0, VierViertel()));
  const std::string b = SchreibeTakt("Takt7351002.tkt", TaktText("4|0|4", 100, 0, {N(0, 96)}));
  const std::string c = SchreibeTakt("Takt7351003.tkt", TaktText("4|0|4", 100, 0, {N(0, 48), N(48, 48)}));
  const std::vector<std::vector<std::string>> lektionen = {{}, {a}, {a, b, c}};
  for (const auto& takte : lektionen) {
    SCOPED_TRACE(takte.size());
    SetzeStatusText("");
    AktModus = 5;
    AktDatei = SchreibeLektion("Kurz.LSN", takte);
    Mdi::StartAls(2, 0);
    EXPECT_EQ(AktModus, 0);
    EXPECT_EQ(info_.Anzahl, 0);  // no lesson information, no report
    EXPECT_TRUE(SoundListe.empty());
    EXPECT_EQ(StatusText(), "Hear rhythms: The quiz needs a lesson with at least four bars");
  }
}

// The quiz ends on a page of its own: its answers, its overall figure and grade, nothing
// of a practice run's bars or timing.
TEST_F(QuizTest, TheReportOfAQuizShowsItsOwnTotals) {
  Starten();
  clock_.ms += 2000;
  KlickeIn(0);  // right: 81 points
  clock_.ms += 1001;
  TimerTakt();  // the next round
  ASSERT_FALSE(QuizEntschieden);
  KlickeIn(RichtigesFeld == 0 ? 1 : 0);  // wrong
  Mdi::StartAls(4, 1);
  EXPECT_EQ(info_.Art, 2);
  const std::string seite = ReadText(ApiClass::AppPfad() + "Bewertung.html");
  EXPECT_NE(seite.find("Quiz result:"), std::string::npos);
  EXPECT_NE(seite.find("Lesson: Hoeren<"), std::string::npos);
  EXPECT_NE(seite.find("Answers: 1 of 2 right<"), std::string::npos);
  EXPECT_NE(seite.find("Overall result: 28%"), std::string::npos);
  EXPECT_NE(seite.find("Rating: Poor"), std::string::npos);
  EXPECT_EQ(seite.find("Bars worked through"), std::string::npos);
  EXPECT_EQ(seite.find("Timing"), std::string::npos);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(TaktAnzahl, 0);
  EXPECT_EQ(ProzentSumme, 0);

  // The German and Czech pages say it in their words.
  Sprachen[1].Texte["[*] of [*] right"] = "[*] von [*] richtig";
  Sprachen[2].Texte["[*] of [*] right"] = "[*] z [*] správně";
  AktModus = 5, TaktAnzahl = 3, QuizGespielt = 4;
  for (const auto& [sprache, zeile] :
       {std::pair{1, "Antworten: 3 von 4 richtig<"}, std::pair{2, "Odpovědi: 3 z 4 správně<"}}) {
    AktSprache = sprache;
    ASSERT_EQ(BewertungErstellen(), 1);
    EXPECT_NE(ReadText(ApiClass::AppPfad() + "Bewertung.html").find(zeile), std::string::npos) << sprache;
  }
  AktSprache = 0, AktModus = 0, TaktAnzahl = 0;
}

}  // namespace
