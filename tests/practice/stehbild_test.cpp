// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of a run made from the kept picture of the standing bar: pixel for pixel what a
// full repaint gives, frame after frame and after a change of bar, size, density or
// scale; the standing bar painted once per bar; only what moved reported as changed.
#include "notation/stehbild.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "practice/tipp_eingabe.h"
#include "practice_fixture.h"

namespace {

bool GleicheBilder(platform::Canvas& a, platform::Canvas& b) {
  if (a.PixelWidth() != b.PixelWidth() || a.PixelHeight() != b.PixelHeight()) return false;
  return std::memcmp(a.Data(), b.Data(), static_cast<size_t>(a.Stride()) * a.PixelHeight()) == 0;
}

class StehbildTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    TickeWieDasFenster([this] { Bild(); });
  }

  // One frame from the kept picture on the test's canvas, and the same frame painted in full
  // on another one. A frame whose painting moved the run on (a pass dropped, another bar)
  // is not painted twice: the second painting would show the state after it.
  void Bild() {
    const int runde = Runde;
    const size_t marker = SchussListe.size();
    const std::string takt = AktTaktDatei;
    SetzeLeinwand(&leinwand_);
    letzte_ = MaleTaktMitStehbild();
    ++bilder_;
    if (!letzte_.alles) {
      ++teilweise_;
      if (letzte_.bereiche.empty()) ++unveraendert_;
    }
    if (Runde == runde && SchussListe.size() == marker && AktTaktDatei == takt) {
      SetzeLeinwand(&voll_);
      MaleTakt();
      SetzeLeinwand(&leinwand_);
      ++verglichen_;
      EXPECT_TRUE(GleicheBilder(leinwand_, voll_)) << "frame " << bilder_;
    }
  }

  // The taps of one pass that begins at `anfang`, each held 60 ms; false when the run moved
  // to another bar meanwhile.
  bool Pass(int64_t anfang, const std::vector<int>& ms) {
    const int64_t basis = StartZeit;
    for (int t : ms) {
      TickeBis(anfang + t);
      TippEingabe('5', 1);
      TickeBis(anfang + t + 60);
      TippEingabe('5', 0);
      if (StartZeit != basis) return false;
    }
    return true;
  }

  // Both canvases at the same size and density.
  void Groesse(int w, int h, double dichte) {
    for (platform::Canvas* c : {&leinwand_, &voll_}) {
      ASSERT_TRUE(c->SetDeviceScale(dichte));
      ASSERT_TRUE(c->Resize(w, h));
    }
  }

  long bilder_ = 0, verglichen_ = 0, teilweise_ = 0, unveraendert_ = 0;
  LeinwandAenderung letzte_;
  platform::Canvas voll_{1200, 560};
};

