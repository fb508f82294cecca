// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the bar: bar lines, rest blocks, the selected note in red, the adjustment marks,
// the tie's kept picture, thumbnails, and drawing without pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "notation/bogen_malen.h"
#include "notation/farb_tabelle.h"
#include "notation/takt_foto.h"
#include "notation/takt_malen.h"
#include "notation_fixture.h"

using platform::Rgba;

class DrawingTest : public NotationTest {
 protected:
  static bool Dunkel(Rgba p) { return p.r < 60 && p.g < 60 && p.b < 60; }
  static bool Weiss(Rgba p) { return p.r > 240 && p.g > 240 && p.b > 240; }
  static bool Rot(Rgba p) { return p.r > 200 && p.g < 60 && p.b < 60; }
  static long DunkleStellen(platform::Canvas& bild) {
    long n = 0;
    for (int y = 0; y < bild.Height(); ++y)
      for (int x = 0; x < bild.Width(); ++x) n += Dunkel(bild.Pixel(x, y));
    return n;
  }
};

TEST_F(DrawingTest, BarLinesOfTwoSystemsAre280PixelsHigh) {
  ASSERT_EQ(Takt("4|0|4", "24|100|1", {N(0, 96), N(0, 96, 4, 0, 2)}), 1);
  platform::Canvas bild = MaleTaktBild();
  ASSERT_TRUE(bild.Ok());
  const int x = PosTyp::GetXPos(0) - 120;  // the first bar line, 2 pixels wide
  for (int y : {80, 81, 200, 300, 359}) EXPECT_TRUE(Dunkel(bild.Pixel(x + 1, y))) << y;
  EXPECT_TRUE(Weiss(bild.Pixel(x + 1, 79)));
  EXPECT_TRUE(Weiss(bild.Pixel(x + 1, 361)));
  // One system: 8 units.
  ASSERT_EQ(Takt("4|0|4", "24|100|0", {N(0, 96)}), 1);
  bild = MaleTaktBild();
  EXPECT_TRUE(Dunkel(bild.Pixel(x + 1, 159)));
  EXPECT_TRUE(Weiss(bild.Pixel(x + 1, 162)));
}

TEST_F(DrawingTest, WholeRestsHangFromALineHalfRestsSitOnOne) {
  ASSERT_EQ(Takt("4|0|4", "24|100|0", {P(0, 48), P(48, 48)}), 1);
  // Drawn over a whole rest's place: the block 2 to 3 units below the top line, under the
  // second line; a half rest's 3 to 4 units below, on the middle line.
  BildElement::ResetListe();
  BildElement::AddElement(300, 80, Art::GanzePause, 0, 0, 0, "", 0);
  BildElement::AddElement(500, 80, Art::HalbePause, 48, 0, 0, "", 0);
  platform::Canvas bild = MaleTaktBild();
  EXPECT_TRUE(Dunkel(bild.Pixel(320, 105)));
  EXPECT_TRUE(Weiss(bild.Pixel(320, 95)));
  EXPECT_TRUE(Weiss(bild.Pixel(320, 115)));
  EXPECT_TRUE(Dunkel(bild.Pixel(520, 115)));
  EXPECT_TRUE(Weiss(bild.Pixel(520, 105)));
  EXPECT_TRUE(Weiss(bild.Pixel(520, 125)));
}

TEST_F(DrawingTest, TheSelectedBeamedNoteTurnsRedButNotItsBeam) {
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{12, 2}, {12, 2}, {72, 2}})), 1);
  AuswahlPos = 12, AuswahlSystem = 1;
  platform::Canvas bild = MaleTaktBild();
  const int x12 = static_cast<int>(X(12)), x0 = static_cast<int>(X(0));
  EXPECT_TRUE(Rot(bild.Pixel(x12 + 1, 160)));                // head
  EXPECT_TRUE(Rot(bild.Pixel(x12 + 13, 130)));               // stem
  EXPECT_TRUE(Dunkel(bild.Pixel(x0 + 1, 160)));              // the other head
  EXPECT_TRUE(Dunkel(bild.Pixel((x0 + x12) / 2 + 12, 93)));  // the beam
  // The same tick in the other system is not selected.
  AuswahlSystem = 2;
  bild = MaleTaktBild();
  EXPECT_TRUE(Dunkel(bild.Pixel(x12 + 1, 160)));
}

TEST_F(DrawingTest, TheAdjustmentRunMarksItsQuarters) {
  ASSERT_EQ(Takt("4|1|8", "24|80|0", Folge(std::vector<std::pair<int, int>>(8, {24, 2}))), 1);
  Justiermodus = 1;
  platform::Canvas bild = MaleTaktBild();
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Dunkel(bild.Pixel(PosTyp::GetXPos(24 * i), 300))) << i;
  Justiermodus = 0;
  bild = MaleTaktBild();
  EXPECT_TRUE(Weiss(bild.Pixel(PosTyp::GetXPos(24), 300)));
}

