// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: search rules, writes, encodings and the cache.
#include "base/ini_class.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "base/api_class.h"
#include "platform/files.h"
#include "support/fault_file_steps.h"
#include "support/temp_home.h"

// Each test keeps its files below root_, the folder the TempHome base supplies, so writes never
// reach a real settings file.
class IniTest : public TempHome {
 protected:
  // Returns a writable copy of the shipped defaults. It uses EXPECT_TRUE rather than ASSERT_TRUE
  // because gtest's ASSERT macros may only be used in functions returning void.
  std::string DefaultCopy() {
    const std::string path = root_ + "/Tappwerk.Ini";
    EXPECT_TRUE(platform::CopyFile("data:/Tappwerk.Ini", path));
    return path;
  }
};

TEST_F(IniTest, ReadsTheShippedDefaults) {
  const std::string ini = DefaultCopy();
  // Lesen gives the stored text and Value gives its number. Both are read from the same cached
  // copy of the file.
  EXPECT_EQ(IniClass::Lesen(ini, "MIDI", "msec"), "60");
  EXPECT_EQ(IniClass::Value(ini, "MIDI", "msec"), 60);
  // The devices: the system's defaults, which every Linux machine has; every MIDI channel.
  for (const char* key : {"AudioOutDevice", "MidiOutDevice", "AudioInDevice"})
    EXPECT_EQ(IniClass::Lesen(ini, "MIDI", key), "") << key;
  // The channel is stored as the text "0", not left empty like the device names above.
  EXPECT_EQ(IniClass::Lesen(ini, "MIDI", "MidiInKanal"), "0");
  EXPECT_EQ(IniClass::Lesen(ini, "Allgemein", "Reset"), "No");
  // "No" is not a number, so Value gives 0, the same result ZuZahl gives for "No" in
  // IntegerConversion.
  EXPECT_EQ(IniClass::Value(ini, "Allgemein", "Reset"), 0);
  EXPECT_EQ(IniClass::Value(ini, "Takte", "LastFreeFileNumber"), 301);
  EXPECT_EQ(IniClass::Lesen(ini, "MIDI", "MidiInDevice"), "");
  // An unknown section and a file that does not exist both read as the empty string rather than
  // failing.
  EXPECT_EQ(IniClass::Lesen(ini, "Nowhere", "msec"), "");
  EXPECT_EQ(IniClass::Lesen(root_ + "/missing.ini", "MIDI", "msec"), "");
}

TEST_F(IniTest, KeyIsReadFromTheRequestedSectionOnly) {
  const std::string ini = root_ + "/two.ini";
  // x exists only in [A], so asking [B] for it must stop at the section's end and not search the
  // whole file.
  WriteText(ini, "[A]\r\nk=1\r\nx=9\r\n[B]\r\nk=2\r\n");
  EXPECT_EQ(IniClass::Lesen(ini, "A", "k"), "1");
  EXPECT_EQ(IniClass::Lesen(ini, "B", "k"), "2");
  EXPECT_EQ(IniClass::Lesen(ini, "B", "x"), "");
  // Keys match exactly and only at the start of a line.
  EXPECT_EQ(IniClass::Lesen(ini, "A", "K"), "");
  // "=1" would be found if keys were matched as substrings of a line instead of as the text before
  // the first '='.
  EXPECT_EQ(IniClass::Lesen(ini, "A", "=1"), "");
}

TEST_F(IniTest, LfOnlyFilesAndUnendedLastLinesReadWholeValues) {
  const std::string ini = root_ + "/lf.ini";
  // The last value has no line end, so it must run to the end of the file; "75" must come back
  // whole, not cut to "7".
  WriteText(ini, "[MIDI]\nmsec=60\nlast=75");
  EXPECT_EQ(IniClass::Lesen(ini, "MIDI", "msec"), "60");
  EXPECT_EQ(IniClass::Lesen(ini, "MIDI", "last"), "75");
}

TEST_F(IniTest, WritingAnExistingKeyChangesOnlyItsValue) {
  const std::string ini = DefaultCopy();
  std::string expected = ReadText(ini);
  // The expected text is the original with the 2 characters after "msec=" replaced. "msec=" is 5
  // long, so find(...) + 5 points at "60", which becomes "-12".
  expected.replace(expected.find("msec=60") + 5, 2, "-12");
  EXPECT_EQ(IniClass::Schreiben(ini, "MIDI", "msec", "-12"), 0);
  EXPECT_EQ(ReadText(ini), expected);
  // Drops the cached copy so that Value parses what was saved, proving the file itself holds -12.
  IniClass::UpdateIniFile(ini);
  EXPECT_EQ(IniClass::Value(ini, "MIDI", "msec"), -12);
}

