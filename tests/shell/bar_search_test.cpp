// SPDX-License-Identifier: GPL-3.0-or-later
// The bar search screen on the headless main window: thumbnails made in the background,
// the criterion pictures, dragging found bars into the lesson strip, moving and removing
// steps, the step controls, scrolling, painting, and saving, loading and practising.
#include <gtest/gtest.h>

#include "bars/muster_bilder.h"
#include "bars/such_kriterien.h"
#include "bars/such_takte.h"
#include "notation/muster_bild.h"
#include "notation/takt_rahmen.h"
#include "practice/practice_fixture.h"
#include "shell/layout_anpassen.h"
#include "shell/such_leisten.h"
#include "shell/such_panel.h"
#include "shell/takt_ziehen.h"
#include "shell/tmy_app.h"

namespace {

using M = Mdi;

class BarSearchTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    for (int& k : Suchkriterien) k = 0;
    MusterBilderLeeren();
    MusterLadenResetForTest();
    BenutzerMusterPhase = 0;
    TaktZiehenZuruecksetzen();
    InstalliereTimerTakt();
    ModusHooks.LayoutAnpassen = LayoutAnpassen;
    InstalliereBarSuche();
    LayoutAnpassen();
    app_.Create("Tappwerk");
  }

  void TearDown() override {
    SetzeEreignisHook(nullptr);
    SetzeVorEreignisHook(nullptr);
    SetzeZeichenHook(nullptr);
    WeitereReglerHook = nullptr;
    MusterBilderLeeren();
    for (int& k : Suchkriterien) k = 0;
    PracticeTest::TearDown();
  }

  // Thumbnails of the given library bars, as the background loading makes them.
  static void Daumen(std::initializer_list<int> takte) {
    for (int n : takte) {
      MusterBilder[n] = MusterBildErstellen(TaktePfad + "Takt0000" + std::to_string(n) + ".tkt");
      ASSERT_FALSE(MusterBilder[n].Empty()) << n;
    }
  }

  static void Menue(int id) { MeldeEreignis({EreignisArt::kMenueAktion, M::Menu[id], id, 0, 0}); }
  static void Werkzeug(int item) { MeldeEreignis({EreignisArt::kGadgetAktion, M::ToolBar, item, 0, 0}); }
  static void Maus(EreignisArt art, int x, int y) { MeldeEreignis({art, M::Leinwand, 1, x, y}); }
  static void Ziehe(int x1, int y1, int x2, int y2) {
    Maus(EreignisArt::kMausAb, x1, y1);
    Maus(EreignisArt::kMausBewegt, (x1 + x2) / 2, (y1 + y2) / 2);
    Maus(EreignisArt::kMausBewegt, x2, y2);
    Maus(EreignisArt::kMausAuf, x2, y2);
  }
  static void Waehle(int combo, int item) {
    M::Combo[combo]->SetSelection(item);
    MeldeEreignis({EreignisArt::kGadgetAktion, M::Combo[combo], item, 0, 0});
  }
  static void Druecke(Gadget* g) { MeldeEreignis({EreignisArt::kGadgetAktion, g, 0, 0, 0}); }

  // The middle of the k-th result picture and of the i-th step's picture.
  static int ErgebnisY(int k) { return ErgebnisPlaetze().at(k).y + 10; }
  static int StepY(int i) { return LektionsPlaetze().at(i).y + 10; }
  static int LektionX() { return LektionsBildX() + 50; }
  static constexpr int kErgebnisX = 100;

  // Drops the k-th result at the end of the lesson.
  static void Ablegen(int k) { Ziehe(kErgebnisX, ErgebnisY(k), LektionX(), SuchHoehe() - 2); }

  static std::vector<std::string> Takte() {
    std::vector<std::string> t;
    for (const LektionTyp& s : LektionsListe) t.push_back(s.Datei);
    return t;
  }

  void Suche() {
    Menue(M::MENU_LESSON);
    ASSERT_EQ(AktModus, 11);
  }

  TMyApp app_;
};

