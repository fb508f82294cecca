// SPDX-License-Identifier: GPL-3.0-or-later
// The bar search screen on the headless main window: thumbnails made in the background,
// the criterion pictures, dragging found bars into the lesson strip, moving and removing
// steps, the step controls, scrolling, painting, and saving, loading and practising.
#include <gtest/gtest.h>

#include "bars/gesamt_takte.h"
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

// A clock that moves on by a millisecond whenever the loading looks at it: each thumbnail
// then seems to take a millisecond.
class SchrittUhr : public FakeClock {
 public:
  double MillisekundenGenau() override { return static_cast<double>(ms++); }
};

TEST_F(BarSearchTest, ThumbnailsAreMadeInSlicesOfAFewMillisecondsAtTheFullTickRate) {
  SchrittUhr uhr;
  uhr.ms = clock_.ms;
  SetzeUhr(&uhr);
  AktModus = 0;
  EXPECT_FALSE(TaktRuht());  // pictures to make: the tick keeps its full pace
  EXPECT_NE(M::Menu[M::MENU_LESSON]->Tip(), "");
  TimerTakt();
  // The slice ends once its three milliseconds are used up.
  EXPECT_EQ(MusterLadenStand(), 3);
  EXPECT_FALSE(M::Menu[M::MENU_LESSON]->Enabled());
  EXPECT_EQ(StatusText(), "Preparing the bar library: 0 %");
  for (int i = 0; i < 99; ++i) TimerTakt();
  EXPECT_EQ(MusterLadenStand(), 300);
  EXPECT_EQ(StatusText(), "Preparing the bar library: 50 %");
  // A message of the user's work is neither overwritten by the progress nor wiped at its end.
  SetzeStatusText("Exercise saved");
  for (int i = 0; i < 120; ++i) TimerTakt();
  EXPECT_EQ(MusterLadenStand(), 600);
  EXPECT_EQ(StatusText(), "Exercise saved");
  SetzeUhr(&clock_);
}