TEST_F(IniTest, NewKeysGoToTheEndOfTheirSectionOrANewSection) {
  const std::string ini = DefaultCopy();
  IniClass::Schreiben(ini, "MIDI", "MidiInDevice", "Pad");
  // The new key goes after the blank line that ends [MIDI] and right before "[Takte]". The blank
  // line stays where it was.
  EXPECT_NE(ReadText(ini).find("SignalIn=0\r\n\r\nMidiInDevice=Pad\r\n[Takte]\r\n"), std::string::npos);
  IniClass::Schreiben(ini, "Neu", "k", "v");
  const std::string text = ReadText(ini);
  // 12 is the length of "[Neu]\r\nk=v\r\n" (5 + 2 + 3 + 2): an unknown section is appended at the
  // very end.
  EXPECT_EQ(text.substr(text.size() - 12), "[Neu]\r\nk=v\r\n");

  // A missing file is created holding the new section alone.
  const std::string fresh = root_ + "/fresh.ini";
  IniClass::Schreiben(fresh, "S", "k", "v");
  EXPECT_EQ(ReadText(fresh), "[S]\r\nk=v\r\n");

  // An LF-only file and a last line without line end keep their other values.
  const std::string lf = root_ + "/lf.ini";
  // The file uses LF-only line ends and has no line end after "b=2". Both writes must keep the
  // other values, and "c" must still land in [S].
  WriteText(lf, "[S]\na=1\nb=2");
  IniClass::Schreiben(lf, "S", "a", "10");
  IniClass::Schreiben(lf, "S", "b", "20");
  IniClass::Schreiben(lf, "S", "c", "30");
  // Forces a fresh read from disk, so the three reads below check the saved file and not the
  // cache.
  IniClass::UpdateIniFile(lf);
  EXPECT_EQ(IniClass::Lesen(lf, "S", "a"), "10");
  EXPECT_EQ(IniClass::Lesen(lf, "S", "b"), "20");
  EXPECT_EQ(IniClass::Lesen(lf, "S", "c"), "30");
}

TEST_F(IniTest, CacheHidesOutsideChangesUntilUpdate) {
  const std::string ini = root_ + "/c.ini";
  WriteText(ini, "[S]\r\nk=old\r\n");
  EXPECT_EQ(IniClass::Lesen(ini, "S", "k"), "old");
  WriteText(ini, "[S]\r\nk=new\r\n");
  // The file now says "new", but the cached copy still answers "old".
  EXPECT_EQ(IniClass::Lesen(ini, "S", "k"), "old");
  IniClass::UpdateIniFile(ini);
  EXPECT_EQ(IniClass::Lesen(ini, "S", "k"), "new");
}

TEST_F(IniTest, EncodingsOnLoadAndSave) {
  const std::string latin = root_ + "/latin.ini";
  WriteText(latin,
            "[S]\r\nk=\xD6"
            "ffnen\r\n");
  // A file without a byte order mark is read as Latin-1 and handed out as UTF-8.
  EXPECT_EQ(IniClass::Lesen(latin, "S", "k"),
            "\xC3\x96"
            "ffnen");  // UTF-8 inside
  IniClass::Schreiben(latin, "S", "k",
                      "\xC3\xBC"
                      "ber");
  // Saving re-encodes the new UTF-8 value back into the file's own Latin-1.
  EXPECT_EQ(ReadText(latin),
            "[S]\r\nk=\xFC"
            "ber\r\n");  // still Latin-1 on disk

  // A Latin-1 file given a character above 255 has to become UTF-16 LE.
  IniClass::Schreiben(latin, "S", "k", "\xC4\x8D");
  // The first 4 bytes are the FF FE mark and '[' followed by a zero byte, which is the UTF-16 LE
  // layout. The length 4 is given because the string holds a NUL.
  EXPECT_EQ(ReadText(latin).substr(0, 4), std::string("\xFF\xFE[\0", 4));
  IniClass::UpdateIniFile(latin);
  EXPECT_EQ(IniClass::Lesen(latin, "S", "k"), "\xC4\x8D");
}

