// SPDX-License-Identifier: GPL-3.0-or-later
// The rating report: the template placeholders, the report's values and grade words, and
// the written page (Latin-1, CR LF) from the shipped template.
#include "practice/bewertung.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "practice/vorlage.h"
#include "practice_fixture.h"

namespace {

using BewertungTest = PracticeTest;

TEST_F(BewertungTest, PlaceholderSyntax) {
  LektionsName = "Achtel";
  TaktAnzahl = 12;
  GesamtProzent = 7;
  struct Fall {
    const char* zeile;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"erreichte Leistung: {003}", "erreichte Leistung: 07%"},
      {"x{007}y", "x!PARSER-ERROR!y"},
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
  EXPECT_EQ(BewertungsProzent(5), "05%");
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
