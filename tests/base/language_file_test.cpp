// SPDX-License-Identifier: GPL-3.0-or-later
// The language-file parser: header, LanguageId, comments, quotes, escapes, encodings and
// broken files.
#include "base/language_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/api_class.h"
#include "platform/files.h"
#include "support/temp_home.h"

namespace {

// UTF-8 with a mark, so that the texts of this source file read as written.
const std::string kKopf = "\xEF\xBB\xBF[LanguageDefinition]\r\nLanguageId=Test\r\n";

// Adds the marked header with LanguageId "Test" to the given lines and expects a successful read
// (1). EXPECT is used because ASSERT cannot appear in a function that returns a value.
SprachDefinition Lies(const std::string& zeilen) {
  SprachDefinition def;
  EXPECT_EQ(LiesSprachDefinition(kKopf + zeilen, def), 1);
  return def;
}

std::string Text(const SprachDefinition& def, const std::string& token) {
  const auto it = def.Texte.find(token);
  return it == def.Texte.end() ? "<none>" : it->second;
}

}  // namespace

TEST(LanguageFileTest, LinesOfTheFormat) {
  struct Fall {
    std::string zeile, token, text;
  };
  // Going by these cases: tokens are lowercased, and blanks and tabs around key and value are
  // trimmed. Quotes keep inner blanks and a ';', while an unquoted ';' starts a comment, so
  // "Cut=a;b" gives "a". Known escapes are decoded and unknown ones are kept. Only the first '='
  // splits, so "Eq=a=b" gives "a=b".
  const Fall faelle[] = {
      {"Speed=Tempo", "speed", "Tempo"},
      {"  Speed \t=  Tempo \t", "speed", "Tempo"},
      {"Open recent =\"Zuletzt geöffnet\"", "open recent", "Zuletzt geöffnet"},
      {"Pad=\"  in quotes  \"", "pad", "  in quotes  "},
      {"Semi=\"a;b\" ; a comment", "semi", "a;b"},
      {"Cut=a;b", "cut", "a"},
      {"Half=\"a\"; b", "half", "a"},
      {"Esc=a\\;b", "esc", "a;b"},
      {"All=\\\\|\\r|\\n|\\;|\\#|\\:|\\t", "all", "\\|\r|\n|;|#|:|\t"},
      {"QuotedEsc=\"x\\ty\"", "quotedesc", "x\ty"},
      {"Unknown=a\\qb\\", "unknown", "a\\qb\\"},
      {"Eq=a=b", "eq", "a=b"},
      {"Placeholder=Übung unter '[*]' gespeichert", "placeholder", "Übung unter '[*]' gespeichert"},
      {"Empty=", "empty", ""},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.zeile);
    // Each line gets a CRLF line end before it is parsed.
    EXPECT_EQ(Text(Lies(fall.zeile + "\r\n"), fall.token), fall.text);
  }
}

TEST(LanguageFileTest, IgnoredLinesDuplicatesAndTheEndOfTheDefinition) {
  // Lines with no '=' or an empty key, comments and blank lines are skipped. The last of two
  // case-differing keys wins. A new section header ends the definition, so "Later" is never read.
  const SprachDefinition def = Lies(
      "=Nothing\r\n"
      "   =Nothing either\r\n"
      "No equals sign\r\n"
      "; Speed=Comment\r\n"
      "\r\n"
      "Twice=one\r\n"
      "TWICE=two\r\n"
      "[*] ms late=[*] ms zu sp\xC3\xA4t\r\n"  // a token that starts with its placeholder
      "After=still read\r\n"
      "[Other]\r\n"
      "Later=not read\r\n");
  EXPECT_EQ(def.Name, "Test");
  // The 3 entries are "twice", "[*] ms late" and "after".
  EXPECT_EQ(def.Texte.size(), 3u);
  EXPECT_EQ(Text(def, "twice"), "two");
  EXPECT_EQ(Text(def, "[*] ms late"), "[*] ms zu sp\xC3\xA4t");
  EXPECT_EQ(Text(def, "after"), "still read");
  EXPECT_EQ(Text(def, "later"), "<none>");
  // LanguageId fills Name and is not stored as a token.
  EXPECT_EQ(Text(def, "languageid"), "<none>");  // the name is no token
}

