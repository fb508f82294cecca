// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped bar library "Gesamt.tkt": every section a clean bar, every bar loading and
// checked as valid with its own weights, no bar twice, the adjustment bar, the course's
// coverage from easy to hard, and the search criteria.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "bars/datei_pruefung.h"
#include "bars/takt_zeit.h"
#include "curriculum_fixture.h"

namespace {

// The six numeric fields of a "Note=" line, in file order.
struct Zeile {
  int pos, typ, lang, note, bogen, system;
};

// One "[Takt...]" section of the library: its number (-1 until its header is read) and the lines
// under that header.
struct Abschnitt {
  int nummer = -1;
  std::vector<std::string> zeilen;
  // A section with no lines, or with nothing but empty lines, is an unused slot.
  bool Leer() const {
    for (const auto& z : zeilen)
      if (!z.empty()) return false;
    return true;
  }
};

// The only tick lengths a note or rest line may have. Only 64, 32, 16, 8 and 4 are not multiples
// of 3, which is how `Fehler` recognises triplet values.
const std::set<int> kLaengen = {144, 96, 72, 48, 36, 24, 18, 12, 9, 6, 64, 32, 16, 8, 4};
// The accepted Metrum triples, in the order of the Metrum line: the beat unit, the double-bar flag
// and the count.
const std::set<std::tuple<int, int, int>> kMetren = {{4, 0, 2}, {4, 0, 3}, {4, 0, 4}, {4, 0, 5},  {4, 0, 6},
                                                     {8, 0, 3}, {8, 0, 6}, {8, 0, 9}, {8, 0, 12}, {4, 1, 4},
                                                     {4, 1, 6}, {4, 1, 8}, {8, 1, 12}};

// The integer fields after "key=", split at "|"; empty when the key differs or a field is
// not a plain number.
std::vector<int> Felder(const std::string& zeile, const std::string& schluessel) {
  if (zeile.rfind(schluessel + "=", 0) != 0) return {};
  std::vector<int> felder;
  // The trailing "|" closes the last field, so "Raster=24|80|0" splits into 24, 80 and 0. An empty
  // field, or any sign or other character, rejects the whole line.
  std::string rest = zeile.substr(schluessel.size() + 1) + "|";
  size_t start = 0;
  for (size_t bar = rest.find('|'); bar != std::string::npos; start = bar + 1, bar = rest.find('|', start)) {
    const std::string feld = rest.substr(start, bar - start);
    if (feld.empty() || feld.find_first_not_of("0123456789") != std::string::npos) return {};
    felder.push_back(std::stoi(feld));
  }
  return felder;
}

// Why the section is no clean bar of the library; "" when it is one.
std::string Fehler(const std::vector<std::string>& z) {
  // The lines are checked in order: format, Metrum, Raster, Gewicht, and then one line per note.
  // The first broken rule names the fault.
  if (z.size() < 5) return "fewer than five lines";
  if (z[0] != "Format=vx-tw-v01") return "format line " + z[0];
  const std::vector<int> m = Felder(z[1], "Metrum");
  if (m.size() != 3 || !kMetren.count({m[0], m[1], m[2]})) return "metre line " + z[1];
  // The bar length in ticks is count × 96 / unit: 4|0|4 gives 96, 8|0|6 gives 72, and 4|1|8 gives
  // 192.
  const int laenge = m[2] * 96 / m[0];
  const std::vector<int> r = Felder(z[2], "Raster");
  if (r.size() != 3) return "raster line " + z[2];
  // Metres in eighths need grid 36. Any other metre needs grid 24, or grid 48 when the bar length
  // is a multiple of 48. So 4|0|4 (96 ticks) may use 48, but 4|0|3 (72 ticks) may not.
  const bool rasterPasst = m[0] == 8 ? r[0] == 36 : (r[0] == 24 || (r[0] == 48 && laenge % 48 == 0));
  if (!rasterPasst) return "grid " + std::to_string(r[0]) + " does not follow the metre";
  if (r[1] < 40 || r[1] > 200) return "tempo " + std::to_string(r[1]);
  // Only the field count of the weight line is checked here; the values are compared with the
  // program's own elsewhere.
  if (Felder(z[3], "Gewicht").size() != 4) return "weight line " + z[3];

  std::vector<Zeile> noten;
  for (size_t i = 4; i < z.size(); ++i) {
    const std::vector<int> f = Felder(z[i], "Note");
    if (f.size() != 6) return "note line " + z[i];
    const Zeile n{f[0], f[1], f[2], f[3], f[4], f[5]};
    // Type 1 is a note and type 2 a rest, and each has its own upper limit for the pitch field.
    if ((n.typ != 1 && n.typ != 2) || !kLaengen.count(n.lang) || n.bogen > 1 || n.system < 1 || n.system > 2)
      return "note line " + z[i];
    if (n.typ == 1 ? n.note > 5 : n.note > 7) return "pitch in " + z[i];
    noten.push_back(n);
  }
  bool zweites = false;
  // Each system must be a gap-free run in file order: each note starts where the notes before it
  // in that system end. An empty second system ends the walk, and the bar then counts as having
  // one system.
  for (int s = 1; s <= 2; ++s) {
    int gefuellt = 0, laufStart = -1;
    const Zeile* vorige = nullptr;
    for (const Zeile& n : noten) {
      if (n.system != s) continue;
      if (n.pos != gefuellt)
        return "system " + std::to_string(s) + ": a gap or overlap at tick " + std::to_string(n.pos);
      // A tie needs an earlier note in the same system, and both must be type-1 notes of the same
      // pitch. This also rules out a tie on the first note of a stave.
      if (n.bogen && (!vorige || vorige->typ != 1 || n.typ != 1 || vorige->note != n.note))
        return "a tie at tick " + std::to_string(n.pos) + " that joins no two equal notes";
      // In a double bar, no note may run past the middle bar line.
      if (m[1] == 1 && n.pos < laenge / 2 && n.pos + n.lang > laenge / 2)
        return "a note across the middle bar line";
      // Triplet values come in whole groups on the twelve-tick grid.
      const bool triole = n.lang % 3 != 0;
      if (triole && laufStart < 0) laufStart = n.pos;
      if (!triole && laufStart >= 0) {
        // A run of triplet values must start and end on the 12-tick grid. For example, three
        // 8-tick notes at ticks 24, 32 and 40 followed by a note at tick 48 pass.
        if (laufStart % 12 != 0 || n.pos % 12 != 0) return "an incomplete triplet group";
        laufStart = -1;
      }
      gefuellt += n.lang;
      vorige = &n;
    }
    // A triplet run that reaches the end of the system is closed by the filled length instead.
    if (laufStart >= 0 && (laufStart % 12 != 0 || gefuellt % 12 != 0)) return "an incomplete triplet group";
    if (s == 2 && gefuellt == 0) break;
    if (gefuellt != laenge)
      return "system " + std::to_string(s) + " fills " + std::to_string(gefuellt) + " of " +
             std::to_string(laenge) + " ticks";
    zweites = s == 2;
  }
  // The third Raster field must be 1 exactly when the second system holds notes, and 0 otherwise.
  if (r[2] != (zweites ? 1 : 0)) return "the systems field does not match the notes";
  return "";
}

// Joins the note lines alone, so two bars with the same notes match even when their metre, grid or
// tempo differ.
std::string NotenSchluessel(const std::vector<std::string>& zeilen) {
  std::string s;
  for (const auto& z : zeilen)
    if (z.rfind("Note=", 0) == 0) s += z + ";";
  return s;
}

}  // namespace

