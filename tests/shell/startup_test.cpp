// SPDX-License-Identifier: GPL-3.0-or-later
// The headless start: folders, the default files and the Reset protocol, the LastStart
// stamp, the standard lessons, the language choice, and the copy and listing helpers.
#include "shell/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/kopiere.h"
#include "base/localization.h"
#include "platform/files.h"
#include "support/fake_clock.h"
#include "support/fault_file_steps.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;

namespace {

// A Random that keeps every seed it is given and always draws 0, so a test can check exactly which
// value the start seeded the generator with.
class SeedRecorder : public Random {
 public:
  std::vector<uint32_t> seeds;
  void Seed(uint32_t seed) override { seeds.push_back(seed); }
  int Unter(int) override { return 0; }
};

// Builds a time_t from local calendar fields through mktime: the year counts from 1900 and the
// month from zero, so a month of 12 becomes tm_mon 11; tm_isdst = -1 lets mktime decide daylight
// saving, so the result is the local wall-clock time the stamp texts expect.
std::time_t Lokal(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
  std::tm tm{};
  tm.tm_year = jahr - 1900;
  tm.tm_mon = monat - 1;
  tm.tm_mday = tag;
  tm.tm_hour = stunde;
  tm.tm_min = minute;
  tm.tm_sec = sekunde;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// The desktop's locale for one test: LC_ALL set, given back as it was.
class DesktopLocale {
 public:
  // hatte_ tells an unset LC_ALL from one set to an empty text, which an empty alt_ alone could
  // not.
  explicit DesktopLocale(const char* wert) {
    const char* alt = std::getenv("LC_ALL");
    if (alt) alt_ = alt;
    hatte_ = alt != nullptr;
    ::setenv("LC_ALL", wert, 1);
  }
  // Restores LC_ALL exactly, set back to its old text or removed if it was unset, so later tests
  // see the environment they began with.
  ~DesktopLocale() {
    if (hatte_)
      ::setenv("LC_ALL", alt_.c_str(), 1);
    else
      ::unsetenv("LC_ALL");
  }

 private:
  std::string alt_;
  bool hatte_ = false;
};

// Takes the vector by value and returns it sorted, so a listing whose order the folder walk does
// not fix can be compared with a sorted expected list.
std::vector<std::string> Sortiert(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

class StartupTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    // Clearing the start flag first means a start left over from an earlier test cannot make
    // StarteProgramm return at once.
    StartResetForTest();
    LocalizationResetForTest();
    SetzeUhr(&uhr_);
    SetzeZufall(&zufall_);
    // The first start seeds the random generator from the clock's ms (one seed of 987654 is
    // expected below), and the start stamp is formatted from calendar.
    uhr_.ms = 987654;
    uhr_.calendar = Lokal(2026, 12, 13, 14, 5, 9);
  }
  void TearDown() override {
    StartResetForTest();
    LocalizationResetForTest();
    SetzeUhr(nullptr);
    SetzeZufall(nullptr);
    // The start sets these global paths; putting them back means the next test's start builds them
    // again instead of reusing this test's temporary folders.
    DatenPfad = platform::kDataPrefix;
    EinstellungsPfad.clear();
    BenutzerPfad.clear();
    TaktePfad.clear();
    TempHome::TearDown();
  }
  // Tests write this file directly to prepare the settings a start will find.
  std::string Einstellungen() const { return root_ + "/.local/share/Velmora/Tappwerk/Tappwerk.Ini"; }
  std::string Musik() const { return root_ + "/Music/Tappwerk/"; }

  // Another run of the program: a fresh process has no start flag and no cached files.
  static int NeuerStart() {
    // Without the flag StarteProgramm runs fully again instead of returning 0, and without the ini
    // cache it reads the files as they now are on disk.
    StartResetForTest();
    IniCacheResetForTest();
    return StarteProgramm();
  }

  // A folder standing in for the default data, for lists the shipped data does not have yet.
  std::string Daten(const std::vector<std::pair<std::string, std::string>>& dateien) {
    const std::string ordner = root_ + "/daten/";
    for (const auto& [name, inhalt] : dateien) WriteText(ordner + name, inhalt);
    // Points the copy helpers at this folder for their lists and source files; TearDown restores
    // DatenPfad.
    DatenPfad = ordner;
    return ordner;
  }

  FakeClock uhr_;
  SeedRecorder zufall_;
};

TEST_F(StartupTest, FirstStartCreatesTheFoldersCopiesTheDefaultsAndStampsTheStart) {
  // The guard keeps LC_ALL set for the whole test and restores it when it goes out of scope.
  const DesktopLocale deutsch("de_DE.UTF-8");
  ASSERT_FALSE(fs::exists(root_ + "/.local/share/Velmora"));
  EXPECT_EQ(StarteProgramm(), 1) << StartFehler();
  EXPECT_EQ(StartFehler(), "");

  EXPECT_EQ(EinstellungsPfad, root_ + "/.local/share/Velmora/Tappwerk/");
  EXPECT_EQ(BenutzerPfad, Musik());
  EXPECT_EQ(TaktePfad, Musik() + "Takte/");
  EXPECT_TRUE(fs::is_directory(TaktePfad));
  EXPECT_EQ(DatenPfad, platform::kDataPrefix);
  EXPECT_EQ(ProgrammTitel, "Tappwerk");
  // Exactly one seed, and it is the clock's ms value.
  EXPECT_EQ(zufall_.seeds, std::vector<uint32_t>{987654u});

  // Every entry of the copy list arrived, the settings file with the start stamp.
  for (const std::string& zeile : platform::ReadLines("data:/Setup.Lst")) {
    if (zeile.empty()) continue;
    // Lines starting with "DOC=" name files for the user folder, and substr(4) drops those four
    // characters; any other line names a file for the settings folder.
    if (zeile.rfind("DOC=", 0) == 0) {
      EXPECT_TRUE(fs::exists(BenutzerPfad + zeile.substr(4))) << zeile;
    } else {
      EXPECT_TRUE(fs::exists(EinstellungsPfad + zeile)) << zeile;
    }
  }
  // Dropping the cache makes Lesen read the file on disk, so the checks prove the values were
  // written and not only cached.
  IniCacheResetForTest();
  EXPECT_EQ(IniClass::Lesen(Einstellungen(), "Allgemein", "LastStart"), "13 Dec 2026 14:05:09");
  EXPECT_EQ(IniClass::Lesen(Einstellungen(), "Allgemein", "Reset"), "No");
  EXPECT_EQ(IniClass::Lesen(Einstellungen(), "MIDI", "msec"), "60");

  // The default setting Sprache=1 selects German.
  EXPECT_EQ(AktSprache, 1);
  EXPECT_EQ(Lokalisiere("{{Speed}}"), "Tempo");
}

TEST_F(StartupTest, ASecondCallReturnsAtOnce) {
  ASSERT_EQ(StarteProgramm(), 1);
  // Moving the calendar and deleting the bar folder show that the second call does nothing: no
  // folder is made again, no second seed, and the stamp keeps the first time.
  uhr_.calendar = Lokal(2027, 1, 5, 9, 3, 7);
  fs::remove_all(TaktePfad);
  EXPECT_EQ(StarteProgramm(), 0);
  EXPECT_FALSE(fs::exists(TaktePfad));
  EXPECT_EQ(zufall_.seeds.size(), 1u);
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "LastStart"), "13 Dec 2026 14:05:09");
}

