// SPDX-License-Identifier: GPL-3.0-or-later
// Placing bars on the score's pages: where the staff begins, when a bar starts a new line
// or a new page, how a bar too wide for any line is narrowed, the staff lines of one and
// two systems, and the texts that wait for the end of their page.
#include <gtest/gtest.h>

#include "notation/bild_element.h"
#include "score/score_fixture.h"

namespace {

class ZeilenTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    ASSERT_EQ(SaveTyp::LoadTaktFromKlartext(TaktePfad + Viertel("Vier.tkt")), 1);
    ende_ = static_cast<float>(PosTyp::GetXPos(96));
    ASSERT_EQ(ende_, 541.0f);  // the worked example of the layout, 542.0, truncated
  }

  // A bar handed over as DrawPDF hands it: staff, then the cursor past it.
  static void Takt(float x2) {
    PDF_TYP::NotenZeilen(-1, -1, x2, 1);
    PDF_TYP::SetZeile(static_cast<int>(x2));
  }

  // The most opaque pixel of a preview page where the page, drawn at one pixel per two
  // units, would have pixel (x, y): the page images have kVorschauFaktor times as many.
  static platform::Rgba Alt(const platform::Image& seite, int x, int y) {
    const int f = static_cast<int>(PDF_TYP::kVorschauFaktor);
    platform::Rgba best{0, 0, 0, 0};
    for (int dy = 0; dy < f; ++dy) {
      for (int dx = 0; dx < f; ++dx) {
        const platform::Rgba p = seite.Pixel(f * x + dx, f * y + dy);
        if (p.a > best.a) best = p;
      }
    }
    return best;
  }
  static int Deckung(const platform::Image& seite, int x, int y) { return Alt(seite, x, y).a; }

  float ende_ = 0;
};

TEST_F(ZeilenTest, OneBarStaysOnTheFirstLineAndItsStaffStartsBeforeTheFirstNote) {
  ASSERT_EQ(PDF_TYP::CreatePDF("", 0.5f, 1), 1);
  PDF_TYP::NotenZeilen(-1, -1, ende_, 1);
  EXPECT_EQ(PDF_TYP::PdfX, 40);
  EXPECT_EQ(PDF_TYP::PdfY, 85);
  ASSERT_EQ(PDF_TYP::FinishPDF(), 1);
  // Staff start 40 + (220 - 120) / 2 = 90 units, end 40 + 270.5 + 18 = 328.5; the top line at
  // 85 + 80 / 2 = 125 units, 62.5 pixels.
  const platform::Image& seite = PdfVorschau[0];
  EXPECT_GT(Deckung(seite, 46, 62), 0);
  EXPECT_EQ(Deckung(seite, 43, 62), 0);
  EXPECT_GT(Deckung(seite, 163, 62), 0);
  EXPECT_EQ(Deckung(seite, 166, 62), 0);
  // Five lines ten units apart, and no second system.
  for (int i = 0; i < 5; ++i) EXPECT_GT(Deckung(seite, 100, 62 + 5 * i), 0) << i;
  EXPECT_EQ(Deckung(seite, 100, 112), 0);
  EXPECT_EQ(PdfVorschau[1].Empty(), true);
}

TEST_F(ZeilenTest, ABarThatDoesNotFitBesideTheLastStartsANewLine) {
  ASSERT_EQ(PDF_TYP::CreatePDF("", 0.5f, 1), 1);
  struct Fall {
    float x2;
    int x, y;  // the cursor where the bar is placed
  };
  // Half widths: 140 fits twice on a line (40 + 188 + 140 + 18 = 386 of 400), 150 does not.
  const std::vector<Fall> faelle = {{280, 40, 85}, {280, 228, 85}, {300, 40, 255}};
  for (const Fall& f : faelle) {
    PDF_TYP::NotenZeilen(-1, -1, f.x2, 1);
    EXPECT_EQ(PDF_TYP::PdfX, f.x) << f.x2;
    EXPECT_EQ(PDF_TYP::PdfY, f.y) << f.x2;
    PDF_TYP::SetZeile(static_cast<int>(f.x2));
  }
  EXPECT_EQ(PDF_TYP::PdfX, 40 + 150 + 48);
  // A line with a two-stave bar gets the full distance (its lower staff and counting), a
  // line of one-stave bars 170 units.
  ASSERT_EQ(PDF_TYP::CreatePDF("", 0.3f, 1), 1);
  for (const int systeme : {2, 1, 1}) {
    PDF_TYP::NotenZeilen(-1, -1, 1000, systeme);
    PDF_TYP::SetZeile(1000);
  }
  EXPECT_EQ(PDF_TYP::PdfY, 85 + 250 + 170);
}