class LibraryTest : public CurriculumTest {
 protected:
  std::vector<Abschnitt> Abschnitte() {
    bool crlf = false;
    std::vector<Abschnitt> abschnitte;
    for (const std::string& zeile : CrLfLines(Shipped("Gesamt.tkt"), crlf)) {
      if (!zeile.empty() && zeile[0] == '[') {
        abschnitte.push_back({});
        abschnitte.back().nummer = SaveTyp::Zahl(zeile.substr(5));
        abschnitte.back().zeilen.clear();
        // The header must be rebuilt exactly from its number: section 12 must read
        // "[Takt000012.tkt]".
        EXPECT_EQ(zeile, "[Takt0000" + std::to_string(abschnitte.back().nummer) + ".tkt]");
      } else if (!abschnitte.empty()) {
        abschnitte.back().zeilen.push_back(zeile);
      } else {
        // Only empty lines may come before the first section header.
        EXPECT_TRUE(zeile.empty()) << "before the first section: " << zeile;
      }
    }
    EXPECT_TRUE(crlf) << "every line of Gesamt.tkt ends in CR LF";
    // The file ends with a line end: the split leaves one empty last line.
    if (!abschnitte.empty() && !abschnitte.back().zeilen.empty() && abschnitte.back().zeilen.back().empty())
      abschnitte.back().zeilen.pop_back();
    return abschnitte;
  }

