// SPDX-License-Identifier: GPL-3.0-or-later
// The progress page built headless: the lessons of the practice history, the charts of
// three sample runs against a reviewed picture (as the PNG export writes them), the worst
// bars, and practising them with one click.
#include "shell/fortschritt_seite.h"

#include <gtest/gtest.h>

#include "bars/gesamt_takte.h"
#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/gadget_fabrik_headless.h"
#include "base/ini_class.h"
#include "base/kopiere.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "platform/files.h"
#include "practice/info_fenster.h"
#include "practice/lauf_flags.h"
#include "practice/uebungs_chronik.h"
#include "shell/info_fenster_form.h"
#include "shell/lektion_html.h"
#include "shell/mdi.h"
#include "support/beispiel_chronik.h"
#include "support/golden_image.h"
#include "support/temp_home.h"

namespace {

using F = FortschrittSeite;

// Each test starts from a fresh temporary home with a headless main window, the progress page and
// the information window loaded, and the sample runs in the practice history. TearDown zeroes the
// run flags, because they are globals that a one-click practice sets and that would otherwise
// carry into the next test.
class FortschrittSeiteTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    LocalizationResetForTest();
    LegeOrdnerAn();
    platform::MakeFolders(ApiClass::AppPfad());
    // The main window is made first because the page disables it while shown and enables it again
    // on close. The tests read this back through Mdi::Fenster->Enabled().
    Mdi::Fenster = fabrik_.Fenster("Tappwerk", 990, 440);
    ASSERT_EQ(F::FormLoad(fabrik_), 0);
    ASSERT_EQ(InfoFenster::FormLoad(fabrik_), 0);
    // AktDatei and AktModus are globals that the practise button sets. Emptying them here lets a
    // test tell that its own click set them.
    AktDatei.clear();
    AktModus = 0;
    // Every sample run is appended through ChronikAnhaengen. A failed append stops SetUp here
    // instead of showing up later as a wrong lesson or bar list.
    for (const ChronikEintrag& e : BeispielChronik()) ASSERT_TRUE(ChronikAnhaengen(e));
    // The worst bars are built-in ones; a lesson whose bars do not load does not start.
    static const bool bibliothek = LadeGesamtDatei() > 0;
    // The static above is initialised only once per test process, so only the first SetUp loads
    // the built-in library. Every later test just checks the stored result.
    ASSERT_TRUE(bibliothek);
  }
  void TearDown() override {
    InfoFenster::Abbauen();
    F::Abbauen();
    Mdi::Abbauen();
    AktModus = UebungLaeuft = ErwartungenAn = TaktAnzeigen = 0;
    AutoStartZeit = 0;
    LocalizationResetForTest();
    TempHome::TearDown();
  }

  // Druecke feeds a gadget action event straight into F::Event, as a click on g would. daten
  // carries the chosen index for the lesson list, so Druecke(F::Lektion, 1) picks the second
  // lesson.
  static void Druecke(Gadget* g, int daten = 0) { F::Event({EreignisArt::kGadgetAktion, g, daten, 0, 0}); }

  HeadlessFabrik fabrik_;
};

TEST_F(FortschrittSeiteTest, ShowsTheLessonPractisedLastWithItsChartsAndWorstBars) {
  F::Show();
  EXPECT_TRUE(F::Fenster->Visible());
  EXPECT_FALSE(Mdi::Fenster->Enabled());
  EXPECT_EQ(F::Lektion->Items(), (std::vector<std::string>{"Grundlagen", "Andere"}));
  // Show opens on the lesson practised last. The list items carry the lesson names without the
  // .LSN that the shown file keeps.
  EXPECT_EQ(F::GezeigteLektion(), "Grundlagen.LSN");
  // Averaged over the runs: bar 3 30, bar 2 (40 + 60 + 80) / 3 = 60; bar 1 (93) went above
  // the move-on threshold of 75 and is not among the worst.
  EXPECT_EQ(F::Schlechteste->Items(),
            (std::vector<std::string>{"Takt0000003.tkt  30%", "Takt0000002.tkt  60%"}));

  // The charts are exported as a PNG, decoded again and compared with the reviewed picture in the
  // source tree, so a change to the drawn charts fails here.
  const std::string png = root_ + "/fortschritt.png";
  ASSERT_TRUE(F::SpeicherePng(png));
  const std::optional<std::string> bytes = platform::ReadFile(png);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(MatchesGolden(platform::DecodePng(*bytes), SourcePath("tests/shell/golden/fortschritt.png")));

  // Choosing the second lesson recomputes the worst bars from that lesson's runs alone, which
  // leaves a single bar at 70%.
  Druecke(F::Lektion, 1);
  EXPECT_EQ(F::GezeigteLektion(), "Andere.LSN");
  EXPECT_EQ(F::Schlechteste->Items(), (std::vector<std::string>{"Takt0000009.tkt  70%"}));
  Druecke(F::Button[F::BUT_ZU]);
  EXPECT_FALSE(F::Fenster->Visible());
  EXPECT_TRUE(Mdi::Fenster->Enabled());
}