TEST_F(StartupTest, ResetYesInAnyCaseRestoresTheDefaults) {
  struct Fall {
    std::string zeile;
    bool kopiert;
  };
  // Only the word yes, in any mix of case, asks for the copy; an empty value, a missing line,
  // trailing characters or a bare "y" do not.
  const Fall faelle[] = {
      {"Reset=yes\r\n", true},   {"Reset=YES\r\n", true}, {"Reset=yEs\r\n", true},
      {"Reset=No\r\n", false},   {"Reset=\r\n", false},   {"", false},
      {"Reset=yes!\r\n", false}, {"Reset=y\r\n", false},
  };
  LegeOrdnerAn();
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.zeile);
    IniCacheResetForTest();
    // Each file differs from the shipped defaults in two sections, so a copy shows as both
    // WeiterNach and msec changing to the shipped 75 and 60.
    WriteText(Einstellungen(), "[Allgemein]\r\nWeiterNach=42\r\n" + fall.zeile + "[MIDI]\r\nmsec=7\r\n");
    // The call reports 0 whether it copied or not; the CopyLists test shows a nonzero result when
    // an entry fails.
    EXPECT_EQ(KopiereStandardDateien(), 0);
    // The cached settings were dropped after a copy: the new values show at once.
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "WeiterNach"), fall.kopiert ? "75" : "42");
    EXPECT_EQ(IniClass::Lesen("", "MIDI", "msec"), fall.kopiert ? "60" : "7");
  }
}

