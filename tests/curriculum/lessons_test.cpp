// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped lessons: the exercise list and the standard lessons it names, their names,
// descriptions and levels in three languages, and steps that name loadable library bars
// at sensible tempos.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "bars/datei_namen.h"
#include "bars/datei_pruefung.h"
#include "curriculum_fixture.h"

namespace {

const char* const kBom = "\xEF\xBB\xBF";

// True when the bytes are well-formed UTF-8.
bool IstUtf8(const std::string& s) {
  // Walks one character at a time: the lead byte's high bits give how many continuation bytes
  // follow (0 to 3), and any other lead byte fails at once.
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int folge;
    if (c < 0x80) {
      folge = 0;
    } else if ((c & 0xE0) == 0xC0) {
      folge = 1;
    } else if ((c & 0xF0) == 0xE0) {
      folge = 2;
    } else if ((c & 0xF8) == 0xF0) {
      folge = 3;
    } else {
      return false;
    }
    // A sequence cut off by the end of the text fails; for a single byte with `folge` 0 this never
    // triggers, since `i` is still inside the text.
    if (i + folge >= s.size()) return false;
    for (int k = 1; k <= folge; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += folge + 1;
  }
  return true;
}

// A standard lesson name starts with two digits and a space and has something after them, as in
// "01 Viertel ...".
bool IstStandardLektion(const std::string& name) {
  return name.size() > 3 && std::isdigit(static_cast<unsigned char>(name[0])) &&
         std::isdigit(static_cast<unsigned char>(name[1])) && name[2] == ' ';
}

}  // namespace

class ShippedLessonsTest : public CurriculumTest {
 protected:
  // Reads the exercise list, strips the mark only when it is there, and drops the empty line the
  // final CR LF leaves. It uses EXPECT rather than ASSERT, so the names still come back when a
  // format check fails.
  std::vector<std::string> UebungsListe() {
    const std::string roh = Shipped("UebungsListe.Lst");
    EXPECT_EQ(roh.rfind(kBom, 0), 0u) << "UTF-8 with a byte-order mark";
    bool crlf = false;
    std::vector<std::string> namen = CrLfLines(roh.substr(roh.rfind(kBom, 0) == 0 ? 3 : 0), crlf);
    EXPECT_TRUE(crlf);
    EXPECT_TRUE(!namen.empty() && namen.back().empty()) << "the last line ends in CR LF";
    if (!namen.empty() && namen.back().empty()) namen.pop_back();
    return namen;
  }

  // A key of the "General" section of a shipped lesson.
  static std::string General(const std::string& name, const std::string& key) {
    return IniClass::Lesen(DatenPfad + name, "General", key);
  }
};

TEST_F(ShippedLessonsTest, TheExerciseListNamesExactlyTheShippedStandardLessons) {
  const std::vector<std::string> liste = UebungsListe();
  ASSERT_EQ(liste.size(), 21u);
  EXPECT_EQ(liste.front(), "01 Viertel Halbe Ganze 4-4 .LSN");
  EXPECT_EQ(liste.back(), "24 Take Five Achtel Syncopen triolosch5-4 .LSN");
  // Numbers must rise strictly but may skip: 21 entries run from 01 to 24. Rising numbers also
  // keep any name from appearing twice.
  int vorige = 0;
  for (const std::string& name : liste) {
    EXPECT_TRUE(IstStandardLektion(name)) << name;
    EXPECT_GE(name.size(), 6u);
    EXPECT_EQ(name.substr(name.size() - 5), " .LSN") << name;
    const int nummer = std::stoi(name.substr(0, 2));
    EXPECT_GT(nummer, vorige) << name;
    vorige = nummer;
  }
  // Every shipped lesson that looks like a standard one must be on the list, and nothing else may
  // be; the sorted list is compared with the sorted folder.
  std::vector<std::string> geliefert;
  for (const std::string& name : ShippedWithExtension("LSN"))
    if (IstStandardLektion(name)) geliefert.push_back(name);
  std::vector<std::string> sortiert = liste;
  std::sort(sortiert.begin(), sortiert.end());
  EXPECT_EQ(geliefert, sortiert);
}