  // Loads a built-in bar the way the program does; 1 when it loaded.
  static int Lade(int n) { return SaveTyp::LoadTaktFromKlartext("Takt0000" + std::to_string(n) + ".tkt"); }
};

TEST_F(LibraryTest, EverySectionIsEmptyOrACleanBarInNumberOrder) {
  const std::string roh = Shipped("Gesamt.tkt");
  ASSERT_FALSE(roh.empty());
  for (unsigned char c : roh) ASSERT_LT(c, 128) << "Gesamt.tkt is ASCII";

  const std::vector<Abschnitt> abschnitte = Abschnitte();
  std::vector<int> nummern;
  int gueltig = 0;
  for (const Abschnitt& a : abschnitte) {
    nummern.push_back(a.nummer);
    if (a.Leer()) continue;
    const std::string fehler = Fehler(a.zeilen);
    EXPECT_EQ(fehler, "") << "Takt0000" << a.nummer;
    gueltig += fehler.empty() ? 1 : 0;
  }
  std::vector<int> erwartet;
  // The section numbers must run from 1 to 500 and then 999, in that order; empty slots still
  // count.
  for (int n = 1; n <= 500; ++n) erwartet.push_back(n);
  erwartet.push_back(999);
  EXPECT_EQ(nummern, erwartet);
  EXPECT_GE(gueltig, 401);  // at least 400 library bars and the adjustment bar
}

TEST_F(LibraryTest, NoTwoBarsHaveTheSameNotes) {
  std::map<std::string, int> gesehen;
  for (const Abschnitt& a : Abschnitte()) {
    if (a.Leer()) continue;
    // The map keeps the first bar for each key, so a failed insert reports which earlier bar is
    // repeated.
    const auto [it, neu] = gesehen.emplace(NotenSchluessel(a.zeilen), a.nummer);
    EXPECT_TRUE(neu) << "Takt0000" << a.nummer << " repeats Takt0000" << it->second;
  }
}

TEST_F(LibraryTest, TheAdjustmentBarIsEightQuartersAtTempo80) {
  std::vector<std::string> erwartet = {"Format=vx-tw-v01", "Metrum=4|1|8", "Raster=24|80|0",
                                       "Gewicht=45|0|0|0"};
  // Eight quarter notes at ticks 0, 24, …, 168 in system 1, filling 192 ticks.
  for (int t = 0; t < 192; t += 24) erwartet.push_back("Note=" + std::to_string(t) + "|1|24|2|0|1");
  const std::vector<Abschnitt> abschnitte = Abschnitte();
  ASSERT_FALSE(abschnitte.empty());
  EXPECT_EQ(abschnitte.back().nummer, 999);
  EXPECT_EQ(abschnitte.back().zeilen, erwartet);

  ASSERT_EQ(Lade(999), 1);
  EXPECT_EQ(Doppeltakt, 1);
  EXPECT_EQ(MetrumZaehler, 8);
  EXPECT_EQ(AktTempo, 80.0f);
  // At 80 beats a minute each beat lasts 750 ms.
  EXPECT_EQ(TaktMs, 6000);  // eight beats of 750 ms
  EXPECT_EQ(SaveTyp::NenneAktTaktLaenge(0), 192);
}

TEST_F(LibraryTest, EveryLibraryBarLoadsFillsItsSystemsAndCarriesItsWeights) {
  int geprueft = 0;
  for (int n = 0; n < kGesamtTakteAnzahl; ++n) {
    // Empty slots of the built-in table are skipped.
    if (GesamtTakte[n][0].empty()) continue;
    const std::string name = "Takt0000" + std::to_string(n) + ".tkt";
    ASSERT_EQ(Lade(n), 1) << name;
    const PruefErgebnis ergebnis = PruefeTaktDatei(name);
    ASSERT_EQ(ergebnis.zeilen.size(), 1u);
    EXPECT_TRUE(ergebnis.gueltig) << ergebnis.zeilen[0];
    // Hand-checked weights in the file are the ones the program computes.
    EXPECT_EQ(ergebnis.zeilen[0].find("(file:"), std::string::npos) << ergebnis.zeilen[0];
    // Loaded again, so the lengths below are read from the bar just loaded.
    Lade(n);
    const int laenge = TaktLaengeInTicks();
    EXPECT_EQ(SaveTyp::NenneAktTaktLaenge(0), laenge) << name;
    if (ZweiSysteme) {
      EXPECT_EQ(SaveTyp::NenneAktTaktLaenge(1), laenge) << name;
    }
    ++geprueft;
  }
  EXPECT_GE(geprueft, 10);
  EXPECT_FALSE(GesamtTakte[999][0].empty());
}

