// SPDX-License-Identifier: GPL-3.0-or-later
// The progress page built headless: the lessons of the practice history, the charts of
// three sample runs against a reviewed picture (as the PNG export writes them), the worst
// bars, and practising them with one click.
#include "shell/fortschritt_seite.h"

#include <gtest/gtest.h>

#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/gadget_fabrik_headless.h"
#include "base/ini_class.h"
#include "base/kopiere.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "platform/files.h"
#include "practice/lauf_flags.h"
#include "practice/uebungs_chronik.h"
#include "shell/info_fenster_form.h"
#include "shell/mdi.h"
#include "support/beispiel_chronik.h"
#include "support/golden_image.h"
#include "support/temp_home.h"

namespace {

using F = FortschrittSeite;

class FortschrittSeiteTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    LocalizationResetForTest();
    LegeOrdnerAn();
    platform::MakeFolders(ApiClass::AppPfad());
    Mdi::Fenster = fabrik_.Fenster("Tappwerk", 990, 440);
    ASSERT_EQ(F::FormLoad(fabrik_), 0);
    ASSERT_EQ(InfoFenster::FormLoad(fabrik_), 0);
    AktDatei.clear();
    AktModus = 0;
    for (const ChronikEintrag& e : BeispielChronik()) ASSERT_TRUE(ChronikAnhaengen(e));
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

  static void Druecke(Gadget* g, int daten = 0) { F::Event({EreignisArt::kGadgetAktion, g, daten, 0, 0}); }

  HeadlessFabrik fabrik_;
};

TEST_F(FortschrittSeiteTest, ShowsTheLessonPractisedLastWithItsChartsAndWorstBars) {
  F::Show();
  EXPECT_TRUE(F::Fenster->Visible());
  EXPECT_FALSE(Mdi::Fenster->Enabled());
  EXPECT_EQ(F::Lektion->Items(), (std::vector<std::string>{"Grundlagen", "Andere"}));
  EXPECT_EQ(F::GezeigteLektion(), "Grundlagen.LSN");
  // Averaged over the runs: bar 3 30, bar 2 (40 + 60 + 80) / 3 = 60, bar 1 93.
  EXPECT_EQ(
      F::Schlechteste->Items(),
      (std::vector<std::string>{"Takt0000003.tkt  30%", "Takt0000002.tkt  60%", "Takt0000001.tkt  93%"}));

  const std::string png = root_ + "/fortschritt.png";
  ASSERT_TRUE(F::SpeicherePng(png));
  const std::optional<std::string> bytes = platform::ReadFile(png);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(MatchesGolden(platform::DecodePng(*bytes), SourcePath("tests/shell/golden/fortschritt.png")));

  Druecke(F::Lektion, 1);
  EXPECT_EQ(F::GezeigteLektion(), "Andere.LSN");
  EXPECT_EQ(F::Schlechteste->Items(), (std::vector<std::string>{"Takt0000009.tkt  70%"}));
  Druecke(F::Button[F::BUT_ZU]);
  EXPECT_FALSE(F::Fenster->Visible());
  EXPECT_TRUE(Mdi::Fenster->Enabled());
}

TEST_F(FortschrittSeiteTest, OneClickPractisesTheWorstBarsAsALessonOfTheirOwn) {
  WriteText(BenutzerPfad + "Grundlagen.LSN",
            "[General]\r\nSteps=2\r\nAblauf=1\r\n[Step "
            "1]\r\nTakt=Takt0000002.tkt\r\nTempo=80-90\r\nDrum=Rock.drm\r\n"
            "Zaehl=1\r\n[Step 2]\r\nTakt=Takt0000003.tkt\r\nTempo=100-100\r\nDrum=\r\nZaehl=0\r\n");
  F::Show();
  Druecke(F::Button[F::BUT_UEBEN]);

  const std::string lektion = ApiClass::AppPfad() + "Worst.LSNA";
  EXPECT_EQ(AktDatei, lektion);
  EXPECT_EQ(AktModus, 4);
  EXPECT_FALSE(F::Fenster->Visible());
  EXPECT_EQ(IniClass::Value(lektion, "General", "Steps"), 3);
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 1", "Takt"), "Takt0000003.tkt");
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 1", "Tempo"), "100-100");
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 2", "Takt"), "Takt0000002.tkt");
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 2", "Tempo"), "80-90");
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 2", "Drum"), "Rock.drm");
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 3", "Takt"), "Takt0000001.tkt");
  EXPECT_EQ(IniClass::Lesen(lektion, "Step 3", "Tempo"), "0-0");
}

TEST_F(FortschrittSeiteTest, AnEmptyHistoryShowsThePageWithNothingToPractise) {
  platform::RemoveFile(ChronikPfad());
  F::Show();
  EXPECT_TRUE(F::Fenster->Visible());
  EXPECT_TRUE(F::Lektion->Items().empty());
  EXPECT_TRUE(F::Schlechteste->Items().empty());
  EXPECT_FALSE(F::Button[F::BUT_UEBEN]->Enabled());
  EXPECT_FALSE(F::Button[F::BUT_PNG]->Enabled());
}

}  // namespace
