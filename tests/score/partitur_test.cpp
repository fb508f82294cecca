// SPDX-License-Identifier: GPL-3.0-or-later
// The score view of the main window: entered from the printer icon, its preview on the
// canvas, the PDF saved and opened, another lesson opened, and leaving it while a PDF is
// being written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "score/cairo_bild.h"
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
  Vorschau(40);  // 18 bars on the first page, 21 on the second: three pages
  ASSERT_EQ(AktModus, 7);
  ASSERT_EQ(dialog_.fragen.size(), 1u);
  EXPECT_FALSE(dialog_.fragen[0].speichern);
  EXPECT_TRUE(M::Panel[M::PAN_PDF]->Visible());
  EXPECT_TRUE(M::Werkzeug[M::TOOL_SAVE]->Enabled());
  Fertig();
  EXPECT_FALSE(PdfVorschau[2].Empty());
  EXPECT_TRUE(PdfVorschau[3].Empty());

  app_.Draw();
  // Grey ground; white sheets as high as the canvas less 20 pixels above and below, but at
  // least 600 pixels high (about two pixels to a millimetre, readable), side by side 20
  // pixels apart, as many as fit, with notes on them.
  const int hoehe = std::max(600, Leinwand().Height() - 40);
  const int breite = hoehe * 210 / 297;
  const int neben = (Leinwand().Width() - 20) / (breite + 20);
  ASSERT_GE(neben, 1);
  ASSERT_LT(neben, 3);
  EXPECT_EQ(Leinwand().Pixel(5, 5), (platform::Rgba{232, 232, 232, 255}));
  auto blatt = [&](int i) {
    const int x = 20 + i * (breite + 20);
    int dunkel = 0;
    for (int y = 20; y < 20 + hoehe / 3; ++y) {
      for (int dx = 2; dx < breite - 2; ++dx) dunkel += Leinwand().Pixel(x + dx, y).r < 100 ? 1 : 0;
    }
    return Leinwand().Pixel(x + 2, 22) == (platform::Rgba{255, 255, 255, 255}) && dunkel > 20;
  };
  for (int i = 0; i < neben; ++i) EXPECT_TRUE(blatt(i)) << i;
  EXPECT_EQ(Leinwand().Pixel(20 + neben * (breite + 20) + 5, 22), (platform::Rgba{232, 232, 232, 255}));

  // A click on the right half turns forward to the last pages, one on the left back.
  MeldeEreignis({EreignisArt::kMausAb, M::Leinwand, 1, Leinwand().Width() - 10, 100});
  EXPECT_EQ(VorschauErsteSeite(), 3 - neben);
  EXPECT_NE(StatusText().find("of 3. Click the right half"), std::string::npos) << StatusText();
  app_.Draw();
  EXPECT_TRUE(blatt(0));
  MeldeEreignis({EreignisArt::kMausAb, M::Leinwand, 1, 10, 100});
  EXPECT_EQ(VorschauErsteSeite(), 0);

  // On a canvas lower than a readable sheet (as in the smallest window) the sheets move up
  // with the wheel turned towards the user, and no further than their foot.
  Leinwand().Resize(Leinwand().Width(), 300);
  const int mehr = 600 + 40 - 300;
  MeldeEreignis({EreignisArt::kMausRad, M::Leinwand, -120, 100, 100});
  app_.Draw();
  EXPECT_EQ(VorschauVerschiebung(), std::min(60, std::max(0, mehr)));
  for (int i = 0; i < 40; ++i) MeldeEreignis({EreignisArt::kMausRad, M::Leinwand, -120, 100, 100});
  app_.Draw();
  EXPECT_EQ(VorschauVerschiebung(), std::max(0, mehr));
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
  EXPECT_EQ(Seiten(ziel), 1);
  EXPECT_EQ(viewer_.geoeffnet, std::vector<std::string>{ziel});
  // The preview pages stay; the view shows them on.
  EXPECT_FALSE(PdfVorschau[0].Empty());
  EXPECT_EQ(AktModus, 7);
}

TEST_F(PartiturTest, OpenChoosesAnotherLessonForTheScore) {
  Vorschau(2);
  Fertig();
  ASSERT_TRUE(PdfVorschau[1].Empty());
  const std::string andere = ViertelLektion("Andere.LSN", 20);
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
