// SPDX-License-Identifier: GPL-3.0-or-later
// Every bar of the shipped library and every shipped lesson loads and is sound.
#include <gtest/gtest.h>

#include "bar_fixture.h"
#include "bars/datei_pruefung.h"
#include "bars/takt_zeit.h"
#include "base/text_encoding.h"

class ShippedDataTest : public BarTest {
 protected:
  void SetUp() override {
    BarTest::SetUp();
    LadeGesamtDatei();  // the shipped library, not the tests' own
  }
};

// Every filled library slot must pass the file check, and each staff's length must match the bar's
// metre length; a second staff is measured only when ZweiSysteme is set.
TEST_F(ShippedDataTest, EveryLibraryBarLoadsFillsItsSystemsAndCarriesItsWeights) {
  int geprueft = 0;
  for (int n = 0; n < kGesamtTakteAnzahl; ++n) {
    // An empty first line marks a slot with no bar, so that number is skipped.
    if (GesamtTakte[n][0].empty()) continue;
    const std::string name = "Takt0000" + std::to_string(n) + ".tkt";
    ASSERT_EQ(SaveTyp::LoadTaktFromKlartext(name), 1) << name;
    const PruefErgebnis ergebnis = PruefeTaktDatei(name);
    // The check gives one line per file, so the size is asserted before zeilen[0] is read.
    ASSERT_EQ(ergebnis.zeilen.size(), 1u);
    EXPECT_TRUE(ergebnis.gueltig) << ergebnis.zeilen[0];
    // Hand-checked weights in the file are the ones the program computes.
    EXPECT_EQ(ergebnis.zeilen[0].find("(file:"), std::string::npos) << ergebnis.zeilen[0];
    SaveTyp::LoadTaktFromKlartext(name);
    const int laenge = TaktLaengeInTicks();
    EXPECT_EQ(SaveTyp::NenneAktTaktLaenge(0), laenge) << name;
    if (ZweiSysteme) {
      EXPECT_EQ(SaveTyp::NenneAktTaktLaenge(1), laenge) << name;
    }
    ++geprueft;
  }
  // Fails if almost no slots were filled, so an empty library cannot pass by checking nothing.
  EXPECT_GE(geprueft, 10);
  EXPECT_FALSE(GesamtTakte[999][0].empty());
}

TEST_F(ShippedDataTest, EveryShippedLessonLoadsAllItsBars) {
  int lektionen = 0;
  for (const std::string& name : platform::ListFolder(DatenPfad)) {
    // The extension is the text after the last dot, upper-cased; a name without a dot gives npos +
    // 1 = 0, so the whole name is compared.
    const std::string endung = text::ToUpper(name.substr(name.find_last_of('.') + 1));
    if (endung != "LSN" && endung != "LSNA") continue;
    const PruefErgebnis ergebnis = PruefeLektionsDatei(DatenPfad + name);
    std::string text;
    // All check lines are joined so that a failure prints every message.
    for (const auto& z : ergebnis.zeilen) text += z + "\n";
    EXPECT_TRUE(ergebnis.gueltig) << text;
    ++lektionen;
  }
  EXPECT_EQ(lektionen, 26) << "the default data holds 26 lessons (21 numbered, 2 examples, 3 automatic)";
}