TEST_F(BarSearchTest, ThumbnailsAreMadeOnePerTickWhileIdleOrInTheSearch) {
  WriteText(TaktePfad + "Takt73515.tkt", TaktText("4|0|4", 90, 1, {N(0, 96), N(0, 96, 2)}));
  WriteText(TaktePfad + "Takt7351400.tkt", TaktText("4|0|4", 90, 0, VierViertel()));
  AktModus = 4;  // a run is not disturbed
  TickeBis(clock_.ms + 100);
  EXPECT_EQ(MusterLadenStand(), 0);

  AktModus = 0;
  TickeBis(clock_.ms + 4 * 599);
  EXPECT_FALSE(M::Menu[M::MENU_LESSON]->Enabled());
  EXPECT_EQ(StatusText(), "Loading pattern Takt0000598.tkt...");
  TickeBis(clock_.ms + 4);
  EXPECT_EQ(MusterLadenStand(), 600);
  EXPECT_TRUE(M::Menu[M::MENU_LESSON]->Enabled());
  EXPECT_EQ(StatusText(), "All patterns loaded!");
  for (int n : {1, 250, 500}) {
    ASSERT_FALSE(MusterBilder[n].Empty()) << n;
    EXPECT_LE(MusterBilder[n].Width(), 340);
  }
  EXPECT_EQ(MusterBilder[1].Height(), 72);      // one system at scale 4
  EXPECT_TRUE(MusterBilder[501].Empty());       // the library ends at 500
  EXPECT_EQ(MusterBilder[1].Pixel(0, 0).a, 0);  // transparent around the notes
  EXPECT_EQ(BildBreite, 950);
  EXPECT_EQ(NamenAnzeigen, 0);

  // Then the user's bars 0..399, one per tick without a gate.
  TickeBis(clock_.ms + 4 * 400);
  EXPECT_EQ(BenutzerMusterPhase, 0);
  EXPECT_EQ(StatusText(), "Additional patterns added!");
  ASSERT_FALSE(MusterBilder[605].Empty());
  EXPECT_EQ(MusterBilder[605].Height(), 152);  // two systems

  // A bar save dialog makes them again, so a new bar gets its picture.
  DateiAuswahl(TaktePfad, 2, 1);
  EXPECT_EQ(BenutzerMusterPhase, 1);
  WriteText(TaktePfad + "Takt73517.tkt", TaktText("4|0|4", 90, 0, VierViertel()));
  TickeBis(clock_.ms + 4 * 401);
  EXPECT_FALSE(MusterBilder[607].Empty());
  EXPECT_EQ(BenutzerMusterPhase, 0);
}

TEST_F(BarSearchTest, ANewRequestForUserThumbnailsIsNotLostAtTheEndOfARound) {
  AktModus = 0;
  BenutzerMusterPhase = 1;
  TickeBis(clock_.ms + 4 * 399);  // bars 0..398: one tick before the round ends
  ASSERT_EQ(BenutzerMusterPhase, 2);
  WriteText(TaktePfad + "Takt73512.tkt", TaktText("4|0|4", 90, 0, VierViertel()));
  BenutzerMusterPhase = 1;
  TickeBis(clock_.ms + 4 * 3);
  EXPECT_EQ(BenutzerMusterPhase, 2);
  EXPECT_FALSE(MusterBilder[602].Empty());
}

TEST_F(BarSearchTest, DraggingFoundBarsBuildsTheLessonAndDraggingAStepOutRemovesIt) {
  Daumen({1, 2, 3, 4, 5, 6});
  Suche();
  ASSERT_EQ(ErgebnisPlaetze().size(), 6u);  // only results with a thumbnail are shown
  EXPECT_TRUE(LektionsListe.empty());

  for (int k = 0; k < 4; ++k) Ablegen(k);
  EXPECT_EQ(Takte(),
            (std::vector<std::string>{"Takt00001.tkt", "Takt00002.tkt", "Takt00003.tkt", "Takt00004.tkt"}));
  EXPECT_FALSE(M::Werkzeug[M::TOOL_SAVE]->Enabled());
  EXPECT_EQ(LektionsListe[3].Nr, 4);
  EXPECT_EQ(LektionsListe[3].Tempo1, 80);
  EXPECT_EQ(LektionsListe[3].Tempo2, 80);
  EXPECT_EQ(LektionsListe[3].Drum, "");

  // Between the first and the second step: before the lower one, with the next number.
  Ziehe(kErgebnisX, ErgebnisY(5), LektionX(), StepY(1) - 7);
  EXPECT_EQ(Takte(), (std::vector<std::string>{"Takt00001.tkt", "Takt00006.tkt", "Takt00002.tkt",
                                               "Takt00003.tkt", "Takt00004.tkt"}));
  EXPECT_EQ(LektionsListe[1].Nr, 5);
  EXPECT_TRUE(M::Werkzeug[M::TOOL_SAVE]->Enabled());
  EXPECT_TRUE(M::Menu[M::MENU_SAVE]->Enabled());

  // Let go outside the lesson strip: nothing added.
  Ziehe(kErgebnisX, ErgebnisY(4), 450, 50);
  EXPECT_EQ(LektionsListe.size(), 5u);

  // A step dragged out to the left is removed; four steps cannot be saved.
  Ziehe(LektionX(), StepY(2), kErgebnisX, 50);
  EXPECT_EQ(Takte(),
            (std::vector<std::string>{"Takt00001.tkt", "Takt00006.tkt", "Takt00003.tkt", "Takt00004.tkt"}));
  EXPECT_EQ(AuswahlStep, -1);
  EXPECT_FALSE(M::Werkzeug[M::TOOL_SAVE]->Enabled());
  EXPECT_FALSE(M::Menu[M::MENU_SAVE]->Enabled());
  EXPECT_EQ(ZiehModus, 0);
}