TEST_F(DrawingTest, TheKeptTieLooksLikeTheOneDrawnOvalByOval) {
  for (float m : {10.0f, 4.0f}) {
    SCOPED_TRACE(m);
    Massstab = m;
    platform::Canvas direkt(300, 80), gepuffert(300, 80);
    for (platform::Canvas* c : {&direkt, &gepuffert}) {
      c->Clear(255, 255, 255);
      c->SetColor(1, 1, 1);
    }
    MaleHalteBogen(direkt, 25, 20, 240);
    MaleHalteBogenGepuffert(gepuffert, 25, 20, 240);
    int schlimmste = 0, dunkel = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 300; ++x) {
        const Rgba a = direkt.Pixel(x, y), b = gepuffert.Pixel(x, y);
        schlimmste = std::max({schlimmste, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        dunkel += a.r < 250;
      }
    EXPECT_LE(schlimmste, 4);
    EXPECT_GT(dunkel, 150) << "no arc";  // soft and grey, at small scales faint
    // Its lowest point in the middle, 20 pixels down.
    EXPECT_LT(direkt.Pixel(145, 40).r, m == 10.0f ? 150 : 240);
    EXPECT_GT(direkt.Pixel(145, 20).r, 250);
  }
  SetzeMassstab(10);
}

TEST_F(DrawingTest, ThumbnailsAreGrabbedFromThePaper) {
  ASSERT_EQ(Takt("4|0|4", "24|100|1", {N(0, 96), N(0, 96, 4, 0, 2)}), 1);
  platform::Canvas bild = MaleTaktBild();
  SetzeLeinwand(&bild);
  const int x = static_cast<int>(40 + PosTyp::GetXPos(96) - 60);
  platform::Image foto = TaktFoto(9999);
  ASSERT_FALSE(foto.Empty());
  EXPECT_EQ(foto.Width(), x);
  EXPECT_EQ(foto.Height(), 380);
  EXPECT_EQ(foto.Pixel(0, 0), (Rgba{255, 255, 255, 255}));  // the paper's corner
  // Narrower: the end of the bar is kept, then the start is cut off.
  EXPECT_EQ(TaktFoto(x - 20).Width(), x - 20);
  EXPECT_EQ(TaktFoto(100).Width(), 100);
  SetzeLeinwand(nullptr);
}

TEST_F(DrawingTest, MissingPicturesAreNamedAndLeftOut) {
  DatenPfad = root_ + "/nowhere/";
  const std::vector<std::string> fehlend = LadeNotenBilder();
  EXPECT_EQ(fehlend.size(), 11u + 4 + 1);
  EXPECT_NE(std::find(fehlend.begin(), fehlend.end(), "Schlussel.png"), fehlend.end());
  EXPECT_NE(std::find(fehlend.begin(), fehlend.end(), "times.ttf"), fehlend.end());
  ASSERT_EQ(Takt("4|0|4", "24|100|1", Folge({{24, 2}, {12, 2}, {12, 2}, {48, -1}})), 1);
  platform::Canvas bild = MaleTaktBild();  // beams and lines still come, pictures do not
  ASSERT_TRUE(bild.Ok());
  const int x = PosTyp::GetXPos(0) - 120;  // the first bar line
  EXPECT_TRUE(Dunkel(bild.Pixel(x + 1, 200)));
  const long ohneBilder = DunkleStellen(bild);
  DatenPfad = platform::kDataPrefix;
  EXPECT_TRUE(LadeNotenBilder().empty());
  platform::Canvas mit = MaleTaktBild();
  const long mitBildern = DunkleStellen(mit);
  EXPECT_GT(ohneBilder, 0);
  EXPECT_GT(mitBildern, ohneBilder + 500);  // clef, heads and rest
}

TEST_F(DrawingTest, ColourCodes) {
  const std::tuple<int, int, int> tabelle[] = {
      {0, 255, 0},     {80, 255, 0}, {165, 255, 0},   {255, 255, 0},   {255, 160, 0},
      {255, 80, 0},    {255, 0, 0},  {255, 100, 100}, {255, 255, 255}, {100, 255, 100},
      {200, 200, 200}, {1, 1, 1},    {232, 232, 232}, {95, 101, 117},
  };
  int r = -1, g = -1, b = -1;
  for (int code = 0; code < 14; ++code) {
    ASSERT_TRUE(FarbeVonCode(code, &r, &g, &b)) << code;
    EXPECT_EQ(std::make_tuple(r, g, b), tabelle[code]) << code;
  }
  EXPECT_FALSE(FarbeVonCode(14, &r, &g, &b));
  EXPECT_FALSE(FarbeVonCode(-1, &r, &g, &b));
  EXPECT_EQ(std::make_tuple(r, g, b), tabelle[13]);  // an unknown code leaves them as they were
}