TEST_F(FortschrittSeiteTest, OneClickPractisesTheWorstBarsAsALessonOfTheirOwn) {
  // In the practised lesson bar 2 comes before bar 3. The generated lesson orders its steps worst
  // first, bar 3 at 30% and then bar 2 at 60%, and each bar keeps the tempo and drum it had here.
  WriteText(BenutzerPfad + "Grundlagen.LSN",
            "[General]\r\nSteps=2\r\nAblauf=1\r\n[Step "
            "1]\r\nTakt=Takt0000002.tkt\r\nTempo=80-90\r\nDrum=Rock.drm\r\n"
            "Zaehl=1\r\n[Step 2]\r\nTakt=Takt0000003.tkt\r\nTempo=100-100\r\nDrum=\r\nZaehl=0\r\n");
  // The hook routes the page through HtmlAusLektion, so Lektion.html is actually written and its
  // title can be checked. It is cleared at the end of this test.
  HtmlAusLektionHook = [](const std::string& name, int breit) { return HtmlAusLektion(name, breit); };
  F::Show();
  Druecke(F::Button[F::BUT_UEBEN]);

  // The generated lesson lands in the app folder as Worst.LSNA, becomes the current file, runs in
  // mode 4, and the page closes behind it.
  const std::string lektion = ApiClass::AppPfad() + "Worst.LSNA";
  EXPECT_EQ(AktDatei, lektion);
  EXPECT_EQ(AktModus, 4);
  EXPECT_FALSE(F::Fenster->Visible());
  EXPECT_EQ(IniClass::Value(lektion, "General", "Steps"), 2);
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 1", "Takt"), "Takt0000003.tkt");
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 1", "Tempo"), "100-100");
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 2", "Takt"), "Takt0000002.tkt");
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 2", "Tempo"), "80-90");
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 2", "Drum"), "Rock.drm");
  // The lesson has a title of its own, in every language, and its page shows it.
  for (const char* name : {"Name_EN", "Name_DE", "Name_CZ"})
    EXPECT_EQ(IniClass::Lesen(lektion, "General", name), "Worst bars of Grundlagen") << name;
  const std::string seite = ReadText(ApiClass::AppPfad() + "Lektion.html");
  EXPECT_NE(seite.find("Worst bars of Grundlagen"), std::string::npos);
  EXPECT_EQ(seite.find("Unknown Exercise"), std::string::npos);
  HtmlAusLektionHook = nullptr;
}

// The lesson's own name, in the language of each key, goes into the title.
TEST_F(FortschrittSeiteTest, TheWorstBarsAreTitledByTheLessonsNameInEachLanguage) {
  WriteText(BenutzerPfad + "Grundlagen.LSN",
            "[General]\r\nName_EN=Basics\r\nName_DE=Grundlagen\r\nSteps=1\r\n[Step 1]\r\n"
            "Takt=Takt0000002.tkt\r\nTempo=80-90\r\n");
  // Only German gets a translation of the title text; [*] marks where the lesson's name goes.
  Sprachen[1].Texte["worst bars of [*]"] = "Schwächste Takte aus [*]";
  F::Show();
  Druecke(F::Button[F::BUT_UEBEN]);
  const std::string lektion = ApiClass::AppPfad() + "Worst.LSNA";
  EXPECT_EQ(IniClass::Lesen(lektion, "General", "Name_EN"), "Worst bars of Basics");
  EXPECT_EQ(IniClass::Lesen(lektion, "General", "Name_DE"), "Schwächste Takte aus Grundlagen");
  EXPECT_EQ(IniClass::Lesen(lektion, "General", "Name_CZ"), "Worst bars of Basics");  // Czech falls back
  EXPECT_EQ(AktSprache, 0);
}

TEST_F(FortschrittSeiteTest, WhenEveryBarWentAboveTheThresholdTheListSaysNone) {
  platform::RemoveFile(ChronikPfad());
  // The only run has bar 1 at exactly 75 and bar 2 at 100. A bar that reaches the threshold is not
  // among the worst either, so no bar is left.
  ASSERT_TRUE(ChronikAnhaengen(ChronikLauf("2026-12-14T10:00:00", "Gut.LSN", 5, 80,
                                           {{"Takt0000001.tkt", 75}, {"Takt0000002.tkt", 100}})));
  F::Show();
  EXPECT_EQ(F::Schlechteste->Items(), (std::vector<std::string>{"none"}));
  EXPECT_TRUE(F::SchlechtesteTaktNamen().empty());
  EXPECT_FALSE(F::Button[F::BUT_UEBEN]->Enabled());
}

TEST_F(FortschrittSeiteTest, AnEmptyHistoryShowsThePageWithNothingToPractise) {
  // Without any history the lists stay empty rather than reading "none", and neither practising
  // nor the PNG export can be started.
  platform::RemoveFile(ChronikPfad());
  F::Show();
  EXPECT_TRUE(F::Fenster->Visible());
  EXPECT_TRUE(F::Lektion->Items().empty());
  EXPECT_TRUE(F::Schlechteste->Items().empty());
  EXPECT_FALSE(F::Button[F::BUT_UEBEN]->Enabled());
  EXPECT_FALSE(F::Button[F::BUT_PNG]->Enabled());
}

}  // namespace