TEST_F(LibraryTest, TheBarsCoverTheCourseFromEasyToHard) {
  std::set<int> notenLaengen, pausenLaengen, raster;
  std::set<std::string> metren;
  int boegen = 0, zweiSysteme = 0, geladen = 0;
  // Indexed by bar number. Bars that fail to load keep weight 0, which lowers the averages below.
  std::vector<int> gewicht(501, 0);
  for (int n = 1; n <= 500; ++n) {
    if (!Lade(n)) continue;
    ++geladen;
    raster.insert(Raster);
    metren.insert(std::to_string(MetrumNenner) + "|" + std::to_string(Doppeltakt) + "|" +
                  std::to_string(MetrumZaehler));
    zweiSysteme += ZweiSysteme;
    for (int i = 4; i < ZeilenAnzahl; ++i) {
      // Note lines start after the four header lines; a result of 0 means the line parsed into
      // `AktNote`.
      ASSERT_EQ(SaveTyp::ZerlegeNotenZeile(SaveTyp::TrenneWert(TaktZeilen[i])), 0);
      (AktNote.NotenTyp == 1 ? notenLaengen : pausenLaengen).insert(AktNote.Lang);
      boegen += AktNote.Bogen;
    }
    SaveTyp::GewichtFeststellen();
    gewicht[n] = GewichtNoten + GewichtPausen + GewichtTriolen + GewichtSynkopen;
  }
  EXPECT_GE(geladen, 400);
  // Wholes, halves, quarters, eighths, sixteenths; dotted halves, quarters, eighths;
  // eighth, quarter and sixteenth triplets (and the triplet half of 2 + 1).
  for (int lang : {96, 48, 24, 12, 6, 72, 36, 18, 8, 16, 4, 32})
    EXPECT_TRUE(notenLaengen.count(lang)) << lang;
  for (int lang : {96, 48, 24, 12, 6}) EXPECT_TRUE(pausenLaengen.count(lang)) << "rest " << lang;
  for (const char* metrum : {"4|0|2", "4|0|3", "4|0|4", "4|0|5", "4|0|6", "8|0|3", "8|0|6", "8|0|9", "8|0|12",
                             "4|1|8", "4|1|6", "8|1|12"}) {
    EXPECT_TRUE(metren.count(metrum)) << metrum;
  }
  EXPECT_EQ(raster, (std::set<int>{24, 36, 48}));
  EXPECT_GE(boegen, 20);
  EXPECT_GE(zweiSysteme, 40);

  // Easy to hard: the bars at the end of the library weigh clearly more than those at
  // the start.
  auto mittel = [&](int von, int bis) {
    double summe = 0;
    for (int n = von; n <= bis; ++n) summe += gewicht[n];
    return summe / (bis - von + 1);
  };
  EXPECT_LT(mittel(1, 100) * 1.5, mittel(401, 500));
  EXPECT_LT(mittel(1, 50), mittel(51, 150));
}

TEST_F(LibraryTest, EverySearchCriterionFindsBarsWithItAndBarsWithoutIt) {
  int alle = 0;
  for (int n = 1; n <= 500; ++n)
    alle += SaveTyp::ScanTaktFromKlartext("Takt0000" + std::to_string(n) + ".tkt");
  ASSERT_GE(alle, 400);
  for (int k = 30; k <= 43; ++k) {
    int mit = 0, ohne = 0;
    for (int n = 1; n <= 500; ++n) {
      const std::string name = "Takt0000" + std::to_string(n) + ".tkt";
      // Setting a criterion to 1 keeps only the bars with the feature, and setting it to 2 keeps
      // only those without it.
      Suchkriterien[k] = 1;
      mit += SaveTyp::ScanTaktFromKlartext(name);
      Suchkriterien[k] = 2;
      ohne += SaveTyp::ScanTaktFromKlartext(name);
    }
    // Reset to 0 so that later criteria and tests are not filtered by this one.
    Suchkriterien[k] = 0;
    EXPECT_GT(mit, 0) << "criterion " << k << " required";
    EXPECT_GT(ohne, 0) << "criterion " << k << " excluded";
    EXPECT_EQ(mit + ohne, alle) << "criterion " << k << ": every bar has the feature or lacks it";
  }
}