TEST_F(ZeilenTest, ALineThatWouldStartTooLowBeginsANewPage) {
  struct Fall {
    int preview;
    int neueSeiteY;
  };
  for (const Fall f : {Fall{1, 85}, Fall{0, 40}}) {
    ASSERT_EQ(PDF_TYP::CreatePDF(root_ + "/seiten.pdf", 0.5f, f.preview), 1);
    Takt(ende_);
    Takt(ende_);
    EXPECT_EQ(PDF_TYP::PdfY, 255);  // a line of one stave 170 below: 255 + 200 <= 594
    Takt(ende_);
    EXPECT_EQ(PDF_TYP::PdfX, 40 + 270 + 48);
    EXPECT_EQ(PDF_TYP::PdfY, f.neueSeiteY) << f.preview;
    ASSERT_EQ(PDF_TYP::FinishPDF(), 1);
  }
  EXPECT_FALSE(PdfVorschau[1].Empty() && PdfVorschau[0].Empty());
  EXPECT_EQ(Seiten(root_ + "/seiten.pdf"), 2);
}

TEST_F(ZeilenTest, ABarTooWideForAnyLineIsNarrowedToEndAtTheLinesEnd) {
  ASSERT_EQ(PDF_TYP::CreatePDF("", 0.5f, 1), 1);
  Takt(ende_);
  // Sixteen sixteenths fill the screen's bar to 1070 pixels: 535 units, more than a line.
  const float breit = 1070;
  PDF_TYP::NotenZeilen(-1, -1, breit, 1);
  EXPECT_EQ(PDF_TYP::PdfX, 40);
  EXPECT_EQ(PDF_TYP::PdfY, 255);  // the next line, not one left empty before it
  EXPECT_LT(PDF_TYP::Stauchung(), 1.0f);
  EXPECT_FLOAT_EQ(PDF_TYP::SeitenX(breit) + 18, 210 / 0.5f - PDF_TYP::kRandRechts);
  // Clef and time signature left of the first note keep their places.
  EXPECT_FLOAT_EQ(PDF_TYP::SeitenX(130), 40 + 65);
  PDF_TYP::SetZeile(static_cast<int>(breit));
  EXPECT_LE(PDF_TYP::PdfX, 400 - 18 + 48);

  // At its first place on a page it is narrowed as well, rather than leaving a line empty.
  PDF_TYP::FinishPDF();
  ASSERT_EQ(PDF_TYP::CreatePDF("", 0.5f, 1), 1);
  PDF_TYP::NotenZeilen(-1, -1, breit, 1);
  EXPECT_EQ(PDF_TYP::PdfY, 85);
  EXPECT_LT(PDF_TYP::Stauchung(), 1.0f);
}

TEST_F(ZeilenTest, TwoSystemBarsHaveTenStaffLinesAndLongerBarLines) {
  ASSERT_EQ(PDF_TYP::CreatePDF("", 0.5f, 1), 1);
  ZweiSysteme = 1;
  PDF_TYP::NotenZeilen(-1, -1, ende_, 2);
  PDF_TYP::Male(400, 80, 101, 0, 0, "", 0);  // a thin bar line at page x 240 from y 125
  ASSERT_EQ(PDF_TYP::FinishPDF(), 1);
  const platform::Image& seite = PdfVorschau[0];
  for (int i = 0; i < 5; ++i) {
    EXPECT_GT(Deckung(seite, 100, 62 + 5 * i), 0) << i;
    EXPECT_GT(Deckung(seite, 100, 112 + 5 * i), 0) << i;  // 100 units lower
  }
  // 1 x 20 x 5 + 40 = 140 units long: from 125 to 265 units.
  EXPECT_GT(Deckung(seite, 120, 131), 0);
  EXPECT_EQ(Deckung(seite, 120, 134), 0);
  ZweiSysteme = 0;
}