TEST_F(StartupTest, SecondStartWithResetKeepsTheUsersFiles) {
  ASSERT_EQ(StarteProgramm(), 1);
  WriteText(TaktePfad + "Mein Takt.tkt", "Format=vx-tw-v01\r\n");
  WriteText(BenutzerPfad + "Eigene.LSN", "[General]\r\n");
  WriteText(EinstellungsPfad + "notizen.txt", "meine");
  IniClass::Schreiben("", "MIDI", "msec", "12");

  // The user asks for a reset by editing the file.
  std::string text = ReadText(Einstellungen());
  // Replaces the eight characters of "Reset=No" that the first start wrote; find would fail
  // without that line.
  text.replace(text.find("Reset=No"), 8, "Reset=yes");
  WriteText(Einstellungen(), text);
  uhr_.calendar = Lokal(2027, 1, 5, 9, 3, 7);
  ASSERT_EQ(NeuerStart(), 1);

  // The reset restores msec to 60 and writes Reset back to No, so the following start does not
  // reset again; the stamp follows the moved calendar.
  EXPECT_EQ(IniClass::Lesen("", "MIDI", "msec"), "60");
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "Reset"), "No");
  EXPECT_EQ(IniClass::Lesen("", "Allgemein", "LastStart"), "05 Jan 2027 09:03:07");
  // Files in all three folders that the copy list does not name survive the reset.
  EXPECT_EQ(ReadText(TaktePfad + "Mein Takt.tkt"), "Format=vx-tw-v01\r\n");
  EXPECT_EQ(ReadText(BenutzerPfad + "Eigene.LSN"), "[General]\r\n");
  EXPECT_EQ(ReadText(EinstellungsPfad + "notizen.txt"), "meine");

  // Without the request the next start keeps the settings.
  IniClass::Schreiben("", "MIDI", "msec", "13");
  ASSERT_EQ(NeuerStart(), 1);
  EXPECT_EQ(IniClass::Lesen("", "MIDI", "msec"), "13");
}

TEST_F(StartupTest, LanguageComesFromTheSettings) {
  LegeOrdnerAn();
  WriteText(Einstellungen(), "[Allgemein]\r\nSprache=2\r\nReset=No\r\n");
  ASSERT_EQ(StarteProgramm(), 1);
  EXPECT_EQ(AktSprache, 2);
  EXPECT_EQ(Lokalisiere("{{Speed}}"), "Rychlost");

  WriteText(Einstellungen(), "[Allgemein]\r\nSprache=7\r\nReset=No\r\n");
  ASSERT_EQ(NeuerStart(), 1);
  // Index 7 lies outside the three loaded languages.
  EXPECT_EQ(Lokalisiere("{{Speed}}"), "Speed");  // an unknown index reads as English
}