TEST(LanguageFileTest, HeaderAndLanguageIdAreRequired) {
  SprachDefinition def;
  def.Name = "Kept";
  // A read fails with 0 when there is no header, no LanguageId, or an empty LanguageId. It also
  // fails when LanguageId sits in another section before the header.
  EXPECT_EQ(LiesSprachDefinition("LanguageId=X\r\nSpeed=Tempo\r\n", def), 0);
  EXPECT_EQ(LiesSprachDefinition("[LanguageDefinition]\r\nSpeed=Tempo\r\n", def), 0);
  EXPECT_EQ(LiesSprachDefinition("[LanguageDefinition]\r\nLanguageId=\r\n", def), 0);
  EXPECT_EQ(LiesSprachDefinition("[Other]\r\nLanguageId=X\r\n[LanguageDefinition]\r\nSpeed=Tempo\r\n", def),
            0);
  // Failed reads do not touch the target, so the name set before them is still there.
  EXPECT_EQ(def.Name, "Kept");  // a failed read leaves the target alone

  // Lines before the header are no entries; LF-only line ends read the same.
  EXPECT_EQ(LiesSprachDefinition("Speed=Before\n[LanguageDefinition]\nLanguageId=X\nOpen=Auf\n", def), 1);
  // A successful read replaces Name and the texts.
  EXPECT_EQ(def.Name, "X");
  EXPECT_EQ(Text(def, "speed"), "<none>");
  EXPECT_EQ(Text(def, "open"), "Auf");
}

TEST(LanguageFileTest, ByteOrderMarksSelectTheEncodingElseLatin1) {
  // "Öffnen" and "Rychlost" with a Czech letter, in each encoding a language file may have.
  const std::string utf8 = "[LanguageDefinition]\r\nLanguageId=X\r\nOpen=Öffnen\r\nKey=Klávesnice ř\r\n";
  // Builds UTF-16 by hand: each code point becomes a high and a low byte, high first for
  // big-endian. Every character here fits in 16 bits.
  auto utf16 = [&](bool big) {
    std::string out = big ? "\xFE\xFF" : "\xFF\xFE";
    for (char32_t c :
         std::u32string(U"[LanguageDefinition]\r\nLanguageId=X\r\nOpen=Öffnen\r\nKey=Klávesnice ř\r\n")) {
      const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
      out += big ? hi : lo;
      out += big ? lo : hi;
    }
    return out;
  };
  // UTF-8 with a mark and both UTF-16 byte orders must decode to the same UTF-8 texts.
  for (const std::string& bytes : {"\xEF\xBB\xBF" + utf8, utf16(false), utf16(true)}) {
    SprachDefinition def;
    ASSERT_EQ(LiesSprachDefinition(bytes, def), 1);
    EXPECT_EQ(Text(def, "open"), "Öffnen");
    EXPECT_EQ(Text(def, "key"), "Klávesnice ř");
  }
  SprachDefinition latin1;
  // With no mark, the bytes are read as Latin-1 and converted.
  ASSERT_EQ(LiesSprachDefinition("[LanguageDefinition]\r\nLanguageId=X\r\nOpen=\xD6"
                                 "ffnen\r\n",
                                 latin1),
            1);
  EXPECT_EQ(Text(latin1, "open"), "Öffnen");
}

TEST(LanguageFileTest, BrokenFilesNeverCrash) {
  SprachDefinition def;
  // Neither a missing file on disk nor a missing data: resource can be loaded; both give 0.
  EXPECT_EQ(LadeSprachDatei("/no/such/file.ini", def), 0);
  EXPECT_EQ(LadeSprachDatei("data:/no-such-language.ini", def), 0);
  EXPECT_EQ(LiesSprachDefinition("", def), 0);
  std::string binary;
  // 4096 bytes of varied non-text data: no header can be found, so the read gives 0 without
  // crashing.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919 + i / 3) & 0xFF);
  EXPECT_EQ(LiesSprachDefinition(binary, def), 0);
  // After the mark, a single byte is left, half of a UTF-16 unit.
  EXPECT_EQ(LiesSprachDefinition("\xFF\xFE\x00", def), 0);  // UTF-16 cut in a character
  // The quote is never closed, so the value is taken as written, quote and trailing backslash
  // included, and the read still succeeds.
  EXPECT_EQ(LiesSprachDefinition("[LanguageDefinition]\r\nLanguageId=X\r\nOpen=\"unclosed;\\", def), 1);
  EXPECT_EQ(Text(def, "open"), "\"unclosed;\\");

  // The shipped Czech file cut at every length: a definition exactly when the cut keeps
  // at least one letter of the LanguageId.
  const auto czech = platform::ReadFile("data:/Czech.Ini");
  ASSERT_TRUE(czech);
  // id is the offset just past "LanguageId=". A cut of length n keeps the id's first letter
  // exactly when n > id; for example, with id at 40, n = 40 gives 0 and n = 41 gives 1.
  const size_t id = czech->find("LanguageId=") + std::string("LanguageId=").size();
  for (size_t n = 0; n <= czech->size(); ++n) {
    SprachDefinition cut;
    ASSERT_EQ(LiesSprachDefinition(czech->substr(0, n), cut), n > id ? 1 : 0) << "cut at " << n;
  }
}