TEST_F(StehbildTest, ARunPaintsTheStandingBarOncePerBarAndEveryFrameEqualsAFullRepaint) {
  const std::string viertel = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  const std::string halbe =
      SchreibeTakt("Takt7351002.tkt", TaktText("4|0|4", 125, 0, {N(0, 48), N(48, 24), N(72, 24)}));
  AktModus = 4;
  AktDatei = SchreibeLektion("Erste Schritte.LSN", {viertel, halbe});
  Mdi::StartAls(2, 0);
  info_.Schliessen();
  TickeBis(clock_.ms + 304);
  const int64_t s1 = StartZeit;
  ASSERT_EQ(UebungLaeuft, 1);

  // Three passes of one bar: the standing bar is painted at most once, in the first frame.
  const long vorher = StehbildGemalt();
  const long bilderVorher = bilder_;
  for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(Pass(s1 + pass * 1920, {0, 480, 960, 1440}));
  EXPECT_GT(bilder_ - bilderVorher, 300);
  EXPECT_LE(StehbildGemalt() - vorher, 1);
  // Frames report only the rectangles that changed, and none when nothing moved.
  EXPECT_GT(teilweise_, 300);
  EXPECT_GT(unveraendert_, 0);
  EXPECT_LT(unveraendert_, teilweise_);

  // Good passes take the run to the next bar: its standing picture is painted once more.
  const long vorDemWechsel = StehbildGemalt();
  int pass = 3;
  while (Pass(s1 + pass * 1920, {0, 480, 960, 1440})) ASSERT_LT(++pass, 20) << "the run never moved on";
  ASSERT_EQ(AktTaktDatei, halbe);
  const int64_t s2 = StartZeit;
  ASSERT_TRUE(Pass(s2, {0, 960, 1440}));
  ASSERT_TRUE(Pass(s2 + 1920, {0, 960}));
  EXPECT_EQ(StehbildGemalt() - vorDemWechsel, 1);

  // A new size, density or scale paints it afresh, and the frames still equal full repaints.
  for (const auto& [w, h, dichte, massstab] : std::vector<std::tuple<int, int, double, float>>{
           {1000, 500, 1.0, 10.0f}, {1000, 500, 2.0, 10.0f}, {1000, 500, 2.0, 12.0f}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h << " at " << dichte << ", scale " << massstab);
    Groesse(w, h, dichte);
    SetzeMassstab(massstab);
    const long gemalt = StehbildGemalt();
    const long verglichenVorher = verglichen_;
    TickeBis(clock_.ms + 400);
    EXPECT_EQ(StehbildGemalt() - gemalt, 1);
    EXPECT_GT(verglichen_ - verglichenVorher, 20);
  }
  EXPECT_GT(verglichen_, 500);
}

// The canvas painted by other means (another mode, the progress page) is never taken for
// the kept picture's frame: the next frame starts from a full copy.
TEST_F(StehbildTest, ACanvasPaintedByOtherMeansStartsFromAFullCopy) {
  LaufTakt(TaktText("4|0|4", 125, 0, VierViertel()));
  SetzeLeinwand(&leinwand_);
  EXPECT_TRUE(MaleTaktMitStehbild().alles);
  EXPECT_FALSE(MaleTaktMitStehbild().alles);
  leinwand_.Clear(0, 0, 255);
  StehbildVergessen();
  EXPECT_TRUE(MaleTaktMitStehbild().alles);
  SetzeLeinwand(&voll_);
  MaleTakt();
  EXPECT_TRUE(GleicheBilder(leinwand_, voll_));
}

// A frame in which nothing moved paints nothing: a pixel of the cursor's track changed
// behind the painting's back stays; the next move of the cursor paints again, and the frame
// equals a full repaint.
TEST_F(StehbildTest, AFrameInWhichNothingMovedLeavesTheCanvasAlone) {
  LaufTakt(TaktText("4|0|4", 125, 0, VierViertel()));
  ASSERT_EQ(UebungLaeuft, 1);
  SetzeLeinwand(&leinwand_);
  MaleTaktMitStehbild();
  const int x = PosTyp::GetXPos(0) + 1, y = RandOben - 8;
  const auto* zeile = reinterpret_cast<const uint32_t*>(leinwand_.Data() + y * leinwand_.Stride());
  const uint32_t& pixel = zeile[x];
  const uint32_t spur = pixel;
  leinwand_.SetColor(0, 0, 255);
  leinwand_.DrawRect(x, y, 1, 1);
  const uint32_t fremd = pixel;
  ASSERT_NE(fremd, spur);

  const LeinwandAenderung ruhig = MaleTaktMitStehbild();
  EXPECT_FALSE(ruhig.alles);
  EXPECT_TRUE(ruhig.bereiche.empty());
  EXPECT_EQ(pixel, fremd);

  CursorX += 7;
  const LeinwandAenderung bewegt = MaleTaktMitStehbild();
  EXPECT_FALSE(bewegt.alles);
  EXPECT_FALSE(bewegt.bereiche.empty());
  EXPECT_EQ(pixel, spur);
  SetzeLeinwand(&voll_);
  MaleTakt();
  EXPECT_TRUE(GleicheBilder(leinwand_, voll_));
}

}  // namespace