// On a first start the language follows the desktop's locale, LC_ALL before LC_MESSAGES
// before LANG, and is stored; from then on the stored one wins.
TEST_F(StartupTest, FirstStartTakesTheDesktopLanguageAndStoresIt) {
  struct Umgebung {
    const char *lcAll, *lcMessages, *lang;
    int sprache;
  };
  // Each row gives LC_ALL, LC_MESSAGES and LANG (nullptr means unset) and the expected index: 0
  // English, 1 German, 2 Czech. An empty LC_ALL is passed over like an unset one, so de_CH in LANG
  // decides; French, "C" and no variable at all give English, and a modifier such as @euro still
  // reads as German.
  const std::vector<Umgebung> faelle = {
      {nullptr, nullptr, "en_US.UTF-8", 0},
      {nullptr, nullptr, "de_DE.UTF-8", 1},
      {nullptr, nullptr, "cs_CZ.UTF-8", 2},
      {nullptr, nullptr, "de_AT@euro", 1},
      {nullptr, "cs_CZ", "de_DE.UTF-8", 2},
      {"en_GB.UTF-8", "de_DE", "cs_CZ", 0},
      {"", nullptr, "de_CH", 1},
      {nullptr, nullptr, "fr_FR.UTF-8", 0},
      {nullptr, nullptr, "C", 0},
      {nullptr, nullptr, nullptr, 0},
  };
  auto setze = [](const char* name, const char* wert) {
    if (wert)
      ::setenv(name, wert, 1);
    else
      ::unsetenv(name);
  };
  // Saved texts cannot tell an empty variable from an unset one; both are restored as unset.
  const std::string gemerkt[3] = {std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "",
                                  std::getenv("LC_MESSAGES") ? std::getenv("LC_MESSAGES") : "",
                                  std::getenv("LANG") ? std::getenv("LANG") : ""};
  for (const Umgebung& u : faelle) {
    SCOPED_TRACE(std::string(u.lang ? u.lang : "-") + " / " + (u.lcMessages ? u.lcMessages : "-") + " / " +
                 (u.lcAll ? u.lcAll : "-"));
    // Removing the settings folder makes every row a first start.
    fs::remove_all(root_ + "/.local/share/Velmora");
    setze("LC_ALL", u.lcAll);
    setze("LC_MESSAGES", u.lcMessages);
    setze("LANG", u.lang);
    ASSERT_EQ(NeuerStart(), 1) << StartFehler();
    EXPECT_EQ(AktSprache, u.sprache);
    IniCacheResetForTest();
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "Sprache"), std::to_string(u.sprache));
  }
  // A later start under another locale keeps the stored language.
  setze("LC_ALL", "de_DE.UTF-8");
  ASSERT_EQ(NeuerStart(), 1);
  // The last row stored 0, and that wins over the German LC_ALL now set.
  EXPECT_EQ(AktSprache, 0);
  // A settings file without a language gets the desktop's.
  WriteText(Einstellungen(), "[Allgemein]\r\nReset=No\r\n");
  ASSERT_EQ(NeuerStart(), 1);
  // LC_ALL is still German here, so the file without Sprache gets 1.
  EXPECT_EQ(AktSprache, 1);
  setze("LC_ALL", gemerkt[0].empty() ? nullptr : gemerkt[0].c_str());
  setze("LC_MESSAGES", gemerkt[1].empty() ? nullptr : gemerkt[1].c_str());
  setze("LANG", gemerkt[2].empty() ? nullptr : gemerkt[2].c_str());
}

TEST_F(StartupTest, AFailedCopyIsReportedAndTheStartGoesOn) {
  // A folder where the settings file should be: no copy or write can replace it.
  fs::create_directories(Einstellungen());
  // -1 reports that the start went on but something failed; StartFehler holds both the copy
  // failure and the failed save of the settings.
  EXPECT_EQ(StarteProgramm(), -1);
  const std::string fehler = StartFehler();
  EXPECT_NE(fehler.find("Could not copy 'Tappwerk.Ini'"), std::string::npos) << fehler;
  EXPECT_NE(fehler.find("The settings could not be saved"), std::string::npos) << fehler;
  // The rest of the start still ran: the bar folder exists, the languages are loaded, and the
  // language stays English.
  EXPECT_TRUE(fs::is_directory(TaktePfad));
  EXPECT_EQ(Sprachen[1].Name, "Deutsch");
  EXPECT_EQ(AktSprache, 0);
}

TEST_F(StartupTest, StartStampFormat) {
  struct Fall {
    std::time_t zeit;
    std::string text;
  };
  const Fall faelle[] = {
      {Lokal(2026, 12, 13, 14, 5, 9), "13 Dec 2026 14:05:09"},
      {Lokal(2027, 1, 5, 9, 3, 7), "05 Jan 2027 09:03:07"},
      {Lokal(2026, 7, 31, 23, 59, 59), "31 Jul 2026 23:59:59"},
      {Lokal(2026, 5, 1, 0, 0, 0), "01 May 2026 00:00:00"},
      {Lokal(2026, 9, 2, 12, 0, 0), "02 Sep 2026 12:00:00"},
  };
  // The stamp is a two-digit day, an English three-letter month, the year and a zero-padded
  // 24-hour time; the cases cover single-digit days and months, midnight and the last second of a
  // day.
  for (const auto& fall : faelle) EXPECT_EQ(StartZeitText(fall.zeit), fall.text);
}