TEST_F(ShippedLessonsTest, EveryLessonLoadsAndEveryStepNamesALoadableBarAtASensibleTempo) {
  std::vector<std::string> lektionen = ShippedWithExtension("LSN");
  const std::vector<std::string> auto_ = ShippedWithExtension("LSNA");
  EXPECT_EQ(auto_, (std::vector<std::string>{"Last5.LSNA", "New.LSNA", "Search.LSNA"}));
  lektionen.insert(lektionen.end(), auto_.begin(), auto_.end());
  EXPECT_EQ(lektionen.size(), 26u);  // 21 standard, 2 samples, 3 automatic
  for (const std::string& name : lektionen) {
    SCOPED_TRACE(name);
    // The last four characters separate the kinds: "New.LSNA" gives "LSNA", while "Foo.LSN" gives
    // ".LSN".
    const bool automatisch = text::ToUpper(name.substr(name.size() - 4)) == "LSNA";
    const PruefErgebnis pruefung = PruefeLektionsDatei(DatenPfad + name);
    std::string bericht;
    for (const auto& z : pruefung.zeilen) bericht += z + "\n";
    EXPECT_TRUE(pruefung.gueltig) << bericht;
    // A successful load fills the global `LektionsListe` and `StepAnzahl`, which the checks below
    // read.
    ASSERT_GT(SaveTyp::LoadLektionFromKlartext(DatenPfad + name), 0);
    EXPECT_EQ(static_cast<int>(LektionsListe.size()), StepAnzahl);
    if (automatisch) {
      EXPECT_EQ(StepAnzahl, 5);
    } else {
      EXPECT_GE(StepAnzahl, 8);
    }
    std::set<std::string> takte;
    for (const LektionTyp& step : LektionsListe) {
      SCOPED_TRACE("step " + std::to_string(step.Nr) + " " + step.Datei);
      EXPECT_TRUE(IstReinerDateiName(step.Datei));
      EXPECT_EQ(SaveTyp::LoadTaktFromKlartext(TaktePfad + step.Datei), 1);
      // Only automatic lessons may use 0-0. Every other step needs a range from 40 to 200 whose
      // lower end comes first.
      if (automatisch && step.Tempo1 == 0) {
        EXPECT_EQ(step.Tempo2, 0);  // 0-0: the bar's own tempo
      } else {
        EXPECT_GE(step.Tempo1, 40);
        EXPECT_LE(step.Tempo1, step.Tempo2);
        EXPECT_LE(step.Tempo2, 200);
      }
      EXPECT_GE(step.ZaehlenAn, 0);
      EXPECT_LE(step.ZaehlenAn, 2);
      // A drum file is optional; when it is given, it must be a plain name ending in ".drm" in any
      // letter case.
      if (!step.Drum.empty()) {
        EXPECT_TRUE(IstReinerDateiName(step.Drum));
        EXPECT_EQ(text::ToLower(step.Drum.substr(step.Drum.size() - 4)), ".drm");
      }
      takte.insert(step.Datei);
    }
    // Automatic lessons may repeat a bar across their five steps; standard and sample lessons may
    // not.
    if (!automatisch) {
      EXPECT_EQ(static_cast<int>(takte.size()), StepAnzahl) << "no bar twice in a lesson";
    }
  }
}

TEST_F(ShippedLessonsTest, LessonsHaveLevelsNamesAndDescriptionsInThreeLanguages) {
  int vorigesLevel = 0;
  const std::vector<std::string> liste = UebungsListe();
  for (const std::string& name : ShippedWithExtension("LSN")) {
    SCOPED_TRACE(name);
    const std::string roh = Shipped(name);
    // Czech needs characters beyond any 8-bit code page: the lessons are UTF-8 with a mark.
    EXPECT_EQ(roh.rfind(kBom, 0), 0u);
    EXPECT_TRUE(IstUtf8(roh));
    bool crlf = false;
    // Only the CR LF flag matters here; the lines themselves are discarded.
    CrLfLines(roh, crlf);
    EXPECT_TRUE(crlf);

    // Every shipped lesson, samples included, may have a level from 1 to 8, but the loop over the
    // exercise list below keeps the course itself between 1 and 7.
    const int level = IniClass::Value(DatenPfad + name, "General", "Level");
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 8);
    for (const char* key : {"Name", "Beschreib"}) {
      for (const char* sprache : {"_EN", "_DE", "_CZ"}) {
        EXPECT_FALSE(General(name, std::string(key) + sprache).empty()) << key << sprache;
      }
    }
    EXPECT_NE(General(name, "Name_CZ"), General(name, "Name_EN"));
    EXPECT_NE(General(name, "Name_DE"), General(name, "Name_EN"));
    // The Czech description keeps its diacritics.
    EXPECT_NE(General(name, "Beschreib_CZ").find_first_of("\xC4\xC5"), std::string::npos);
    EXPECT_GT(General(name, "Beschreib_EN").size(), 150u) << "a real description";
  }
  // The levels along the list may stay the same but never fall, and the course starts at level 1
  // and ends at level 7.
  for (const std::string& name : liste) {
    const int level = IniClass::Value(DatenPfad + name, "General", "Level");
    EXPECT_GE(level, vorigesLevel) << name << ": levels rise through the course";
    EXPECT_LE(level, 7) << name;
    vorigesLevel = level;
  }
  EXPECT_EQ(IniClass::Value(DatenPfad + liste.front(), "General", "Level"), 1);
  EXPECT_EQ(IniClass::Value(DatenPfad + liste.back(), "General", "Level"), 7);
}

TEST_F(ShippedLessonsTest, AMetreInALessonNameIsTheMetreOfItsBars) {
  // Each "digits-digits" in a name is one metre it allows: "01 Viertel Halbe Ganze 4-4 .LSN" gives
  // "4/4", and "...triolosch5-4 .LSN" gives "5/4".
  const std::regex metrum("([0-9]+)-([0-9]+)");
  for (const std::string& name : UebungsListe()) {
    std::set<std::string> genannt;
    for (auto it = std::sregex_iterator(name.begin(), name.end(), metrum); it != std::sregex_iterator();
         ++it) {
      genannt.insert((*it)[1].str() + "/" + (*it)[2].str());
    }
    if (genannt.empty()) continue;  // a lesson named by its subject, not its metre
    SaveTyp::LoadLektionFromKlartext(DatenPfad + name);
    for (const LektionTyp& step : LektionsListe) {
      ASSERT_EQ(SaveTyp::LoadTaktFromKlartext(TaktePfad + step.Datei), 1);
      // A double bar counts both halves, so its count is halved. The adjustment bar, with
      // Metrum=4|1|8, has a count of 8 and gives 4/4.
      const int schlaege = Doppeltakt ? MetrumZaehler / 2 : MetrumZaehler;
      EXPECT_TRUE(genannt.count(std::to_string(schlaege) + "/" + std::to_string(MetrumNenner)))
          << name << ": " << step.Datei << " is in " << schlaege << "/" << MetrumNenner;
    }
  }
}
