// SPDX-License-Identifier: GPL-3.0-or-later
// Picture elements: notes and rests standing alone, the bar frame, finding a note under a
// click, and the hand-over to the score.
#include <gtest/gtest.h>

#include <tuple>

#include "notation/draw_pdf.h"
#include "notation/element_text.h"
#include "notation_fixture.h"

class ElementTest : public NotationTest {
 protected:
  using E = std::tuple<int, int, int, int>;  // kind, X, Y, OriginalPos
  static std::vector<E> Liste() {
    std::vector<E> liste;
    for (const BildElement& e : BildListe)
      liste.emplace_back(e.Typ, static_cast<int>(e.X), static_cast<int>(e.Y), e.OriginalPos);
    return liste;
  }
};

TEST_F(ElementTest, NotesAndRestsStandingAlone) {
  const struct Fall {
    int notenTyp, lang;
    // For x 500, y 100, tick 7 at scale 10: a head on the second line, whose dot goes into
    // the space above.
    std::vector<E> elemente;
  } faelle[] = {
      {1, 96, {{0, 500, 100, 7}}},
      {1, 64, {{0, 500, 100, 7}}},
      {1, 144, {{0, 500, 100, 7}, {104, 500, 90, 7}}},
      {1, 32, {{1, 500, 100, 7}}},
      {1, 72, {{1, 500, 100, 7}, {104, 500, 90, 7}}},
      {1, 16, {{2, 500, 100, 7}}},
      {1, 36, {{2, 500, 100, 7}, {104, 500, 90, 7}}},
      {1, 9, {{104, 500, 90, 7}}},
      {1, 12, {}},
      {2, 96, {{106, 500, 100, 7}}},
      {2, 144, {{106, 500, 100, 7}, {104, 530, 130, 7}}},
      {2, 48, {{107, 500, 100, 7}}},
      {2, 72, {{107, 500, 100, 7}, {104, 530, 130, 7}}},
      {2, 24, {{12, 500, 100, 7}}},
      {2, 36, {{12, 500, 100, 7}, {104, 500, 130, 7}}},
      {2, 8, {{13, 500, 92, 7}}},
      {2, 18, {{13, 500, 92, 7}, {104, 500, 130, 7}}},
      {2, 4, {{14, 500, 112, 7}}},
      {2, 9, {}},
      {2, 5, {}},
      {3, 24, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.notenTyp) + "/" + std::to_string(f.lang));
    BildElement::ResetListe();
    BildElement::TypFinden(500, 100, f.lang, f.notenTyp, 1, 7);
    EXPECT_EQ(Liste(), f.elemente);
    // Only the note's picture carries the tie flag.
    for (const BildElement& e : BildListe) EXPECT_EQ(e.HalteBogen, f.notenTyp == 1 && e.Typ < 101 ? 1 : 0);
  }
}

TEST_F(ElementTest, TheFrameOfATwoSystemBar) {
  ASSERT_EQ(Takt("4|0|4", "24|100|1", {N(0, 96), N(0, 96, 4, 0, 2)}), 1);
  const int x0 = PosTyp::GetXPos(0), xe = PosTyp::GetXPos(96);
  const int x1 = xe + 30;
  std::vector<E> rahmen;
  std::vector<std::string> texte;
  for (const BildElement& e : BildListe) {
    if (e.OriginalPos != -1 || (e.Typ == Art::Text && e.H == 10.0f)) continue;
    rahmen.emplace_back(e.Typ, static_cast<int>(e.X), static_cast<int>(e.Y), -1);
    if (e.Typ == Art::Text) texte.push_back(e.T);
  }
  EXPECT_EQ(rahmen, (std::vector<E>{{101, x0 - 120, 80, -1},
                                    {18, x0 - 140, 80, -1},
                                    {101, x1, 80, -1},
                                    {102, x1 + 5, 80, -1},
                                    {103, x1 - 20, 80, -1},
                                    {103, x1 - 20, 280, -1},
                                    {19, x0 - 90, 140, -1},
                                    {105, x0 - 91, 35, -1},
                                    {105, x0 - 60, 70, -1},
                                    {105, x0 - 60, 110, -1},
                                    {19, x0 - 90, 340, -1},
                                    {105, x0 - 60, 270, -1},
                                    {105, x0 - 60, 310, -1}}));
  EXPECT_EQ(texte, (std::vector<std::string>{"8", "4", "4", "4", "4"}));
}

