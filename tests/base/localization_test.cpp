// SPDX-License-Identifier: GPL-3.0-or-later
// Token replacement: nesting, letter case, fall-backs, cycles, built-in tokens,
// placeholders and the choice of the language.
#include "base/localization.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "base/language_file.h"
#include "support/fake_clock.h"
#include "support/temp_home.h"

class LocalizationTest : public TempHome {
 protected:
  // The language state is reset before and after each test. TearDown also removes the fake clock
  // so later code uses the real one.
  void SetUp() override {
    TempHome::SetUp();
    LocalizationResetForTest();
  }
  void TearDown() override {
    LocalizationResetForTest();
    SetzeUhr(nullptr);
    TempHome::TearDown();
  }
  // Puts a definition of the given lines into the German slot and makes it active.
  static void Deutsch(const std::string& zeilen) {
    // ASSERT is allowed here because Deutsch returns void. Success is checked because AktSprache =
    // 1 would otherwise select a half-read slot.
    ASSERT_EQ(LiesSprachDefinition("\xEF\xBB\xBF[LanguageDefinition]\r\nLanguageId=Deutsch\r\n" + zeilen,
                                   Sprachen[1]),
              1);
    AktSprache = 1;
  }
};

TEST_F(LocalizationTest, ShippedLanguages) {
  ASSERT_EQ(LadeSprachen(), 3);
  AktSprache = 0;
  // With English active, a token whose text matches it comes back as written.
  EXPECT_EQ(Lokalisiere("{{Load exercise}}"), "Load exercise");
  EXPECT_EQ(Lokalisiere("{{Speed}}"), "Speed");
  AktSprache = 1;
  EXPECT_EQ(Lokalisiere("{{Speed}}"), "Tempo");
  // Lookup ignores letter case: "speed" and "SPEED" find the same entry.
  EXPECT_EQ(Lokalisiere("{{speed}}"), "Tempo");
  EXPECT_EQ(Lokalisiere("max. {{SPEED}}"), "max. Tempo");
  EXPECT_EQ(Lokalisiere("{{Open}}"), "Öffnen");
  EXPECT_EQ(Lokalisiere("{{Open recent}}"), "Zuletzt geöffnet");
  EXPECT_EQ(Lokalisiere("{{Players' valuation}}"), "Spieler-Bewertung");
  EXPECT_EQ(Lokalisiere("{{Load exercise}}"), "Übung laden");
  EXPECT_EQ(Lokalisiere("{{Info about}} Tappwerk"), "Info über Tappwerk");
  AktSprache = 2;
  EXPECT_EQ(Lokalisiere("{{Speed}}"), "Rychlost");
  EXPECT_EQ(Lokalisiere("{{Open}}"), "Otevřít");
}

TEST_F(LocalizationTest, NestedPairsAreReplacedInnermostFirst) {
  Deutsch(
      "what=exercise\r\n"
      "Load exercise=Übung laden\r\n"
      "Speed=Tempo\r\n");
  // The inner pair is replaced first: "what" gives "exercise", which leaves "{{Load exercise}}",
  // and that becomes "Übung laden".
  EXPECT_EQ(Lokalisiere("{{Load {{what}}}}"), "Übung laden");
  EXPECT_EQ(Lokalisiere("[{{Speed}}|{{speed}}]"), "[Tempo|Tempo]");
  // The inner pair yields "Tempo", and the outer pair then looks up "Tempo"; with no entry, the
  // token itself is shown.
  EXPECT_EQ(Lokalisiere("{{{{Speed}}}}"), "Tempo");  // "Tempo" has no text of its own
}

TEST_F(LocalizationTest, MissingOrEmptyTextsShowTheTokenAndTextsAreLocalizedAgain) {
  Deutsch(
      "Empty=\r\n"
      "Speed=Tempo\r\n"
      "Composed={{Speed}} und {{Volume}}\r\n");
  EXPECT_EQ(Lokalisiere("{{Not translated}}"), "Not translated");
  // An empty text counts as missing, so the token is shown instead.
  EXPECT_EQ(Lokalisiere("{{Empty}}"), "Empty");
  EXPECT_EQ(Lokalisiere("{{}}"), "");
  // A text is localized again: "{{Speed}} und {{Volume}}" gives "Tempo" and, since "Volume" has no
  // entry, the token "Volume".
  EXPECT_EQ(Lokalisiere("{{Composed}}"), "Tempo und Volume");
}

