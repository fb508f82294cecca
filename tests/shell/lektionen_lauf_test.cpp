// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson browser opened during a practice run: browsing names other lessons, but the
// run's history entry, its tempo ramp and the file it goes on with stay its own; "OK" ends
// the run with its entry before the chosen lesson starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "practice/lauf_bilanz.h"
#include "practice/lauf_werkzeuge.h"
#include "practice/practice_fixture.h"
#include "practice/tempo_rampe.h"
#include "practice/tipp_eingabe.h"
#include "practice/uebungs_chronik.h"
#include "shell/info_fenster_form.h"
#include "shell/layout_anpassen.h"
#include "shell/lektionen_browser.h"
#include "shell/tmy_app.h"

namespace {

using M = Mdi;
using B = LektionenBrowser;

class LektionenLaufTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    B::Stufe = 0;
    B::Modus = 4;
    B::FormLoad(fabrik_);
    InfoFenster::FormLoad(fabrik_);
    InstalliereTimerTakt();
    ModusHooks.LayoutAnpassen = LayoutAnpassen;
    LayoutAnpassen();
    app_.Create("Tappwerk");
    const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
    // Two lessons of the same bar, each with a ramp of its own.
    for (const auto& [name, rampe] : {std::pair{"Alpha", "5,2,200"}, std::pair{"Beta", "7,3,150"}}) {
      WriteText(BenutzerPfad + name + ".LSN",
                std::string("[General]\r\nName_EN=") + name + "\r\nLevel=1\r\nSteps=2\r\nAblauf=1\r\nRampe=" +
                    rampe + "\r\n[Step 1]\r\nTakt=" + takt + "\r\n[Step 2]\r\nTakt=" + takt + "\r\n");
    }
  }

  void TearDown() override {
    SetzeEreignisHook(nullptr);
    SetzeZeichenHook(nullptr);
    ModusHooks = StartAlsHooks{};
    InfoFenster::Abbauen();
    B::Abbauen();
    PracticeTest::TearDown();
  }

  static void Melde(EreignisArt art, Gadget* quelle, int daten = 0) {
    MeldeEreignis({art, quelle, daten, 0, 0});
  }

  // Lesson Alpha running, with a few taps; then the browser opened from the menu with Beta
  // chosen in it.
  void AlphaLaeuftUndBetaIstGewaehlt() {
    AktModus = 4;
    AktDatei = BenutzerPfad + "Alpha.LSN";
    M::StartAls(2, 0);
    InfoFenster::Geschlossen();
    TickeBis(clock_.ms + 304);
    ASSERT_EQ(AutoStartZeit, 0);
    for (int beat = 0; beat < 4; ++beat) {
      TickeBis(StartZeit + beat * 480);
      TippEingabe('5', 1);
      TippEingabe('5', 0);
    }
    Melde(EreignisArt::kMenueAktion, M::Menu[M::MENU_BROWS], M::MENU_BROWS);
    ASSERT_TRUE(B::Fenster->Visible());
    const auto beta = std::find(B::Dateien.begin(), B::Dateien.end(), "Beta.LSN");
    ASSERT_NE(beta, B::Dateien.end());
    Melde(EreignisArt::kGadgetAuswahl, B::Liste, static_cast<int>(beta - B::Dateien.begin()));
    ASSERT_EQ(AktDatei, BenutzerPfad + "Beta.LSN");  // the browser proposes what it shows
  }

  TMyApp app_;
};

TEST_F(LektionenLaufTest, ARunResumedAfterBrowsingKeepsItsOwnLessonRecord) {
  AlphaLaeuftUndBetaIstGewaehlt();
  Melde(EreignisArt::kFensterZu, B::Fenster);
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(UebungLaeuft, 1);
  EXPECT_EQ(AktDatei, BenutzerPfad + "Alpha.LSN");

  // The next bar looks its ramp up in the run's lesson, not in the one browsed.
  TickeBis(clock_.ms + 304);
  LaufWerkzeug(M::TOOL_NEXT);
  EXPECT_EQ(AktRampe.Schritt, 5);
  EXPECT_EQ(AktRampe.Ziel, 200);

  Melde(EreignisArt::kMenueAktion, M::Menu[M::MENU_CLOSE], M::MENU_CLOSE);
  ASSERT_EQ(AktModus, 0);
  const std::vector<ChronikEintrag> chronik = LiesChronik();
  ASSERT_EQ(chronik.size(), 1u);
  EXPECT_EQ(chronik[0].Datei, "Alpha.LSN");
  EXPECT_EQ(chronik[0].Titel, "Alpha");
}

TEST_F(LektionenLaufTest, OkInTheBrowserEndsTheRunWithItsRecordBeforeTheChosenLessonStarts) {
  AlphaLaeuftUndBetaIstGewaehlt();
  Melde(EreignisArt::kGadgetAktion, B::Button[B::BUT_OK]);

  std::vector<ChronikEintrag> chronik = LiesChronik();
  ASSERT_EQ(chronik.size(), 1u);
  EXPECT_EQ(chronik[0].Datei, "Alpha.LSN");
  EXPECT_EQ(chronik[0].Art, "practice");
  // The chosen lesson waits for its information; its totals start from nothing.
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(LaufDatei(), BenutzerPfad + "Beta.LSN");
  EXPECT_EQ(LektionsName, "Beta");
  EXPECT_EQ(TaktAnzahl, 1);  // the first bar of the new run, booked as it was loaded
  EXPECT_EQ(ProzentSumme, 0);

  InfoFenster::Geschlossen();
  Melde(EreignisArt::kMenueAktion, M::Menu[M::MENU_CLOSE], M::MENU_CLOSE);
  chronik = LiesChronik();
  ASSERT_EQ(chronik.size(), 2u);
  EXPECT_EQ(chronik[1].Datei, "Beta.LSN");
}

}  // namespace
