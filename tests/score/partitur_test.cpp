// SPDX-License-Identifier: GPL-3.0-or-later
// The score view of the main window: entered from the printer icon, its preview on the
// canvas, the PDF saved and opened, another lesson opened, and leaving it while a PDF is
// being written.
#include <gtest/gtest.h>

#include <filesystem>

#include "score/score_fixture.h"
#include "shell/tmy_app.h"

namespace {

using M = Mdi;

class PartiturTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    InstalliereTimerTakt();
    app_.Create("Tappwerk");
  }

  void TearDown() override {
    SetzeEreignisHook(nullptr);
    SetzeZeichenHook(nullptr);
    ScoreTest::TearDown();
  }

  static void Werkzeug(int item) { MeldeEreignis({EreignisArt::kGadgetAktion, M::ToolBar, item, 0, 0}); }
  static void Menue(int id) { MeldeEreignis({EreignisArt::kMenueAktion, M::Menu[id], id, 0, 0}); }

  // Ticks until the running export is done (at most a few seconds of the clock).
  void Fertig() {
    for (int i = 0; i < 1000 && PdfSchritt > 0; ++i) TickeBis(clock_.ms + 4);
    ASSERT_EQ(PdfSchritt, 0);
  }

  // The printer icon, the dialog answered with a lesson of n one-line bars.
  std::string Vorschau(int n) {
    const std::string lektion = ViertelLektion("Partitur.LSN", n);
    dialog_.antworten.push_back(lektion);
    Werkzeug(M::TOOL_DRUCK);
    return lektion;
  }

  TMyApp app_;
};

TEST_F(PartiturTest, ThePrinterIconShowsThePreviewOfALesson) {
  ASSERT_TRUE(M::Werkzeug[M::TOOL_DRUCK]->Enabled());
  ASSERT_TRUE(M::Menu[M::MENU_PDF]->Enabled());
  Vorschau(6);
  ASSERT_EQ(AktModus, 7);
  ASSERT_EQ(dialog_.fragen.size(), 1u);
  EXPECT_FALSE(dialog_.fragen[0].speichern);
  EXPECT_TRUE(M::Panel[M::PAN_PDF]->Visible());
  EXPECT_TRUE(M::Werkzeug[M::TOOL_SAVE]->Enabled());
  Fertig();
  EXPECT_FALSE(PdfVorschau[2].Empty());

  app_.Draw();
  // Grey ground, three white sheets of half the page's size 350 pixels apart, with notes.
  EXPECT_EQ(Leinwand().Pixel(20, 20), (platform::Rgba{232, 232, 232, 255}));
  for (int x : {52, 402, 752}) {
    EXPECT_EQ(Leinwand().Pixel(x, 52), (platform::Rgba{255, 255, 255, 255})) << x;
    EXPECT_EQ(Leinwand().Pixel(x + 130, 52), (platform::Rgba{232, 232, 232, 255})) << x;
    int dunkel = 0;
    for (int y = 50; y < 200; ++y) {
      for (int dx = 0; dx < 110; ++dx) dunkel += Leinwand().Pixel(x + dx, y).r < 100 ? 1 : 0;
    }
    EXPECT_GT(dunkel, 20) << x;
  }
  EXPECT_EQ(Leinwand().Pixel(1102, 52), (platform::Rgba{232, 232, 232, 255}));  // no fourth
}

TEST_F(PartiturTest, ACancelledDialogLeavesTheViewEmptyAndOffersNoSave) {
  Werkzeug(M::TOOL_DRUCK);
  EXPECT_EQ(AktModus, 7);
  EXPECT_EQ(PdfSchritt, 0);
  EXPECT_FALSE(M::Werkzeug[M::TOOL_SAVE]->Enabled());
  app_.Draw();
  EXPECT_EQ(Leinwand().Pixel(60, 60), (platform::Rgba{232, 232, 232, 255}));
  // Save as from the menu without a lesson asks for no name.
  Menue(M::MENU_SAVE);
  EXPECT_EQ(dialog_.fragen.size(), 1u);
  EXPECT_NE(StatusText().find("Open an exercise first"), std::string::npos);
}

TEST_F(PartiturTest, SaveWritesThePdfAndOpensIt) {
  Vorschau(4);
  Fertig();
  const std::string ziel = root_ + "/Music/Tappwerk/Partitur.pdf";
  dialog_.antworten.push_back(ziel);
  Werkzeug(M::TOOL_SAVE);
  ASSERT_EQ(dialog_.fragen.size(), 2u);
  EXPECT_TRUE(dialog_.fragen[1].speichern);
  EXPECT_NE(dialog_.fragen[1].filter.find("*.PDF"), std::string::npos);
  Fertig();
  EXPECT_EQ(Seiten(ziel), 2);
  EXPECT_EQ(viewer_.geoeffnet, std::vector<std::string>{ziel});
  // The preview pages stay; the view shows them on.
  EXPECT_FALSE(PdfVorschau[1].Empty());
  EXPECT_EQ(AktModus, 7);
}

TEST_F(PartiturTest, OpenChoosesAnotherLessonForTheScore) {
  Vorschau(2);
  Fertig();
  ASSERT_TRUE(PdfVorschau[1].Empty());
  const std::string andere = ViertelLektion("Andere.LSN", 4);
  dialog_.antworten.push_back(andere);
  Menue(M::MENU_OPEN);
  EXPECT_EQ(PdfLektion, andere);
  Fertig();
  EXPECT_FALSE(PdfVorschau[1].Empty());
}

TEST_F(PartiturTest, LeavingTheViewWhileAPdfIsWrittenCancelsIt) {
  Vorschau(8);
  Fertig();
  const std::string ziel = root_ + "/Weg.pdf";
  dialog_.antworten.push_back(ziel);
  Werkzeug(M::TOOL_SAVE);
  TickeBis(clock_.ms + 8);
  ASSERT_GT(PdfSchritt, 0);
  Werkzeug(M::TOOL_EXIT);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(PdfSchritt, 0);
  EXPECT_FALSE(std::filesystem::exists(ziel));
  EXPECT_TRUE(viewer_.geoeffnet.empty());
  EXPECT_NE(StatusText().find("PDF export cancelled"), std::string::npos);
}

TEST_F(PartiturTest, TheProgressAndTheBarNameShowInsideTheirPanel) {
  const Platz panel = dynamic_cast<AufgezeichnetesGadget*>(M::Panel[M::PAN_PDF])->Ort;
  for (Gadget* g : {M::PdfFortschritt, M::PdfTaktName}) {
    const Platz p = dynamic_cast<AufgezeichnetesGadget*>(g)->Ort;
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y + p.h, panel.h);
    EXPECT_LE(p.x + p.w, panel.w);
  }
}

}  // namespace