TEST_F(LocalizationTest, UnpairedBracesStayAsWritten) {
  Deutsch("Speed=Tempo\r\n");
  EXPECT_EQ(Lokalisiere("{{Speed"), "{{Speed");
  EXPECT_EQ(Lokalisiere("a }} b {{Speed}}"), "a }} b Tempo");
  // The first "}}" closes the pair and the extra '}' is left as written.
  EXPECT_EQ(Lokalisiere("{{Speed}}}"), "Tempo}");
  // The first "{{" has no closing pair once the inner one is used, so it stays as written.
  EXPECT_EQ(Lokalisiere("{{a {{Speed}}"), "{{a Tempo");
  EXPECT_EQ(Lokalisiere(""), "");
}

TEST_F(LocalizationTest, CyclesAndRunawayDefinitionsGiveError) {
  std::string lines =
      "A={{B}}\r\n"
      "B=x {{a}}\r\n"
      "Self=[{{SELF}}]\r\n"
      "Twice={{Leaf}}{{Leaf}}\r\n"
      "Leaf=ok\r\n";
  // Each level doubles the text: unbounded, it would not fit into memory.
  for (int i = 0; i < 30; ++i) {
    lines +=
        "D" + std::to_string(i) + "={{D" + std::to_string(i + 1) + "}}{{D" + std::to_string(i + 1) + "}}\r\n";
  }
  lines += "D30=0123456789\r\n";
  // The same doubling one level short of the length limit: the work grows with 2^depth all
  // the same, so it is bounded by the number of tokens too, not only by depth and length.
  for (int i = 0; i < 19; ++i) {
    lines +=
        "E" + std::to_string(i) + "={{E" + std::to_string(i + 1) + "}}{{E" + std::to_string(i + 1) + "}}\r\n";
  }
  lines += "E19=x\r\n";
  Deutsch(lines);
  // A leads to B, whose "{{a}}" is A again because case is ignored; this cycle gives "!ERROR!".
  EXPECT_EQ(Lokalisiere("{{A}}"), "!ERROR!");
  // A cycle anywhere turns the whole result into "!ERROR!", including the text around it.
  EXPECT_EQ(Lokalisiere("before {{b}} after"), "!ERROR!");
  EXPECT_EQ(Lokalisiere("{{Self}}"), "!ERROR!");
  EXPECT_EQ(Lokalisiere("{{Twice}} {{Twice}}"), "okok okok");  // repetition is no cycle
  // D0 would hold 2^30 copies of its 10-character leaf and goes past the length limit.
  EXPECT_EQ(Lokalisiere("{{D0}}"), "!ERROR!");
  // D25 is 5 levels from D30, which gives 2^5 = 32 copies of 10 characters, 320 in all, within
  // every limit.
  EXPECT_EQ(Lokalisiere("{{D25}}").size(), 32u * 10u);
  // E0 gives 2^19 single characters, under the length limit but over the limit on the number of
  // tokens.
  EXPECT_EQ(Lokalisiere("{{E0}}"), "!ERROR!");
}

TEST_F(LocalizationTest, BuiltInTokensAreNotLookedUp) {
  FakeClock uhr;
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, and tm_isdst = -1 lets mktime decide
  // daylight saving time.
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 3;
  tm.tm_hour = 7;
  tm.tm_min = 5;
  tm.tm_sec = 9;
  tm.tm_isdst = -1;
  uhr.calendar = std::mktime(&tm);
  SetzeUhr(&uhr);
  // Entries for built-in tokens are written into the file to show that the file's texts are
  // ignored for them.
  Deutsch("apptitle=Falsch\r\nshorttime=Falsch\r\n");

  EXPECT_EQ(Lokalisiere("{{apptitle}}"), "Tappwerk");
  EXPECT_EQ(Lokalisiere("{{AppTitle}}"), "Tappwerk");
  EXPECT_EQ(Lokalisiere("{{shorttime}}"), "07:05");
  EXPECT_EQ(Lokalisiere("{{longtime}}"), "07:05:09");
  EXPECT_EQ(Lokalisiere("{{shortdate}}"), "2026-12-03");
  EXPECT_EQ(Lokalisiere("{{longdate}}"), "03 December 2026");
  // launchdir is the working directory with a trailing '/'. appdir is the folder of appfile, also
  // ending in '/'.
  EXPECT_EQ(Lokalisiere("{{launchdir}}"), std::filesystem::current_path().string() + "/");
  const std::string datei = Lokalisiere("{{appfile}}");
  ASSERT_FALSE(datei.empty());
  EXPECT_EQ(Lokalisiere("{{appdir}}"), std::filesystem::path(datei).parent_path().string() + "/");
}

