// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a practice run on the headless main window: play never restarts a run
// that goes, a stop says how to go on and leaves the settings, the help and the files within
// reach, a resize says why the music stopped, the File menu's browser is for practice, and
// every way of quitting or leaving a run keeps it in the practice history.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dispatch_fixture.h"
#include "practice/einzaehlen.h"
#include "practice/uebungs_chronik.h"
#include "shell/parameter.h"

namespace {

const char kGestoppt[] =
    "Stopped. Start (Space) plays on. The door icon (File > Close) ends the run and shows its rating.";

class RunControlsTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    if (HasFatalFailure()) return;
    Parameter::FormLoad(fabrik_);
    takt_ = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  }

  void TearDown() override {
    Parameter::Abbauen();
    DispatchTest::TearDown();
  }

  static bool An(int item) { return M::Werkzeug[item]->Enabled(); }

  // Taps on the four beats of the first pass and on the first beat of the second.
  void SpieleEinenTakt() {
    const int64_t start = StartZeit;
    for (int beat = 0; beat <= 4; ++beat) {
      TickeBis(start + beat * 480);
      Taste('5');
    }
  }

  std::string takt_;
};

TEST_F(RunControlsTest, PlayNeverRestartsARunThatGoesAndTheToolbarShowsWhetherItGoes) {
  Setze("Allgemein", "Einzaehlen", "1");
  dialog_.antworten.push_back(SchreibeLektion("Erste.LSN", {takt_}));
  Menue(M::MENU_OPEN);
  ASSERT_TRUE(InfoFenster::Fenster->Visible());
  // The run waits for its information to be read: it goes, so stop is offered and play not.
  EXPECT_FALSE(An(M::TOOL_PLAY));
  EXPECT_TRUE(An(M::TOOL_STOP));
  Melde(EreignisArt::kFensterZu, InfoFenster::Fenster);
  const int64_t start = AutoStartZeit;
  ASSERT_GT(start, 0);
  EXPECT_FALSE(An(M::TOOL_PLAY));

  // Play arriving anyway (a click on the icon as it greys) changes nothing: not before the
  // start, and not during the count-in.
  Werkzeug(M::TOOL_PLAY);
  EXPECT_EQ(AutoStartZeit, start);
  EXPECT_TRUE(SoundListe.empty());
  TickeBis(start + 4);
  ASSERT_EQ(AutoStartZeit, 0);
  ASSERT_GT(EinzaehlSchlaege(clock_.ms), 0);
  const int64_t zeitbasis = StartZeit;
  Werkzeug(M::TOOL_PLAY);
  EXPECT_EQ(StartZeit, zeitbasis);
  EXPECT_GT(EinzaehlSchlaege(clock_.ms), 0);
  EXPECT_FALSE(An(M::TOOL_PLAY));
  EXPECT_TRUE(An(M::TOOL_STOP));

  // Stopped, play is offered and stop not; play goes on with a count-in of its own.
  Werkzeug(M::TOOL_STOP);
  EXPECT_TRUE(An(M::TOOL_PLAY));
  EXPECT_FALSE(An(M::TOOL_STOP));
  EXPECT_EQ(EinzaehlSchlaege(clock_.ms), 0);
  Werkzeug(M::TOOL_PLAY);
  EXPECT_EQ(Wiedergabe, 1);
  EXPECT_GT(EinzaehlSchlaege(clock_.ms), 0);
  EXPECT_FALSE(An(M::TOOL_PLAY));
  EXPECT_TRUE(An(M::TOOL_STOP));
}

TEST_F(RunControlsTest, AStopSaysHowToGoOnAndLeavesTheSettingsHelpAndFilesWithinReach) {
  OeffneUndStarte(TaktePfad + takt_);
  for (int id : {M::MENU_OPTI, M::MENU_OPEN}) EXPECT_FALSE(M::Menu[id]->Enabled()) << id;
  EXPECT_FALSE(An(M::TOOL_PARA));
  TickeBis(StartZeit + 480);
  Taste('5');
  Werkzeug(M::TOOL_STOP);
  EXPECT_EQ(StatusText(), kGestoppt);
  for (int id : {M::MENU_OPTI, M::MENU_PARA, M::MENU_HELP, M::MENU_OPEN, M::MENU_CLOSE, M::MENU_EXIT}) {
    EXPECT_TRUE(M::Menu[id]->Enabled()) << id;
  }
  EXPECT_TRUE(An(M::TOOL_PARA));

  // The settings and the help open over the lesson; closed, they leave the run as it was:
  // still, with its bar and its taps, and nothing starts by itself.
  const size_t marker = SchussListe.size();
  ASSERT_GT(marker, 0u);
  Menue(M::MENU_PARA);
  EXPECT_TRUE(ParameterFenster->Visible());
  EXPECT_FALSE(M::Fenster->Enabled());
  Melde(EreignisArt::kFensterZu, ParameterFenster);
  EXPECT_TRUE(M::Fenster->Enabled());
  Menue(M::MENU_HELP);
  ASSERT_TRUE(InfoFenster::Fenster->Visible());
  Melde(EreignisArt::kFensterZu, InfoFenster::Fenster);
  TickeBis(clock_.ms + 1000);
  EXPECT_EQ(AutoStartZeit, 0);
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_EQ(SchussListe.size(), marker);
  EXPECT_EQ(ErwartungsListe.size(), 4u);
  EXPECT_EQ(AktModus, 4);

  // Playing on closes that way again and clears the hint.
  Werkzeug(M::TOOL_PLAY);
  EXPECT_FALSE(M::Menu[M::MENU_OPTI]->Enabled());
  EXPECT_FALSE(An(M::TOOL_PARA));
  EXPECT_EQ(StatusText(), "");
  // The door the hint names shows the rating.
  Werkzeug(M::TOOL_EXIT);
  EXPECT_EQ(Seite(InfoFenster::Html), ApiClass::AppPfad() + "Bewertung.html");
}