TEST_F(ElementTest, DoubleBarsNamesAndMetres) {
  // Two 3/4 bars: a middle bar line, and 3 over 4 (not 6 over 4).
  ASSERT_EQ(Takt("4|1|6", "24|100|0", Folge(std::vector<std::pair<int, int>>(6, {24, 2}))), 1);
  std::vector<std::string> texte;
  int striche = 0;
  for (const BildElement& e : BildListe) {
    if (e.Typ == Art::Text && e.H == 11.0f) texte.push_back(e.T);
    if (e.Typ == Art::Taktstrich) ++striche;
  }
  EXPECT_EQ(texte, (std::vector<std::string>{"8", "3", "4"}));
  EXPECT_EQ(striche, 3);
  EXPECT_EQ(static_cast<int>(Elemente(Art::Taktstrich)[2].X), PosTyp::GetXPos(72) - 60);

  // 12/8 as two 6/8 bars shows 6 over 8; the thumbnail's name sits above the bar.
  NamenAnzeigen = 1;
  AktTaktDatei = "Takt0000123.tkt";
  ASSERT_EQ(Takt("8|1|12", "36|100|0", Folge(std::vector<std::pair<int, int>>(12, {12, 2}))), 1);
  texte.clear();
  for (const BildElement& e : BildListe) {
    if (e.Typ == Art::Text && e.H == 11.0f) texte.push_back(e.T);
  }
  EXPECT_EQ(texte, (std::vector<std::string>{"Takt0000123.tkt", "8", "6", "8"}));
}

TEST_F(ElementTest, TheNoteUnderAClick) {
  ASSERT_EQ(Takt("4|0|4", "24|100|0", Folge({{12, 2}, {12, 4}, {24, 2}, {48, 2}})), 1);
  // Heads and stems of beamed notes, and note pictures, carry their tick; beams, texts and
  // bar lines do not. The tolerance is 5 pixels whatever the scale.
  EXPECT_EQ(BildElement::OriginalPosBei(static_cast<int>(X(12)) + 4), 12);
  EXPECT_EQ(BildElement::OriginalPosBei(static_cast<int>(X(12)) - 4), 12);
  EXPECT_EQ(BildElement::OriginalPosBei(static_cast<int>(X(48)) + 4), 48);
  EXPECT_EQ(BildElement::OriginalPosBei(static_cast<int>(X(48)) + 6), -1);
  EXPECT_EQ(BildElement::OriginalPosBei(PosTyp::GetXPos(0) - 120), -1);  // the first bar line
  const BildElement balken = Elemente(Art::Balken)[0];
  EXPECT_EQ(BildElement::OriginalPosBei(static_cast<int>(balken.X)), 0);  // the stem of tick 0
}

TEST_F(ElementTest, TheScoreGetsStaffLinesEveryElementAndTheAdvance) {
  struct Aufnahme : PdfEmpfaenger {
    std::vector<std::string> ruf;
    void NotenZeilen(float x1, float y, float x2, int systeme) override {
      ruf.push_back("NotenZeilen " + std::to_string(static_cast<int>(x1)) + " " +
                    std::to_string(static_cast<int>(y)) + " " + std::to_string(static_cast<int>(x2)) + " " +
                    std::to_string(systeme));
    }
    void Male(float, float, int typ, float, float, const std::string& t, int halteBogen) override {
      ruf.push_back("Male " + std::to_string(typ) + " " + t + " " + std::to_string(halteBogen));
    }
    void SetZeile(int w, int zweiter) override {
      ruf.push_back("SetZeile " + std::to_string(w) + " " + std::to_string(zweiter));
    }
  } aufnahme;

  ASSERT_EQ(Takt("4|0|4", "24|100|1", {N(0, 48), N(48, 48, 2, 1), N(0, 96, 4, 0, 2)}), 1);
  // The program's score receives the bars; without any score nothing is handed over.
  PdfEmpfaenger* partitur = AktuellerPdfEmpfaenger();
  SetzePdfEmpfaenger(nullptr);
  EXPECT_EQ(BildElement::DrawPDF(), 0);
  SetzePdfEmpfaenger(&aufnahme);
  EXPECT_EQ(BildElement::DrawPDF(), 1);
  SetzePdfEmpfaenger(partitur);
  ASSERT_EQ(aufnahme.ruf.size(), BildListe.size() + 2);
  EXPECT_EQ(aufnahme.ruf.front(), "NotenZeilen -1 -1 " + std::to_string(PosTyp::GetXPos(96)) + " 2");
  EXPECT_EQ(aufnahme.ruf[1], "Male 1  0");
  EXPECT_EQ(aufnahme.ruf[3], "Male 1  1");  // the tied half keeps its tie flag
  EXPECT_EQ(aufnahme.ruf.back(), "SetZeile " + std::to_string(PosTyp::GetXPos(96)) + " -1");
  int texte = 0;
  for (const std::string& r : aufnahme.ruf) texte += r.rfind("Male 1105 ", 0) == 0;
  EXPECT_EQ(texte, 4 + 5);  // counting 1-4, and "8" with two time signatures
}

TEST_F(ElementTest, ElementsAsText) {
  BildElement::ResetListe();
  BildElement::AddElement(232, 90, Art::Balken, -1, 288.9214f, 70.0f, "", 0);
  BildElement::AddElement(210, 205, Art::Text, -1, 0.7f, 10, "ta-", 0);
  BildElement::AddElement(220, 160, Art::Kopf, 12, 0, 0, "a\tb", 1);
  EXPECT_EQ(ElementListeText(),
            "110\t232\t90\t288.921\t70\t\t-1\t0\n"
            "105\t210\t205\t0.7\t10\tta-\t-1\t0\n"
            "5\t220\t160\t0\t0\ta b\t12\t1\n");
}