class ShippedLanguagesTest : public TempHome {};

TEST_F(ShippedLanguagesTest, ThreeFilesLoadAndGermanAndCzechTranslateTheSameTokens) {
  Sprachen[5].Name = "stale";
  // LadeSprachen returns the number of files loaded.
  ASSERT_EQ(LadeSprachen(), 3);
  EXPECT_EQ(Sprachen[0].Name, "English");
  // In English a token stands for itself, except the one that only names its text and those
  // that carry a slip or a short form.
  EXPECT_EQ(Sprachen[0].Texte.at("mikro"), "Microphone");
  EXPECT_EQ(Sprachen[0].Texte.at("midi ouput"), "MIDI output");
  // No English entry maps a token to its own text.
  for (const auto& [token, text] : Sprachen[0].Texte) EXPECT_NE(token, text);
  EXPECT_EQ(Sprachen[1].Name, "Deutsch");
  EXPECT_EQ(Sprachen[2].Name, "Czech");
  for (int i = 3; i < SprachenAnzahl; ++i) EXPECT_TRUE(Sprachen[i].Name.empty());

  ASSERT_FALSE(Sprachen[1].Texte.empty());
  // German and Czech hold the same number of tokens, and the loop below checks that every German
  // token is also in the Czech file.
  EXPECT_EQ(Sprachen[1].Texte.size(), Sprachen[2].Texte.size());
  // Read to the end: the last tokens of both files are there.
  for (int s : {1, 2}) {
    EXPECT_EQ(Sprachen[s].Texte.count("[*] ms late"), 1u) << s;
    EXPECT_EQ(Sprachen[s].Texte.count("picture saved as '[*]'"), 1u) << s;
  }
  for (const auto& [token, text] : Sprachen[1].Texte) {
    EXPECT_FALSE(text.empty()) << token;
    const auto czech = Sprachen[2].Texte.find(token);
    ASSERT_NE(czech, Sprachen[2].Texte.end()) << token;
    EXPECT_FALSE(czech->second.empty()) << token;
    EXPECT_EQ(text.find("[*]") == std::string::npos, czech->second.find("[*]") == std::string::npos) << token;
    EXPECT_EQ(token.find("[*]") == std::string::npos, text.find("[*]") == std::string::npos) << token;
  }
  LocalizationResetForTest();
}

TEST_F(ShippedLanguagesTest, GermanFileIsLatin1AndCzechFileIsUtf8WithMark) {
  const auto german = platform::ReadFile("data:/deutsch.ini");
  const auto czech = platform::ReadFile("data:/czech.ini");
  const auto english = platform::ReadFile("data:/english.ini");
  ASSERT_TRUE(german && czech && english);
  EXPECT_NE(german->find("Open=\xD6"
                         "ffnen\r\n"),
            std::string::npos);
  EXPECT_EQ(czech->rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_EQ(english->rfind("[LanguageDefinition]\r\nLanguageId=English\r\n", 0), 0u);
  // Every byte of the English file is below 0x80.
  for (char c : *english) EXPECT_EQ(static_cast<unsigned char>(c) & 0x80, 0) << "English is plain ASCII";
  // In all three files, each LF must follow a CR, so the files use CRLF throughout.
  for (const std::string* bytes : {&*german, &*czech, &*english}) {
    for (size_t i = 0; i < bytes->size(); ++i) {
      if ((*bytes)[i] == '\n') {
        ASSERT_TRUE(i > 0 && (*bytes)[i - 1] == '\r') << "line end at " << i;
      }
    }
  }
}