TEST_F(BarSearchTest, StepsMoveWithinTheLessonStrip) {
  Daumen({1, 2, 3});
  Suche();
  for (int k = 0; k < 3; ++k) Ablegen(k);
  Ziehe(LektionX(), StepY(0), LektionX(), StepY(2) + 70);  // below the last picture
  EXPECT_EQ(Takte(), (std::vector<std::string>{"Takt00002.tkt", "Takt00003.tkt", "Takt00001.tkt"}));
  EXPECT_EQ(AuswahlStep, 2);  // still chosen where it went
  Ziehe(LektionX(), StepY(2), LektionX(), StepY(0));
  EXPECT_EQ(Takte(), (std::vector<std::string>{"Takt00001.tkt", "Takt00002.tkt", "Takt00003.tkt"}));
  EXPECT_EQ(AuswahlStep, 0);
}

// A press beside the pictures drags nothing: the bar dragged before is not dropped again,
// and the step chosen before is not removed.
TEST_F(BarSearchTest, APressBesideThePicturesDragsNothing) {
  Daumen({1, 2});
  Suche();
  Ablegen(0);
  Ablegen(1);
  const int unterAllen = ErgebnisPlaetze().back().y + 200;
  Ziehe(kErgebnisX, unterAllen, LektionX(), SuchHoehe() - 2);
  EXPECT_EQ(LektionsListe.size(), 2u);

  Ziehe(LektionX(), StepY(1), LektionX(), StepY(1));  // choose the second step
  ASSERT_EQ(AuswahlStep, 1);
  Ziehe(LektionX(), SuchHoehe() - 2, kErgebnisX, 50);  // from an empty place
  EXPECT_EQ(LektionsListe.size(), 2u);
}

TEST_F(BarSearchTest, TheControlsOfTheSearchPanelChangeTheChosenStepOrAll) {
  Daumen({1, 2});
  Suche();
  Ablegen(0);
  Ablegen(1);
  LektionsListe[1].Drum = "Rock";
  LektionsListe[1].ZaehlenAn = 2;
  LektionsListe[1].Tempo1 = 60;
  LektionsListe[1].Tempo2 = 100;

  Ziehe(LektionX(), StepY(1), LektionX(), StepY(1));
  EXPECT_EQ(M::Slider[M::SlID_TEMPO_SUCH_1]->Value(), 60);
  EXPECT_EQ(M::Slider[M::SlID_TEMPO_SUCH_2]->Value(), 100);
  EXPECT_EQ(M::Combo[M::COMBO_SUCH_ZAEHL]->Selection(), 2);
  EXPECT_EQ(M::Combo[M::COMBO_SUCH_DRUM]->Selection(), 3);

  // The first step has no drums: choosing it shows "without drums", and a new counting
  // does not hand it the drums of the step chosen before.
  Ziehe(LektionX(), StepY(0), LektionX(), StepY(0));
  EXPECT_EQ(M::Combo[M::COMBO_SUCH_DRUM]->Selection(), 0);
  Waehle(M::COMBO_SUCH_ZAEHL, 1);
  EXPECT_EQ(LektionsListe[0].ZaehlenAn, 1);
  EXPECT_EQ(LektionsListe[0].Drum, "");
  Waehle(M::COMBO_SUCH_DRUM, 6);
  EXPECT_EQ(LektionsListe[0].Drum, "Waltz");
  EXPECT_EQ(LektionsListe[1].Drum, "Rock");

  // The tempo range acts 200 ms after the last move, on the chosen step.
  MeldeEreignis({EreignisArt::kGadgetAktion, M::Slider[M::SlID_TEMPO_SUCH_2], 120, 0, 0});
  MeldeEreignis({EreignisArt::kGadgetAktion, M::Slider[M::SlID_TEMPO_SUCH_1], 90, 0, 0});
  TickeBis(clock_.ms + 100);
  EXPECT_EQ(LektionsListe[0].Tempo1, 80);
  TickeBis(clock_.ms + 150);
  EXPECT_EQ(LektionsListe[0].Tempo1, 90);
  EXPECT_EQ(LektionsListe[0].Tempo2, 120);
  EXPECT_EQ(LektionsListe[1].Tempo1, 60);

  // The "All" buttons set every step.
  Druecke(M::Button[M::BUT_TEMPO_ALL]);
  Druecke(M::Button[M::BUT_DRUM_ALL]);
  Druecke(M::Button[M::BUT_ZAEHL_ALL]);
  for (const LektionTyp& s : LektionsListe) {
    EXPECT_EQ(s.Tempo1, 90);
    EXPECT_EQ(s.Tempo2, 120);
    EXPECT_EQ(s.Drum, "Waltz");
    EXPECT_EQ(s.ZaehlenAn, 1);
  }
  Waehle(M::COMBO_SUCH_REIHE, 1);
  EXPECT_EQ(Ablauf, 1);
}