TEST_F(ZeilenTest, TextsWaitForTheEndOfTheirPageAndAreBlack) {
  ASSERT_EQ(PDF_TYP::CreatePDF("", 0.5f, 1), 1);
  PDF_TYP::NotenZeilen(-1, -1, ende_, 1);
  // Light grey on screen (colour code 10), the counting syllable "8" at screen (300, 300).
  PDF_TYP::Male(300, 300, 1105, 1.0f, 10, "8", 0);
  ASSERT_EQ(PDF_TYP::WorkAroundListe.size(), 1u);
  EXPECT_EQ(PDF_TYP::WorkAroundListe[0].X, 190);
  EXPECT_EQ(PDF_TYP::WorkAroundListe[0].Y, 235);
  ASSERT_EQ(PDF_TYP::FinishPDF(), 1);
  EXPECT_TRUE(PDF_TYP::WorkAroundListe.empty());
  // Font size 25, baseline 24 below the text's place: ink between 241 and 259 units.
  const platform::Image& seite = PdfVorschau[0];
  int schwarz = 0;
  for (int y = 118; y < 131; ++y) {
    for (int x = 95; x < 104; ++x) {
      const platform::Rgba p = Alt(seite, x, y);
      if (p.a > 200 && p.r < 30 && p.g < 30 && p.b < 30) ++schwarz;
    }
  }
  EXPECT_GT(schwarz, 10);
}

TEST_F(ZeilenTest, ASmallTextSitsOnItsOwnBaselineAsOnScreen) {
  // The clef's "8" (scale 0.4): a fixed baseline 24 below its place would put it onto the
  // staff; at 24 x 0.4 it sits where the window shows it.
  ASSERT_EQ(PDF_TYP::CreatePDF("", 0.5f, 1), 1);
  PDF_TYP::NotenZeilen(-1, -1, ende_, 1);
  PDF_TYP::Male(300, 500, 1105, 0.4f, 11, "8", 0);  // page (190, 335): baseline at 344.6
  ASSERT_EQ(PDF_TYP::FinishPDF(), 1);
  auto tinte = [](const platform::Image& seite, int von, int bis) {
    int n = 0;
    for (int y = von; y < bis; ++y) {
      for (int x = 94; x < 100; ++x) n += Alt(seite, x, y).a > 100 ? 1 : 0;
    }
    return n;
  };
  EXPECT_GT(tinte(PdfVorschau[0], 168, 173), 0);
  EXPECT_EQ(tinte(PdfVorschau[0], 175, 182), 0);
}

TEST_F(ZeilenTest, AWholeBarReachesThePageThroughDrawPdf) {
  ASSERT_EQ(PDF_TYP::CreatePDF("", 0.5f, 1), 1);
  PDF_TYP::SetzeTaktTitel("1. Vier.tkt");
  ASSERT_EQ(BildElement::DrawPDF(), 1);
  EXPECT_EQ(PDF_TYP::PdfX, 40 + 270 + 48);
  // The time signature's two digits, the clef's "8", the counting and the bar's name.
  std::vector<std::string> texte;
  for (const WorkAroundType& w : PDF_TYP::WorkAroundListe) texte.push_back(w.T);
  EXPECT_EQ(texte.front(), "1. Vier.tkt");
  EXPECT_NE(std::find(texte.begin(), texte.end(), "8"), texte.end());
  EXPECT_GE(texte.size(), 1u + 3u + 4u);
  ASSERT_EQ(PDF_TYP::FinishPDF(), 1);
}

}  // namespace
