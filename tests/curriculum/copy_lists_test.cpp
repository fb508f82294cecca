// SPDX-License-Identifier: GPL-3.0-or-later
// The copy lists bring the curriculum into the user's folders: the sample bar and lessons
// and the automatic lessons under the names the program reads and writes, and the
// standard lessons for the lesson browser.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "bars/auto_lektionen.h"
#include "bars/datei_pruefung.h"
#include "base/kopiere.h"
#include "curriculum_fixture.h"

class CopyListsTest : public CurriculumTest {};

TEST_F(CopyListsTest, SetupListNamesShippedFilesOnceEach) {
  const std::string roh = Shipped("Setup.Lst");
  for (unsigned char c : roh) ASSERT_LT(c, 128) << "Setup.Lst is plain 8-bit text";
  bool crlf = false;
  std::vector<std::string> zeilen = CrLfLines(roh, crlf);
  EXPECT_TRUE(crlf);
  ASSERT_TRUE(!zeilen.empty() && zeilen.back().empty()) << "the last line ends in CR LF";
  zeilen.pop_back();
  ASSERT_FALSE(zeilen.empty());
  EXPECT_EQ(zeilen.front(), "Tappwerk.Ini");
  std::set<std::string> eintraege;
  for (const std::string& z : zeilen) {
    EXPECT_TRUE(eintraege.insert(z).second) << "twice: " << z;
    const std::string name = z.rfind("DOC=", 0) == 0 ? z.substr(4) : z;
    EXPECT_TRUE(platform::FileExists(DatenPfad + name)) << name;
  }
  for (const char* noetig :
       {"Beispieltakt.tkt", "Beispiel Aufwaermen.LSN", "Beispiel Querschnitt.LSN", "Last5.LSNA", "New.LSNA",
        "DOC=Beispiel Aufwaermen.LSN", "DOC=Beispiel Querschnitt.LSN", "DOC=Last5.LSNA", "DOC=New.LSNA",
        "DOC=Search.LSNA"}) {
    EXPECT_TRUE(eintraege.count(noetig)) << noetig;
  }
}

TEST_F(CopyListsTest, AFirstStartGivesTheBrowserItsLessonsAndSavingABarUpdatesTheShippedAutomaticLessons) {
  // A first start: no settings file yet.
  ASSERT_TRUE(platform::RemoveFile(EinstellungsPfad + "Tappwerk.Ini"));
  IniCacheResetForTest();
  std::vector<std::string> fehlgeschlagen;
  EXPECT_EQ(KopiereStandardDateien(&fehlgeschlagen), 0);
  EXPECT_EQ(KopiereUebungen(&fehlgeschlagen), 0);
  EXPECT_TRUE(fehlgeschlagen.empty());

  // Linux file names are case-sensitive: the copies carry the names the program uses.
  for (const std::string& pfad :
       {EinstellungsPfad + "New.LSNA", EinstellungsPfad + "Last5.LSNA", BenutzerPfad + "New.LSNA",
        BenutzerPfad + "Last5.LSNA", BenutzerPfad + "Search.LSNA"}) {
    EXPECT_TRUE(std::filesystem::exists(pfad)) << pfad;
  }
  // 21 standard lessons and the two samples in the browser's folder.
  EXPECT_EQ(DateienMitEndung(BenutzerPfad, "LSN").size(), 23u);

  // The sample bar is a clean bar file whose weights are the program's own.
  const PruefErgebnis beispiel = PruefeTaktDatei(EinstellungsPfad + "Beispieltakt.tkt");
  ASSERT_EQ(beispiel.zeilen.size(), 1u);
  EXPECT_TRUE(beispiel.gueltig) << beispiel.zeilen[0];
  EXPECT_NE(beispiel.zeilen[0].find("system 1 fills the bar"), std::string::npos) << beispiel.zeilen[0];
  EXPECT_EQ(beispiel.zeilen[0].find("(file:"), std::string::npos) << beispiel.zeilen[0];

  // Saving a bar updates the copied lessons in place: only their bars change.
  const std::string neu = EinstellungsPfad + "New.LSNA", letzte = EinstellungsPfad + "Last5.LSNA";
  const std::string alterErster = IniClass::Lesen(letzte, "Step 1", "Takt");
  ASSERT_EQ(AktualisiereAutoLektionen("Takt73511.tkt"), 1);
  IniCacheResetForTest();
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(IniClass::Lesen(neu, "Step " + std::to_string(k), "Takt"), "Takt73511.tkt");
  EXPECT_EQ(IniClass::Lesen(letzte, "Step 1", "Takt"), "Takt73511.tkt");
  EXPECT_EQ(IniClass::Lesen(letzte, "Step 2", "Takt"), alterErster);
  EXPECT_EQ(IniClass::Lesen(neu, "General", "Name_EN"), "Newest bar");
  EXPECT_EQ(IniClass::Lesen(neu, "General", "Name_CZ"), "Nejnovější takt");
  EXPECT_EQ(IniClass::Lesen(neu, "Step 1", "Tempo"), "0-0");
  EXPECT_EQ(IniClass::Value(neu, "General", "Steps"), 5);
}