TEST_F(StartupTest, CopyListsWithDocEntriesAndFailures) {
  LegeOrdnerAn();
  // The list has a settings file, two DOC entries (the last without a line end, so the final line
  // must still be read), a blank line, and fehlt.txt, which the data folder lacks.
  Daten({{"Setup.Lst", "Tappwerk.Ini\r\nDOC=New.lsna\r\n\r\nfehlt.txt\r\nDOC=Last5.lsna"},
         {"Tappwerk.Ini", "[Allgemein]\r\nReset=No\r\n"},
         {"New.lsna", "neu"},
         {"Last5.lsna", "letzte"}});
  std::vector<std::string> fehlgeschlagen;
  // The result is 1 and only the missing name is reported; the entry after it was still copied.
  EXPECT_EQ(KopiereStandardDateien(&fehlgeschlagen), 1);
  EXPECT_EQ(fehlgeschlagen, std::vector<std::string>{"fehlt.txt"});
  EXPECT_EQ(ReadText(EinstellungsPfad + "Tappwerk.Ini"), "[Allgemein]\r\nReset=No\r\n");
  EXPECT_EQ(ReadText(BenutzerPfad + "New.lsna"), "neu");
  EXPECT_EQ(ReadText(BenutzerPfad + "Last5.lsna"), "letzte");
  // DOC entries go only to the user folder.
  EXPECT_FALSE(fs::exists(EinstellungsPfad + "New.lsna"));
}

TEST_F(StartupTest, StandardLessonsAreAlwaysTheShippedOnes) {
  LegeOrdnerAn();
  const std::string erste = "01 Viertel Halbe Ganze 4-4 .LSN";
  const std::string zweite = "02 Übung.LSN";
  // The lesson list starts with a byte-order mark, and the second name has a non-ASCII letter;
  // both names must still match their files.
  Daten({{"UebungsListe.Lst", "\xEF\xBB\xBF" + erste + "\r\n" + zweite + "\r\n"},
         {erste, "geliefert 1"},
         {zweite, "geliefert 2"}});
  // A user-edited copy of a shipped lesson is overwritten, while a lesson the list does not name
  // is left alone.
  WriteText(BenutzerPfad + erste, "vom Benutzer geändert");
  WriteText(BenutzerPfad + "Andere.LSN", "eigene");
  EXPECT_EQ(KopiereUebungen(), 0);
  EXPECT_EQ(ReadText(BenutzerPfad + erste), "geliefert 1");
  EXPECT_EQ(ReadText(BenutzerPfad + zweite), "geliefert 2");
  EXPECT_EQ(ReadText(BenutzerPfad + "Andere.LSN"), "eigene");
}