TEST_F(LocalizationTest, OffReturnsTextsUnchanged) {
  Deutsch("Speed=Tempo\r\n");
  SetzeLokalisierung(false);
  EXPECT_FALSE(LokalisierungAn());
  EXPECT_EQ(Lokalisiere("{{Speed}}"), "{{Speed}}");
  // With localization off, the placeholder is still filled, but neither the text nor the value is
  // localized.
  EXPECT_EQ(ErsetzePlatzhalter("{{Speed}} [*]", "{{Speed}}"), "{{Speed}} {{Speed}}");
  SetzeLokalisierung(true);
  EXPECT_EQ(Lokalisiere("{{Speed}}"), "Tempo");
}

TEST_F(LocalizationTest, ErsetzePlatzhalter) {
  ASSERT_EQ(LadeSprachen(), 3);
  AktSprache = 1;
  // The token holds its own placeholder, so the text is localized first and "[*]" is filled
  // afterwards, in the German word order.
  EXPECT_EQ(ErsetzePlatzhalter("{{Exercise saved as '[*]'}}.", "Meine Übung.LSN"),
            "Übung unter 'Meine Übung.LSN' gespeichert.");
  // Two placeholders: the caller fills the first part, then the whole.
  const std::string teil = ErsetzePlatzhalter("{{The quest returned [*] valid bars}}, ", "12");
  // The value itself is localized too: "{{Preselection Bars}}" is shown in German.
  EXPECT_EQ(ErsetzePlatzhalter(teil + "{{which can be practiced at '[*]'}}.", "{{Preselection Bars}}"),
            "Die Anfrage ergab 12 passende Takte, die unter 'Vorauswahl Takte' geübt werden können.");
  // Only the first placeholder is filled, and the value is not searched again.
  EXPECT_EQ(ErsetzePlatzhalter("[*] and [*]", "[*]"), "[*] and [*]");
  // Only the first "[*]" is filled; the second stays for a later call.
  EXPECT_EQ(ErsetzePlatzhalter("a [*] b [*]", "x"), "a x b [*]");
  // Without a placeholder the text comes back localized and otherwise unchanged.
  EXPECT_EQ(ErsetzePlatzhalter("{{Speed}}", "ignored"), "Tempo");
  AktSprache = 0;
  // With English, the same call gives the token text with the value filled in.
  EXPECT_EQ(ErsetzePlatzhalter("{{Exercise saved as '[*]'}}.", "a.LSN"), "Exercise saved as 'a.LSN'.");
}

TEST_F(LocalizationTest, LanguageIndexOutsideTheThreeBehavesAsEnglish) {
  ASSERT_EQ(LadeSprachen(), 3);
  // -1, 3 and higher indices behave like index 0, and the file ending is ".en".
  for (int index : {-1, 3, 8, 9, 100}) {
    AktSprache = index;
    EXPECT_EQ(Lokalisiere("{{Speed}}"), "Speed") << index;
    EXPECT_EQ(AktiveSprache().Name, "English") << index;
    EXPECT_EQ(SprachEndung(index), ".en") << index;
  }
  EXPECT_EQ(SprachEndung(0), ".en");
  EXPECT_EQ(SprachEndung(1), ".de");
  EXPECT_EQ(SprachEndung(2), ".cz");
}

TEST(SpracheAusLocale, GermanAndCzechByTheirLanguageAnyOtherEnglish) {
  struct Fall {
    const char* locale;
    int sprache;
  };
  for (const Fall& f : {Fall{"de_DE.UTF-8", 1}, Fall{"de", 1}, Fall{"DE_at@euro", 1}, Fall{"cs_CZ.UTF-8", 2},
                        Fall{"cs", 2}, Fall{"en_US.UTF-8", 0}, Fall{"sk_SK", 0}, Fall{"C", 0},
                        Fall{"POSIX", 0}, Fall{"", 0}, Fall{"des_XX", 0}}) {
    // The language part of the locale is compared without regard to case, so "DE_at@euro" gives 1.
    // The whole part must match, so "des_XX" gives 0, and any other language gives 0.
    EXPECT_EQ(SpracheAusLocale(f.locale), f.sprache) << f.locale;
  }
}