TEST_F(BarSearchTest, CriterionPicturesCycleTheirStateAndRunTheSearch) {
  Suche();
  Gadget* achtel = M::Button[M::BUT_S + 3];
  const int alle = SuchAnzahl;
  const struct {
    int zustand;
    std::vector<int> farbe;
  } runde[] = {{1, {200, 255, 200}}, {2, {255, 200, 200}}, {0, {222, 222, 222}}};
  for (const auto& r : runde) {
    MeldeEreignis({EreignisArt::kMausAb, achtel, 1, 5, 5});
    EXPECT_EQ(Suchkriterien[33], r.zustand);
    EXPECT_EQ(HeadlessFabrik::Info(achtel)->Colour(), r.farbe);
    EXPECT_EQ(StatusText().rfind("The quest returned " + std::to_string(SuchAnzahl) + " valid bars", 0), 0u);
    if (r.zustand != 0) {
      EXPECT_LT(SuchAnzahl, alle);
    }
  }
  EXPECT_EQ(SuchAnzahl, alle);
}

TEST_F(BarSearchTest, TheWheelAndTheScrollBarsMoveTheStrips) {
  Daumen({1, 2, 3, 4, 5, 6, 7, 8, 9});
  Suche();
  Gadget* quelle = M::Slider[M::SLID_SUCH_QUELLE];
  const int gesamt = ErgebnisLeistenHoehe();
  EXPECT_EQ(quelle->Minimum(), 0);
  EXPECT_EQ(quelle->Maximum(), gesamt - SuchHoehe());
  EXPECT_EQ(quelle->Value(), 0);

  const int oben = ErgebnisPlaetze()[1].y;
  MeldeEreignis({EreignisArt::kMausRad, M::Leinwand, -120, kErgebnisX, 50});
  EXPECT_EQ(quelle->Value(), 85);
  EXPECT_EQ(ErgebnisPlaetze()[1].y, oben - 85);
  for (int i = 0; i < 50; ++i) MeldeEreignis({EreignisArt::kMausRad, M::Leinwand, -120, kErgebnisX, 50});
  EXPECT_EQ(quelle->Value(), quelle->Maximum());
  MeldeEreignis({EreignisArt::kMausRad, M::Leinwand, 240, LektionX(), 50});  // the lesson strip
  EXPECT_EQ(M::Slider[M::SLID_SUCH_ZIEL]->Value(), 0);
  EXPECT_EQ(quelle->Value(), quelle->Maximum());

  // A press on a scrolled strip takes the picture under the pointer.
  Ablegen(8);
  EXPECT_EQ(Takte(), (std::vector<std::string>{"Takt00009.tkt"}));
}