TEST_F(RunControlsTest, AResizeDuringARunSaysWhyTheMusicStoppedAndHowToGoOn) {
  OeffneUndStarte(TaktePfad + takt_);
  Melde(EreignisArt::kFensterGroesse, M::Fenster);
  EXPECT_EQ(StatusText(), "The window changed its size, so the music stopped. Start (Space) plays on.");
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_TRUE(An(M::TOOL_PLAY));
  EXPECT_FALSE(An(M::TOOL_STOP));
  EXPECT_TRUE(M::Menu[M::MENU_OPTI]->Enabled());
  // Once still, a resize has nothing to say.
  SetzeStatusText("");
  Melde(EreignisArt::kFensterGroesse, M::Fenster);
  EXPECT_EQ(StatusText(), "");
  Werkzeug(M::TOOL_PLAY);
  EXPECT_EQ(Wiedergabe, 1);
  EXPECT_FALSE(SoundListe.empty());
}

TEST_F(RunControlsTest, TheFileMenusBrowserOpensLessonsForPracticeAfterTheQuiz) {
  SchreibeLektion("Erste.LSN", {takt_});
  Werkzeug(M::TOOL_VIER);
  ASSERT_EQ(LektionenBrowser::Modus, 5);
  Melde(EreignisArt::kFensterZu, LektionenBrowser::Fenster);
  Menue(M::MENU_BROWS);
  ASSERT_TRUE(LektionenBrowser::Fenster->Visible());
  Melde(EreignisArt::kGadgetAktion, LektionenBrowser::Button[LektionenBrowser::BUT_OK]);
  EXPECT_EQ(AktModus, 4);
  EXPECT_TRUE(InfoFenster::Fenster->Visible());  // the lesson's information, not a quiz
}

TEST_F(RunControlsTest, EveryWayOfQuittingKeepsTheRunWithItsTapsInTheHistory) {
  struct Weg {
    const char* name;
    std::function<void()> beenden;
  };
  const std::vector<Weg> wege = {
      {"File > Exit", [] { Menue(M::MENU_EXIT); }},
      {"File > Exit after a stop",
       [] {
         Werkzeug(M::TOOL_STOP);
         Menue(M::MENU_EXIT);
       }},
      {"the close box", [] { Melde(EreignisArt::kFensterZu, M::Fenster); }},
      {"a signal", [] { Melde(EreignisArt::kProgrammEnde, nullptr); }},
  };
  size_t eintraege = 0;
  for (const Weg& w : wege) {
    SCOPED_TRACE(w.name);
    SetzeProgrammEndeHook([this] { ++enden_; });  // a program started afresh
    OeffneUndStarte(TaktePfad + takt_);
    SpieleEinenTakt();
    const int gebucht = TaktAnzahl;
    const int enden = enden_;
    w.beenden();
    EXPECT_EQ(enden_, enden + 1);
    const std::vector<ChronikEintrag> chronik = LiesChronik();
    ASSERT_EQ(chronik.size(), ++eintraege);
    EXPECT_EQ(chronik.back().Datei, takt_);
    EXPECT_EQ(chronik.back().Art, "practice");
    EXPECT_EQ(chronik.back().Tipps, 5);
    EXPECT_EQ(chronik.back().Takte, gebucht + 1);  // the bar still open is booked, as closing books it
  }
}

TEST_F(RunControlsTest, AnotherFileOpenedAfterAStopBooksTheStoppedRunFirst) {
  OeffneUndStarte(TaktePfad + takt_);
  SpieleEinenTakt();
  Werkzeug(M::TOOL_STOP);
  const std::string zweiter =
      SchreibeTakt("Takt7351002.tkt", TaktText("4|0|4", 125, 0, {N(0, 48), N(48, 48)}));
  OeffneUndStarte(TaktePfad + zweiter);
  const std::vector<ChronikEintrag> chronik = LiesChronik();
  ASSERT_EQ(chronik.size(), 1u);
  EXPECT_EQ(chronik[0].Datei, takt_);
  EXPECT_EQ(chronik[0].Tipps, 5);
  EXPECT_EQ(AktDatei, TaktePfad + zweiter);
  EXPECT_EQ(UebungLaeuft, 1);
}

}  // namespace
