// SPDX-License-Identifier: GPL-3.0-or-later
// The rating report: the template placeholders, the report's values and grade words, and
// the written page (Latin-1, CR LF) from the shipped template.
#include "practice/bewertung.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/language_file.h"
#include "practice/vorlage.h"
#include "practice_fixture.h"

namespace {

class BewertungTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    ASSERT_EQ(LadeSprachen(), 3);
    AktSprache = 1;  // the German page unless a test says otherwise
  }
};

TEST_F(BewertungTest, PlaceholderSyntax) {
  LektionsName = "Achtel";
  TaktAnzahl = 12;
  GesamtProzent = 7;
  struct Fall {
    const char* zeile;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"erreichte Leistung: {003}", "erreichte Leistung: 7%"},
      {"x{008}y", "x!PARSER-ERROR!y"},
      {"{002} Takte", "{002} Takte"},           // a brace in the first column starts nothing
      {"a {001} b {002}", "a Achtel b {002}"},  // only the first one
      {"x{1}abc", "xAchtelc"},                  // five characters give way, whatever they are
      {"x{abc}y", "x!PARSER-ERROR!y"},          // no digits: number 0
      {"x{002", "x12"},                         // the line ends early
      {"ohne Klammer", "ohne Klammer"},
      {"", ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(BewertungsZeile(f.zeile), f.erwartet) << f.zeile;
}

TEST_F(BewertungTest, GradeWordsAndThePercentage) {
  struct Fall {
    int g;
    const char* wort;
  };
  const Fall faelle[] = {{120, "Spitzenleistung!"},
                         {91, "Spitzenleistung!"},
                         {90, "Sehr gut!"},
                         {79, "Sehr gut!"},
                         {78, "Gut!"},
                         {67, "Gut!"},
                         {66, "Ganz ordentlich!"},
                         {55, "Ganz ordentlich!"},
                         {54, "Ausreichend"},
                         {43, "Ausreichend"},
                         {42, "Genügend"},
                         {31, "Genügend"},
                         {30, "Mangelhaft"},
                         {19, "Mangelhaft"},
                         {18, "Ungenügend"},
                         {0, "Ungenügend"}};
  for (const Fall& f : faelle) EXPECT_EQ(NotenWort(f.g), f.wort) << f.g;
  // The same grades in the other two languages.
  AktSprache = 0;
  EXPECT_EQ(NotenWort(91), "Outstanding!");
  EXPECT_EQ(NotenWort(42), "Adequate");
  EXPECT_EQ(NotenWort(18), "Insufficient");
  AktSprache = 2;
  EXPECT_EQ(NotenWort(91), "Vynikající!");
  EXPECT_EQ(NotenWort(18), "Nedostatečné");
  // No leading zeros, as in the panel.
  EXPECT_EQ(BewertungsProzent(5), "5%");
  EXPECT_EQ(BewertungsProzent(75), "75%");
  EXPECT_EQ(BewertungsProzent(100), "100%");
  EXPECT_EQ(BewertungsProzent(103), "103%");
}

TEST_F(BewertungTest, TheReportIsWrittenInLatin1WithCrLf) {
  LektionsName = "Übung mit Pausen";
  TaktAnzahl = 9;
  GesamtProzent = 35;
  ASSERT_EQ(BewertungErstellen(), 1);
  const std::string seite = ReadText(ApiClass::AppPfad() + "Bewertung.html");
  EXPECT_NE(seite.find(" Lektion: \xDC"
                       "bung mit Pausen.<br><br>\r\n"),
            std::string::npos);
  EXPECT_NE(seite.find(" erarbeitete Takte: 9<br><br>\r\n"), std::string::npos);
  EXPECT_NE(seite.find(" erreichte Leistung: 35%<br><br>\r\n"), std::string::npos);
  EXPECT_NE(seite.find(" Bewertung: Gen\xFCgend<br><br>\r\n"), std::string::npos);
  EXPECT_NE(seite.find(">Ergebnis:</div>"), std::string::npos);
  EXPECT_NE(seite.find("<link rel=\"stylesheet\" type=\"text/css\" href=\"styles.css\">\r\n"),
            std::string::npos);
  // Every line ends in CR LF, none in a bare LF, and the template's last line is the last.
  size_t lf = 0;
  for (size_t i = 0; i < seite.size(); ++i) {
    if (seite[i] != '\n') continue;
    ++lf;
    EXPECT_TRUE(i > 0 && seite[i - 1] == '\r') << i;
  }
  const std::string vorlage = *platform::ReadFile(DatenPfad + "Bewertung.vorl");
  EXPECT_EQ(lf, static_cast<size_t>(std::count(vorlage.begin(), vorlage.end(), '\n')));
  EXPECT_EQ(seite.substr(seite.size() - 9), "</html>\r\n");

  // Written again, it replaces the page.
  GesamtProzent = 103;
  ASSERT_EQ(BewertungErstellen(), 1);
  EXPECT_NE(ReadText(ApiClass::AppPfad() + "Bewertung.html").find("erreichte Leistung: 103%"),
            std::string::npos);
}

// The page names the lesson by its title in the user's language, in that language's
// template (UTF-8 where the template declares it), with the sentence on the overall figure.
TEST_F(BewertungTest, ThePageSpeaksTheUsersLanguageAndNamesTheLessonByItsTitle) {
  const std::string lektion = BenutzerPfad + "01 Viertel Halbe Ganze 4-4 .LSN";
  WriteText(
      lektion,
      "\xEF\xBB\xBF[General]\r\nName_EN=Quarter, half and whole notes\r\nName_DE=Viertel, Halbe und Ganze\r\n"
      "Name_CZ=\xC4\x8Dtvr\xC5\xA5ov\xC3\xA9 noty\r\nSteps=0\r\n");
  SaveTyp::LoadLektionFromKlartext(lektion);
  TaktAnzahl = 4;
  GesamtProzent = 19;
  struct Fall {
    int sprache;
    std::vector<std::string> teile;
  };
  const Fall faelle[] = {
      {0,
       {"<meta charset=\"utf-8\">", ">Result:</div>", " Lesson: Quarter, half and whole notes<br>",
        " Bars worked through: 4<br>", " Overall result: 19%<br>", " Rating: Poor<br>", "five bars at 20 %"}},
      {1,
       {">Ergebnis:</div>", " Lektion: Viertel, Halbe und Ganze.<br>", "erreichte Leistung: 19%<br>",
        "Bewertung: Mangelhaft<br>", "f\xFCnf Takte zu 20 %"}},
      {2,
       {"<meta charset=\"utf-8\">", " Lekce: \xC4\x8Dtvr\xC5\xA5ov\xC3\xA9 noty<br>",
        "Celkov\xC3\xBD v\xC3\xBDsledek: 19%<br>", "Hodnocen\xC3\xAD: Slab\xC3\xA9<br>",
        "p\xC4\x9Bt takt\xC5\xAF po 20 %"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.sprache);
    AktSprache = f.sprache;
    ASSERT_EQ(BewertungErstellen(), 1);
    const std::string seite = ReadText(ApiClass::AppPfad() + "Bewertung.html");
    for (const std::string& teil : f.teile) EXPECT_NE(seite.find(teil), std::string::npos) << teil;
    EXPECT_EQ(seite.find("4-4 "), std::string::npos);  // not the file name
  }
  // A lesson without names is known by its file name.
  const std::string ohne = BenutzerPfad + "02 Ohne Namen.LSN";
  WriteText(ohne, "[General]\r\nSteps=0\r\n");
  SaveTyp::LoadLektionFromKlartext(ohne);
  AktSprache = 0;
  ASSERT_EQ(BewertungErstellen(), 1);
  EXPECT_NE(ReadText(ApiClass::AppPfad() + "Bewertung.html").find("Lesson: 02 Ohne Namen<br>"),
            std::string::npos);
}

TEST_F(BewertungTest, AMissingTemplateWritesNothingAndSaysSo) {
  DatenPfad = root_ + "/leer/";
  EXPECT_EQ(BewertungErstellen(), 0);
  EXPECT_FALSE(platform::FileExists(ApiClass::AppPfad() + "Bewertung.html"));
  EXPECT_NE(StatusText().find("Bewertung.vorl"), std::string::npos);
  DatenPfad = platform::kDataPrefix;
}

TEST_F(BewertungTest, ARefusedWriteLeavesTheOldPageAndSaysSo) {
  const std::string ziel = ApiClass::AppPfad() + "Bewertung.html";
  platform::MakeFolders(ziel + "/");  // a folder where the page should go
  EXPECT_EQ(BewertungErstellen(), 0);
  EXPECT_NE(StatusText().find("Bewertung.html"), std::string::npos);
}

}  // namespace