// A save must leave the untouched lines byte for byte as they were. That includes a byte that is
// not valid UTF-8, which a full decode and re-encode could alter.
TEST_F(IniTest, FilesKeepTheirOwnEncodingAndUnchangedBytes) {
  // UTF-8 with a mark, holding a byte that is no UTF-8 at all (a stray Latin-1 "\xFC").
  const std::string bom = root_ + "/bom.ini";
  const std::string utf8 =
      "\xEF\xBB\xBF[S]\r\nk=\xC4\x8D\r\nbad=gr\xFC"
      "n\r\n";
  WriteText(bom, utf8);
  EXPECT_EQ(IniClass::Lesen(bom, "S", "k"), "\xC4\x8D");
  EXPECT_EQ(IniClass::Schreiben(bom, "S", "j", "1"), 0);
  // Only the new line "j=1\r\n" is added; the mark and the stray byte survive.
  EXPECT_EQ(ReadText(bom), utf8 + "j=1\r\n");

  // UTF-16 in either byte order stays in that byte order.
  const std::string be = root_ + "/be.ini";
  // The explicit length of 22 is the 2-byte mark plus 10 characters of 2 bytes each. The string
  // holds NULs, so the length cannot come from the literal.
  WriteText(be, std::string("\xFE\xFF\0[\0S\0]\0\r\0\n\0k\0=\0"
                            "1\0\r\0\n",
                            22));
  EXPECT_EQ(IniClass::Lesen(be, "S", "k"), "1");
  IniClass::Schreiben(be, "S", "k", "2");
  EXPECT_EQ(ReadText(be), std::string("\xFE\xFF\0[\0S\0]\0\r\0\n\0k\0=\0"
                                      "2\0\r\0\n",
                                      22));
}

TEST_F(IniTest, BracketsInsideValuesNeitherEndNorStartASection) {
  const std::string ini = root_ + "/b.ini";
  WriteText(ini, "[A]\r\nk=1[B]\r\nn=Rock [Intro].tkt\r\n[B]\r\nx=2\r\n");
  // A '[' that does not begin a line is part of the value, so "k=1[B]" neither ends [A] nor opens
  // [B].
  EXPECT_EQ(IniClass::Lesen(ini, "A", "k"), "1[B]");
  EXPECT_EQ(IniClass::Lesen(ini, "A", "n"), "Rock [Intro].tkt");
  EXPECT_EQ(IniClass::Lesen(ini, "B", "x"), "2");
  IniClass::Schreiben(ini, "A", "m", "[C]");
  IniClass::Schreiben(ini, "B", "x", "3");
  IniClass::Schreiben(ini, "B", "y", "4");
  // "m=[C]" goes after the last line of [A], before the real "[B]" line, and [B]'s own key is
  // changed in place.
  EXPECT_EQ(ReadText(ini), "[A]\r\nk=1[B]\r\nn=Rock [Intro].tkt\r\nm=[C]\r\n[B]\r\nx=3\r\ny=4\r\n");
}

TEST_F(IniTest, LineBreaksInAValueAreRefused) {
  const std::string ini = root_ + "/n.ini";
  WriteText(ini, "[A]\r\nk=1\r\n");
  // A value holding CR or LF would add lines or sections to the file, so Schreiben returns 1 and
  // writes nothing.
  EXPECT_EQ(IniClass::Schreiben(ini, "A", "k", "2\r\n[B]\r\nx=3"), 1);
  EXPECT_NE(IniClass::LetzterFehler().find("line break"), std::string::npos);
  EXPECT_EQ(ReadText(ini), "[A]\r\nk=1\r\n");
  // The cache is also unchanged: the refused value is not visible to Lesen.
  EXPECT_EQ(IniClass::Lesen(ini, "A", "k"), "1");
}

TEST_F(IniTest, SeveralKeysAreSavedInOneWrite) {
  const std::string ini = root_ + "/m.ini";
  WriteText(ini, "[A]\r\nk=1\r\n");
  // Each entry is section, key, value. An existing key changes in place, "j" joins [A] after "k",
  // and the unknown [B] is appended, all in one save.
  EXPECT_EQ(IniClass::SchreibenAlle(ini, {{"A", "k", "2"}, {"B", "x", "3"}, {"A", "j", "4"}}), 0);
  EXPECT_EQ(ReadText(ini), "[A]\r\nk=2\r\nj=4\r\n[B]\r\nx=3\r\n");
  // A refused save changes neither the file nor the cache.
  ASSERT_EQ(::chmod(ini.c_str(), 0444), 0);
  EXPECT_EQ(IniClass::SchreibenAlle(ini, {{"A", "k", "5"}, {"B", "x", "6"}}), 1);
  // After the failed save, reads still give the values from before it, so the cache was not
  // updated ahead of the file.
  EXPECT_EQ(IniClass::Lesen(ini, "A", "k"), "2");
  EXPECT_EQ(IniClass::Lesen(ini, "B", "x"), "3");
}