TEST_F(BarSearchTest, TheStripsArePaintedWithTheChosenStepAndTheDraggedPicture) {
  Daumen({1, 2});
  Suche();
  Ablegen(0);
  Ablegen(1);
  Ziehe(LektionX(), StepY(1), LektionX(), StepY(1));
  platform::Canvas& c = *Mdi::LeinwandBild();
  app_.Draw();
  const int v = SuchHoehe();
  EXPECT_EQ(c.Pixel(20, v - 1), (platform::Rgba{111, 111, 111, 255}));  // the result strip's ground
  EXPECT_EQ(c.Pixel(400, 10), (platform::Rgba{232, 232, 232, 255}));
  const LeistenPlatz erster = ErgebnisPlaetze()[0];
  EXPECT_EQ(c.Pixel(kErgebnisBildX + 338, erster.y + erster.h - 2), (platform::Rgba{255, 255, 255, 255}));
  const LeistenPlatz gewaehlt = LektionsPlaetze()[1];
  EXPECT_EQ(c.Pixel(LektionsBildX() + 338, gewaehlt.y + gewaehlt.h - 2),
            (platform::Rgba{255, 255, 222, 255}));
  const LeistenPlatz anderer = LektionsPlaetze()[0];
  EXPECT_EQ(c.Pixel(LektionsBildX() + 338, anderer.y + anderer.h - 2), (platform::Rgba{255, 255, 255, 255}));

  // While a bar is dragged over the lesson strip, its picture follows the pointer and a
  // mark shows where it goes.
  Maus(EreignisArt::kMausAb, kErgebnisX, ErgebnisY(0));
  Maus(EreignisArt::kMausBewegt, LektionX(), StepY(1) - 7);
  app_.Draw();
  EXPECT_EQ(c.Pixel(LektionsLeisteLinks() + 2, gewaehlt.y - 3), (platform::Rgba{255, 160, 0, 255}));
  const int x = LektionX() + ZiehVersatzX, y = StepY(1) - 7 + ZiehVersatzY;
  EXPECT_EQ(c.Pixel(x - 1, y - 1), (platform::Rgba{111, 111, 111, 255}));
  EXPECT_EQ(c.Pixel(x + 5, y + erster.h - 2), (platform::Rgba{255, 255, 255, 255}));
  Maus(EreignisArt::kMausAuf, kErgebnisX, 5);
}

TEST_F(BarSearchTest, TheAssembledLessonIsSavedLoadedAgainAndPractised) {
  Daumen({1, 2, 3, 4, 5});
  Suche();
  for (int k = 0; k < 5; ++k) Ablegen(k);
  const std::string pfad = BenutzerPfad + "Meine.LSN";
  dialog_.antworten.push_back(pfad);
  Werkzeug(M::TOOL_SAVE);
  ASSERT_EQ(dialog_.fragen.size(), 1u);
  EXPECT_TRUE(dialog_.fragen[0].speichern);
  EXPECT_EQ(IniClass::Value(pfad, "General", "Steps"), 5);
  EXPECT_EQ(IniClass::Lesen(pfad, "Step 5", "Takt"), "Takt00005.tkt");
  EXPECT_EQ(StatusText(), "Exercise saved as 'Meine.LSN'.");

  LektionsListe.clear();
  dialog_.antworten.push_back(pfad);
  Werkzeug(M::TOOL_LOAD);
  EXPECT_EQ(AktModus, 11);
  EXPECT_EQ(Takte().size(), 5u);
  EXPECT_EQ(Takte()[4], "Takt00005.tkt");
  EXPECT_TRUE(M::Werkzeug[M::TOOL_SAVE]->Enabled());

  Werkzeug(M::TOOL_EXIT);
  AktModus = 4;
  AktDatei = pfad;
  M::StartAls(2, 0);
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(LektionsName, "Meine");
  EXPECT_EQ(StepAnzahl, 5);
}

TEST_F(BarSearchTest, PreselectionBarsPractisesTheLastSearchResult) {
  Suche();
  Suchkriterien[40] = 1;  // two systems
  Suchkriterien[36] = 2;  // no triplets
  SucheTakte();
  ASSERT_GE(SuchAnzahl, 5);
  ASSERT_LE(SuchAnzahl, 98);
  const int gefunden = SuchAnzahl;
  Werkzeug(M::TOOL_EXIT);
  Menue(M::MENU_SUB_7);
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(LektionsName, "Search");
  EXPECT_EQ(StepAnzahl, gefunden);
  EXPECT_EQ(ZweiSysteme, 1);
}

}  // namespace