TEST_F(BarSearchTest, AllThumbnailsAreMadeWhileIdleOrInTheSearchAndThenTheTickMayRest) {
  WriteText(TaktePfad + "Takt73515.tkt", TaktText("4|0|4", 90, 1, {N(0, 96), N(0, 96, 2)}));
  WriteText(TaktePfad + "Takt7351400.tkt", TaktText("4|0|4", 90, 0, VierViertel()));
  WriteText(TaktePfad + "Takt735107.tkt", TaktText("4|0|4", 90, 0, VierViertel()));  // not bar 7
  // A run and the editors use the bar buffer: the loading waits for them.
  for (int modus : {1, 4, 10}) {
    AktModus = modus;
    TickeBis(clock_.ms + 100);
    EXPECT_EQ(MusterLadenStand(), 0) << modus;
  }

  // The clock stands still within a tick here, so one slice does all.
  AktModus = 0;
  TickeBis(clock_.ms + 4);
  EXPECT_EQ(MusterLadenStand(), 600);
  EXPECT_TRUE(M::Menu[M::MENU_LESSON]->Enabled());
  EXPECT_EQ(M::Menu[M::MENU_LESSON]->Tip(), "");
  for (int n : {1, 250, 500}) {
    ASSERT_FALSE(MusterBilder[n].Empty()) << n;
    EXPECT_LE(MusterBilder[n].Width(), 340);
  }
  EXPECT_EQ(MusterBilder[1].Height(), 72 + 12);  // one system at scale 4, and the name below
  EXPECT_TRUE(MusterBilder[501].Empty());        // the library ends at 500
  EXPECT_EQ(MusterBilder[1].Pixel(0, 0).a, 0);   // transparent around the notes
  EXPECT_EQ(BildBreite, 950);
  EXPECT_EQ(NamenAnzeigen, 0);

  // The user's bars 0..399 that lie in their folder follow in the same slice.
  EXPECT_EQ(BenutzerMusterPhase, 0);
  EXPECT_EQ(StatusText(), "");  // done: nothing to tell
  ASSERT_FALSE(MusterBilder[605].Empty());
  EXPECT_EQ(MusterBilder[605].Height(), 152 + 12);  // two systems
  EXPECT_TRUE(MusterBilder[607].Empty());
  EXPECT_TRUE(TaktRuht());

  // A bar save dialog makes them again, so a new bar gets its picture and a removed one
  // loses it.
  SetzeMuster("My eighths.tkt", MusterBilder[1]);
  DateiAuswahl(TaktePfad, 2, 1);
  EXPECT_EQ(BenutzerMusterPhase, 1);
  EXPECT_FALSE(TaktRuht());
  WriteText(TaktePfad + "Takt73517.tkt", TaktText("4|0|4", 90, 0, VierViertel()));
  platform::RemoveFile(TaktePfad + "Takt73515.tkt");
  AktModus = 11;
  TickeBis(clock_.ms + 4);
  EXPECT_FALSE(MusterBilder[607].Empty());
  EXPECT_TRUE(MusterBilder[605].Empty());
  EXPECT_EQ(MusterVon("My eighths.tkt"), nullptr);  // made again when a lesson needs it
  EXPECT_EQ(BenutzerMusterPhase, 0);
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
  const LeistenPlatz letzter = LektionsPlaetze().back();
  Ziehe(LektionX(), StepY(0), LektionX(), letzter.y + letzter.h + 2);  // below the last picture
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
  EXPECT_EQ(c.Pixel(x + erster.bild->Width() - 2, y + erster.h - 2), (platform::Rgba{255, 255, 255, 255}));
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

TEST_F(BarSearchTest, ANewExerciseStartsWithAnEmptyLessonStrip) {
  Daumen({1, 2});
  const std::string pfad = BenutzerPfad + "Alt.LSN";
  WriteText(pfad,
            "[General]\r\nSteps=2\r\nAblauf=1\r\n[Step 1]\r\nTakt=Takt00001.tkt\r\n"
            "[Step 2]\r\nTakt=Takt00002.tkt\r\n");
  SaveTyp::LoadLektionFromKlartext(pfad);
  ASSERT_EQ(LektionsListe.size(), 2u);
  Suche();
  EXPECT_TRUE(LektionsListe.empty());
  EXPECT_TRUE(LektionsPlaetze().empty());
  EXPECT_EQ(StepAnzahl, 0);
  EXPECT_EQ(LektionsPfad, "");
  Ablegen(0);
  EXPECT_EQ(Takte(), (std::vector<std::string>{"Takt00001.tkt"}));
}

// Bars saved under a name of their own have no place in the thumbnail table, and the user's
// numbered bars may not be made yet: a loaded lesson gets their pictures on demand.
TEST_F(BarSearchTest, EveryStepOfALoadedLessonShowsItsPicture) {
  Daumen({1});
  WriteText(TaktePfad + "My eighths.tkt", TaktText("4|0|4", 90, 0, VierViertel()));
  WriteText(TaktePfad + "Takt73515.tkt", TaktText("4|0|4", 90, 1, {N(0, 96), N(0, 96, 2)}));
  WriteText(TaktePfad + "Takt12345.tkt", TaktText("4|0|4", 90, 0, VierViertel()));  // another owner
  const std::string pfad = BenutzerPfad + "Mix.LSN";
  WriteText(pfad,
            "[General]\r\nSteps=5\r\n[Step 1]\r\nTakt=My eighths.tkt\r\n"
            "[Step 2]\r\nTakt=Takt73515.tkt\r\n[Step 3]\r\nTakt=Takt00001.tkt\r\n"
            "[Step 4]\r\nTakt=Takt12345.tkt\r\n[Step 5]\r\nTakt=missing.tkt\r\n");
  MusterBilder[kBenutzerMusterAnfang] = MusterBilder[1];  // user bar 0 is no stand-in
  Suche();
  dialog_.antworten.push_back(pfad);
  Werkzeug(M::TOOL_LOAD);
  const std::vector<LeistenPlatz> plaetze = LektionsPlaetze();
  ASSERT_EQ(plaetze.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_NE(plaetze[i].bild, nullptr) << LektionsListe[i].Datei;
  EXPECT_NE(plaetze[0].bild, &MusterBilder[kBenutzerMusterAnfang]);
  EXPECT_EQ(plaetze[1].bild, &MusterBilder[605]);
  EXPECT_EQ(plaetze[1].h, 152 + 12);
  EXPECT_EQ(plaetze[4].bild, nullptr);  // nothing to read: an empty place
  EXPECT_EQ(plaetze[4].h, kLeerHoehe);

  // Dragged, a step shows its own picture.
  Maus(EreignisArt::kMausAb, LektionX(), StepY(0));
  EXPECT_EQ(MusterVon(ZiehDatei), plaetze[0].bild);
  Maus(EreignisArt::kMausAuf, LektionX(), StepY(0));
}

TEST_F(BarSearchTest, SavingAsksForTitleAndLevelAndTheLessonBrowserReadsThem) {
  Daumen({1, 2, 3, 4, 5});
  Suche();
  for (int k = 0; k < 5; ++k) Ablegen(k);
  const std::string pfad = BenutzerPfad + "My eighths.LSN";

  // Cancelled: nothing is written, and the status line says so.
  dialog_.antworten.push_back(pfad);
  fabrik_.TextAntworten.push_back(std::nullopt);
  Werkzeug(M::TOOL_SAVE);
  ASSERT_EQ(fabrik_.TextFragen.size(), 1u);
  const TextUndWahl& frage = fabrik_.TextFragen[0].second;
  EXPECT_EQ(frage.Text, "My eighths");  // the file name by default
  EXPECT_EQ(frage.Wahl.size(), 8u);
  EXPECT_EQ(frage.Gewaehlt, 0);
  EXPECT_FALSE(platform::FileExists(pfad));
  EXPECT_EQ(StatusText(), "Exercise not saved: '" + pfad + "'");

  // In German: the title under the German key and the English one, and the level.
  AktSprache = 1;
  dialog_.antworten.push_back(pfad);
  TextUndWahl antwort = frage;
  antwort.Text = "Meine Achtel";
  antwort.Gewaehlt = 2;
  fabrik_.TextAntworten.push_back(antwort);
  Werkzeug(M::TOOL_SAVE);
  EXPECT_EQ(IniClass::Lesen(pfad, "General", "Name_DE"), "Meine Achtel");
  EXPECT_EQ(IniClass::Lesen(pfad, "General", "Name_EN"), "Meine Achtel");
  EXPECT_EQ(IniClass::Value(pfad, "General", "Level"), 3);
  EXPECT_EQ(IniClass::Value(pfad, "General", "Steps"), 5);
  EXPECT_EQ(LeseLokal(pfad, "General", "Name"), "Meine Achtel");

  // Loaded and saved again, it proposes what it carries.
  dialog_.antworten.push_back(pfad);
  Werkzeug(M::TOOL_LOAD);
  dialog_.antworten.push_back(pfad);
  Werkzeug(M::TOOL_SAVE);
  ASSERT_EQ(fabrik_.TextFragen.size(), 3u);
  EXPECT_EQ(fabrik_.TextFragen[2].second.Text, "Meine Achtel");
  EXPECT_EQ(fabrik_.TextFragen[2].second.Gewaehlt, 2);
  EXPECT_EQ(fabrik_.TextFragen[2].first, "{{Save exercise}}");
  AktSprache = 0;
}

// The name of a bar is set below it: the same bar under two names gives the same picture
// above the band.
TEST_F(BarSearchTest, AThumbnailCarriesItsNameInABandBelowTheBar) {
  std::string text;
  for (int i = 0; i < kTaktZeilenMax && !GesamtTakte[45][i].empty(); ++i) text += GesamtTakte[45][i] + "\r\n";
  WriteText(TaktePfad + "Takt73519.tkt", text);
  platform::Image eingebaut = MusterBildErstellen(TaktePfad + "Takt000045.tkt");
  platform::Image eigen = MusterBildErstellen(TaktePfad + "Takt73519.tkt");
  ASSERT_EQ(eingebaut.Height(), 72 + 12);
  ASSERT_EQ(eigen.Height(), eingebaut.Height());
  ASSERT_EQ(eigen.Width(), eingebaut.Width());
  int imBild = 0, imBand = 0;
  for (int y = 0; y < eingebaut.Height(); ++y) {
    for (int x = 0; x < eingebaut.Width(); ++x) {
      if (eingebaut.Pixel(x, y) != eigen.Pixel(x, y)) ++(y < 72 ? imBild : imBand);
    }
  }
  EXPECT_EQ(imBild, 0);
  EXPECT_GT(imBand, 20);
}

}  // namespace