TEST_F(IniTest, FailedSaveKeepsFileAndCacheAndIsReported) {
  // The parent folders do not exist and Schreiben does not create them here, so the save fails
  // with 1.
  const std::string ini = root_ + "/gone/folder/x.ini";
  EXPECT_EQ(IniClass::Schreiben(ini, "S", "k", "v"), 1);
  // The error text names the path that failed.
  EXPECT_NE(IniClass::LetzterFehler().find(ini), std::string::npos);
  // The failed value is not visible through the cache either.
  EXPECT_EQ(IniClass::Lesen(ini, "S", "k"), "");
}

// A file that is there but cannot be read is never replaced by a file of one key: neither
// one too large to read, nor one the user may not read, nor one standing in for defaults.
TEST_F(IniTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  // truncate grows the file to one byte past platform::kMaxFileBytes, which is too large to read.
  const std::string gross = root_ + "/Gross.LSN";
  WriteText(gross, "[General]\r\nSteps=1\r\n");
  ::truncate(gross.c_str(), static_cast<off_t>(platform::kMaxFileBytes) + 1);
  const std::string gesperrt = root_ + "/Last5.LSNA";
  WriteText(gesperrt, "[Step 1]\r\nTakt=a.tkt\r\n");
  const std::string ersetzt = root_ + "/Tappwerk.Ini";
  WriteText(ersetzt, "kaputt");

  FaultFileSteps schritte;
  // Makes this existing file unreadable through the fault helper.
  schritte.Sperre(gesperrt);
  IniClass::LadeErsatz(ersetzt, "[MIDI]\r\nmsec=60\r\n");
  EXPECT_EQ(IniClass::Lesen(ersetzt, "MIDI", "msec"), "60");
  for (const std::string& pfad : {gross, gesperrt, ersetzt}) {
    SCOPED_TRACE(pfad);
    // Each of the three paths must refuse the write with 1 and report "could not be read".
    EXPECT_EQ(IniClass::Schreiben(pfad, "Step 1", "Takt", "b.tkt"), 1);
    EXPECT_NE(IniClass::LetzterFehler().find("could not be read"), std::string::npos);
    // renamesTo staying empty shows no file was moved into place over the unreadable one.
    EXPECT_TRUE(schritte.renamesTo.empty());
  }
  // The oversized file keeps its size, so it was not truncated or rewritten.
  EXPECT_EQ(std::filesystem::file_size(gross), platform::kMaxFileBytes + 1);
  EXPECT_EQ(ReadText(gesperrt), "[Step 1]\r\nTakt=a.tkt\r\n");
  EXPECT_EQ(ReadText(ersetzt), "kaputt");
}

TEST_F(IniTest, EmptyFileArgumentMeansTheSettingsFile) {
  // AppPfad ends with '/', so the file name is appended directly.
  platform::MakeFolders(ApiClass::AppPfad());
  ASSERT_TRUE(platform::CopyFile("data:/Tappwerk.Ini", ApiClass::AppPfad() + "Tappwerk.Ini"));
  // An empty path argument selects the settings file in AppPfad, so this reads the copied
  // defaults.
  EXPECT_EQ(IniClass::Value("", "Allgemein", "WeiterNach"), 75);
  EXPECT_EQ(ApiClass::AppPfad(), root_ + "/.local/share/Velmora/Tappwerk/");
}

TEST(IniValue, IntegerConversion) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"75 %", 75}, {"No", 0},    {"", 0},       {"$1F", 31}, {"%101", 5},
               {"-12", -12}, {"  +7x", 7}, {"-$10", -16}, {"$", 0},    {"99999999999", 2147483647}};
  // Going by these cases, ZuZahl skips leading blanks and a sign and reads digits until the first
  // non-digit. '$' starts hexadecimal and '%' binary, so "%101" is 5 and "-$10" is -16. A prefix
  // with no digits gives 0, and values too large stop at 2147483647.
  for (const auto& c : cases) EXPECT_EQ(IniClass::ZuZahl(c.text), c.value) << c.text;
}