TEST_F(StartupTest, ShippedCopyListsNameOnlyShippedFiles) {
  const auto setup = platform::ReadFile("data:/Setup.Lst");
  const auto uebungen = platform::ReadFile("data:/UebungsListe.Lst");
  ASSERT_TRUE(setup && uebungen);
  // The copy list must not start with the mark, while the lesson list must.
  EXPECT_NE(setup->rfind("\xEF\xBB\xBF", 0), 0u);  // 8-bit, no mark
  EXPECT_EQ(uebungen->rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_EQ(setup->rfind("Tappwerk.Ini\r\n", 0), 0u);  // the settings file comes first
  for (const std::string& zeile : platform::ReadLines("data:/Setup.Lst")) {
    if (zeile.empty()) continue;
    // Every name in the copy list, with or without its DOC= prefix, must exist among the shipped
    // data.
    const std::string name = zeile.rfind("DOC=", 0) == 0 ? zeile.substr(4) : zeile;
    EXPECT_TRUE(platform::FileExists("data:/" + name)) << name;
  }
  LegeOrdnerAn();
  std::vector<std::string> fehlgeschlagen;
  EXPECT_EQ(KopiereUebungen(&fehlgeschlagen), 0);
  EXPECT_TRUE(fehlgeschlagen.empty());
}

TEST_F(StartupTest, KopiereSprachDateiTakesTheSuffixOfTheLanguage) {
  Daten({{"info.html.en", "english"}, {"info.html.de", "deutsch"}, {"info.html.cz", "cesky"}});
  EXPECT_EQ(KopiereSprachDatei("info.html"), 0);  // no settings folder known yet
  LegeOrdnerAn();
  fs::create_directories(EinstellungsPfad);
  // The suffixes en, de and cz follow languages 0, 1 and 2; any other index falls back to en, and
  // each copy returns 1.
  const std::pair<int, std::string> faelle[] = {{0, "english"}, {1, "deutsch"}, {2, "cesky"}, {7, "english"}};
  for (const auto& [sprache, inhalt] : faelle) {
    AktSprache = sprache;
    EXPECT_EQ(KopiereSprachDatei("info.html"), 1);
    EXPECT_EQ(ReadText(EinstellungsPfad + "info.html"), inhalt) << sprache;
  }
  // With no source for any suffix the call returns 0 and writes nothing.
  EXPECT_EQ(KopiereSprachDatei("anleitung.html"), 0);
  EXPECT_FALSE(fs::exists(EinstellungsPfad + "anleitung.html"));
}

TEST_F(StartupTest, DateienMitEndung) {
  const std::string ordner = root_ + "/liste/";
  for (const char* name :
       {"a.LSN", "b.lsn", "c.Lsn", "d.LSNA", ".versteckt.lsn", "lsn", "e.txt", "f.lsn.txt"}) {
    WriteText(ordner + name, "x");
  }
  // The match is on the last extension without regard to case, with or without a leading dot; a
  // hidden file, a bare "lsn", "lsn.txt" and .LSNA are left out. A missing folder gives an empty
  // list.
  EXPECT_EQ(Sortiert(DateienMitEndung(ordner, "LSN")), (std::vector<std::string>{"a.LSN", "b.lsn", "c.Lsn"}));
  EXPECT_EQ(Sortiert(DateienMitEndung(ordner, ".lsn")),
            (std::vector<std::string>{"a.LSN", "b.lsn", "c.Lsn"}));
  EXPECT_EQ(DateienMitEndung(ordner, "LSNA"), std::vector<std::string>{"d.LSNA"});
  EXPECT_TRUE(DateienMitEndung(root_ + "/fehlt/", "LSN").empty());
}

TEST_F(StartupTest, AGarbageOrTruncatedSettingsFileStillStarts) {
  const std::string shipped = *platform::ReadFile("data:/Tappwerk.Ini");
  // Cutting two characters past the start of "msec" ends the file inside that key's name.
  const size_t mitte = shipped.find("msec");
  ASSERT_NE(mitte, std::string::npos);
  struct Fall {
    const char* was;
    std::string inhalt;
  };
  // The length 15 is given because the text holds a NUL, at which the literal would otherwise end.
  const Fall faelle[] = {
      {"binary garbage", std::string("\x00\xff\xfe[[\x01=\x02\n\x9f]]=\r\r", 15)},
      {"cut off inside a line", shipped.substr(0, mitte + 2)},
      {"empty", ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.was);
    fs::remove_all(root_ + "/.local");
    WriteText(Einstellungen(), fall.inhalt);
    // Any result but -1: a broken file must not fail the start.
    EXPECT_GE(NeuerStart(), 0) << StartFehler();
    EXPECT_GE(AktSprache, 0);
    EXPECT_LE(AktSprache, 2);
    EXPECT_FALSE(Lokalisiere("{{Speed}}").empty());
    // The start stamp is stored and reads back; what the file held before is still there.
    IniCacheResetForTest();
    EXPECT_EQ(IniClass::Lesen(Einstellungen(), "Allgemein", "LastStart"), "13 Dec 2026 14:05:09");
    // Only the cut shipped file starts with a section; the keys before the cut keep their shipped
    // values.
    if (!fall.inhalt.empty() && fall.inhalt[0] == '[') {
      EXPECT_EQ(IniClass::Lesen(Einstellungen(), "Allgemein", "WeiterNach"), "75");
      EXPECT_EQ(IniClass::Lesen(Einstellungen(), "MIDI", "MidiKanal"), "1");
    }
  }
}

// A settings file that is there but cannot be read (too large, no read permission) is kept
// whole under a name of its own, and the start says where; the start goes on with defaults.
TEST_F(StartupTest, AnUnreadableSettingsFileIsMovedAsideNotWrittenOver) {
  for (const bool zuGross : {true, false}) {
    SCOPED_TRACE(zuGross ? "too large" : "no read permission");
    fs::remove_all(root_ + "/.local");
    const std::string inhalt = "[Allgemein]\r\nWeiterNach=42\r\n";
    WriteText(Einstellungen(), inhalt);
    // truncate grows the file one byte past kMaxFileBytes, padding with zero bytes and keeping the
    // text at its start.
    if (zuGross) ::truncate(Einstellungen().c_str(), static_cast<off_t>(platform::kMaxFileBytes) + 1);
    const auto groesse = fs::file_size(Einstellungen());
    {
      // The block on reading the file lasts only for this scope, so the checks below can read
      // again.
      FaultFileSteps schritte;
      if (!zuGross) schritte.Sperre(Einstellungen());
      EXPECT_EQ(NeuerStart(), -1);
    }
    // The moved file is the settings path with ".unreadable" appended, and the start's report
    // names it.
    const std::string beiseite = Einstellungen() + ".unreadable";
    EXPECT_NE(StartFehler().find(beiseite), std::string::npos) << StartFehler();
    ASSERT_TRUE(fs::exists(beiseite));
    // Same size and same opening text: the file was moved whole, not rewritten.
    EXPECT_EQ(fs::file_size(beiseite), groesse);
    EXPECT_EQ(ReadText(beiseite).substr(0, inhalt.size()), inhalt);
    // The defaults are in place and in use.
    IniCacheResetForTest();
    // A fresh default file took its place and received the stamp.
    EXPECT_EQ(IniClass::Lesen(Einstellungen(), "Allgemein", "WeiterNach"), "75");
    EXPECT_EQ(IniClass::Lesen(Einstellungen(), "Allgemein", "LastStart"), "13 Dec 2026 14:05:09");
  }
}

// A save through a link leaves its temporary file beside the link's target; the start finds
// it there (and spares files of other names and new ones). A PDF export's working file that
// a kill left goes too.
TEST_F(StartupTest, StaleTempFilesBesideTheTargetsOfLinksAreRemoved) {
  ASSERT_EQ(StarteProgramm(), 1);
  const std::string anderswo = root_ + "/anderswo/";
  WriteText(anderswo + "Meine.LSN", "[General]\r\n");
  // The user folder holds only a link; its target, with any temporary files beside it, lies in
  // another folder.
  fs::create_symlink(anderswo + "Meine.LSN", BenutzerPfad + "Meine.LSN");
  // Files an hour old count as stale; the file named with "neu" keeps a current time and must
  // survive.
  const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const char* name : {"Meine.LSN.tmp~a1B2c3", "Fremde.LSN.tmp~a1B2c3", "Meine.LSN.tmp~neu123"}) {
    WriteText(anderswo + name, "halb");
    if (std::string(name).find("neu") == std::string::npos) fs::last_write_time(anderswo + name, alt);
  }
  // The working file of a PDF export the program was killed in.
  WriteText(EinstellungsPfad + "preview.pdf", "%PDF-1.5 halb");
  fs::last_write_time(EinstellungsPfad + "preview.pdf", alt);
  ASSERT_EQ(NeuerStart(), 1) << StartFehler();
  EXPECT_FALSE(fs::exists(EinstellungsPfad + "preview.pdf"));
  EXPECT_FALSE(fs::exists(anderswo + "Meine.LSN.tmp~a1B2c3"));
  EXPECT_TRUE(fs::exists(anderswo + "Fremde.LSN.tmp~a1B2c3"));
  EXPECT_TRUE(fs::exists(anderswo + "Meine.LSN.tmp~neu123"));
  // The link's target itself is untouched.
  EXPECT_EQ(ReadText(anderswo + "Meine.LSN"), "[General]\r\n");
}
