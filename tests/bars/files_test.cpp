// SPDX-License-Identifier: GPL-3.0-or-later
// Bar files: loading from disk and from the built-in table, the table itself, saving
// through the dialog with automatic numbers, and the automatic lessons.
#include <gtest/gtest.h>

#include "bar_fixture.h"
#include "bars/auto_lektionen.h"
#include "base/datei_auswahl.h"
#include "support/fake_file_dialog.h"
#include "support/fault_file_steps.h"

namespace {

const std::vector<std::string> kVierViertel{"Format=vx-tw-v01",   "Metrum=4|0|4",      "Raster=24|91|0",
                                            "Gewicht=38|0|0|0",   "Note=0|1|24|2|0|1", "Note=24|1|24|3|0|1",
                                            "Note=48|1|24|2|0|1", "Note=72|1|24|2|0|1"};

std::string Abschnitt(int n, const std::vector<std::string>& zeilen) {
  std::string text = "[Takt0000" + std::to_string(n) + ".tkt]\r\n";
  for (const auto& z : zeilen) text += z + "\r\n";
  return text;
}

}  // namespace

class FilesTest : public BarTest {
 protected:
  std::string Pfad(const std::string& name) { return TaktePfad + name; }
};

TEST_F(FilesTest, ABarFileIsReadLineByLineWithEitherLineEnd) {
  for (const char* ende : {"\r\n", "\n"}) {
    WriteText(Pfad("Takt73515.tkt"), Datei(kVierViertel, ende));
    ASSERT_EQ(SaveTyp::LoadTaktFromKlartext(Pfad("Takt73515.tkt")), 1)
        << "line end " << (ende[0] == '\r' ? "CRLF" : "LF");
    EXPECT_EQ(Zeilen(), kVierViertel);
    EXPECT_EQ(AktTaktDatei, "Takt73515.tkt");
    EXPECT_EQ(AktTempo, 91.0f);
    EXPECT_EQ(TaktMs, 2637);  // 4 x 24 x (60000 / 91 / 24), single precision
  }
}

TEST_F(FilesTest, WhatIsNotABarIsRefused) {
  WriteText(Pfad("gross.TKT"), Datei(kVierViertel));
  WriteText(Pfad("leer.tkt"), "");
  WriteText(Pfad("anders.tkt"), Datei({"Format=vx-tw-v02", "Metrum=4|0|4"}));
  WriteText(Pfad("text.txt"), Datei(kVierViertel));
  std::vector<std::string> lang = kVierViertel;
  while (lang.size() < 101) lang.push_back("Note=0|1|1|2|0|1");
  WriteText(Pfad("lang.tkt"), Datei(lang));
  for (const char* name : {"gross.TKT", "leer.tkt", "anders.tkt", "text.txt", "fehlt.tkt", "lang.tkt"}) {
    AktTaktDatei = "vorher";
    EXPECT_EQ(SaveTyp::LoadTaktFromKlartext(Pfad(name)), 0) << name;
    EXPECT_EQ(AktTaktDatei, "vorher") << name;
    EXPECT_LE(ZeilenAnzahl, kTaktZeilenMax);
  }
  // 100 lines is the most a bar may have.
  lang.pop_back();
  WriteText(Pfad("lang.tkt"), Datei(lang));
  EXPECT_EQ(SaveTyp::LoadTaktFromKlartext(Pfad("lang.tkt")), 1);
  EXPECT_EQ(ZeilenAnzahl, 100);
}

TEST_F(FilesTest, BuiltInNumbersAreServedFromTheTableWhateverTheFolder) {
  const std::string dir = root_ + "/daten/";
  std::string gesamt = "Takt0000777.tkt\r\nvor dem ersten Abschnitt\r\n";
  for (int n : {500, 501, 700, 998, 999}) {
    std::vector<std::string> bar = kVierViertel;
    bar[2] = "Raster=24|" + std::to_string(n % 200) + "|0";
    gesamt += Abschnitt(n, bar);
  }
  gesamt += "[Takt00001234.tkt]\r\n" + Datei(kVierViertel);  // beyond 999: left out
  gesamt += Abschnitt(5, {"Note=0|1|24|2|0|1"});             // no format line
  std::vector<std::string> zuLang = kVierViertel;
  while (zuLang.size() < 100) zuLang.push_back("Note=0|1|1|2|0|1");
  gesamt += Abschnitt(6, zuLang);  // 100 lines: more than a section may hold
  zuLang.pop_back();
  gesamt += Abschnitt(7, zuLang);  // 99 lines: fine
  WriteText(dir + "Gesamt.tkt", gesamt);
  DatenPfad = dir;
  EXPECT_EQ(LadeGesamtDatei(), 7);

  // A file of the same name on disk is never read.
  WriteText(Pfad("Takt0000500.tkt"), Datei({"Format=vx-tw-v01", "Raster=24|33|0"}));
  const struct {
    const char* pfad;
    int ergebnis;
    float tempo;
  } faelle[] = {
      {"Takt0000500.tkt", 1, 100.0f}, {"/nirgends/Takt0000999.tkt", 1, 199.0f},
      {"Takt0000501.tkt", 0, 0.0f},   {"Takt0000700.tkt", 0, 0.0f},
      {"Takt0000998.tkt", 0, 0.0f},   {"Takt00001234.tkt", 0, 0.0f},
      {"Takt00005.tkt", 0, 0.0f},     {"Takt00006.tkt", 0, 0.0f},
      {"Takt00003.tkt", 0, 0.0f},
  };
  for (const auto& f : faelle) {
    AktTempo = 0.0f;
    EXPECT_EQ(SaveTyp::LoadTaktFromKlartext(std::string(f.pfad).find('/') == 0 ? f.pfad : Pfad(f.pfad)),
              f.ergebnis)
        << f.pfad;
    if (f.ergebnis) {
      EXPECT_EQ(AktTempo, f.tempo) << f.pfad;
    }
  }
  ASSERT_EQ(SaveTyp::LoadTaktFromKlartext("Takt00007.tkt"), 1);
  EXPECT_EQ(ZeilenAnzahl, 99);
  EXPECT_EQ(GesamtTakte[777][0], "");
}

TEST_F(FilesTest, FetchCopiesUpToTheFirstEmptyEntry) {
  SaveTyp::FetchTaktAusGesamtDatei("Takt0000999.tkt");
  EXPECT_EQ(ZeilenAnzahl, 12);
  EXPECT_EQ(TaktZeilen[12], "");
  for (const char* name : {"", "x", "Takt0000-5.tkt", "Takt99999999999.tkt"}) {
    SaveTyp::FetchTaktAusGesamtDatei(name);
    EXPECT_EQ(ZeilenAnzahl, 0) << name;
    EXPECT_EQ(TaktZeilen[0], "") << name;
  }
}

TEST_F(FilesTest, ScanChecksWithoutTakingTheBar) {
  WriteText(Pfad("a.tkt"), Datei(kVierViertel));
  TaktZeilen[8] = "Note=0|2|24|0|0|1";  // a rest left over from an earlier, longer bar
  Suchkriterien[35] = 1;
  EXPECT_EQ(SaveTyp::ScanTaktFromKlartext(Pfad("a.tkt")), 0);
  EXPECT_EQ(TaktZeilen[8], "");
  Suchkriterien[35] = 0;
  EXPECT_EQ(SaveTyp::ScanTaktFromKlartext(Pfad("a.tkt")), 1);
  EXPECT_EQ(AktTaktDatei, "");  // nothing was taken into use

  WriteText(Pfad("b.TKT"), Datei(kVierViertel));
  EXPECT_EQ(SaveTyp::ScanTaktFromKlartext(Pfad("b.TKT")), 0);
  EXPECT_EQ(ZeilenAnzahl, 0);
  EXPECT_EQ(SaveTyp::ScanTaktFromKlartext("Takt0000700.tkt"), 0);
  EXPECT_EQ(SaveTyp::ScanTaktFromKlartext("Takt00004.tkt"), 1);
}

TEST_F(FilesTest, SavingWritesTheLinesAndAnyCaseOfTkt) {
  FakeFileDialog dialog;
  Puffer(kVierViertel);
  AktDatei = Pfad("alt.tkt");
  dialog.antworten = {Pfad("Mein Takt.TKT")};
  EXPECT_EQ(SaveTyp::SaveTaktKlarText(), 1);
  ASSERT_EQ(dialog.fragen.size(), 1u);
  EXPECT_TRUE(dialog.fragen[0].speichern);
  EXPECT_EQ(dialog.fragen[0].pfad, Pfad("alt.tkt"));
  EXPECT_EQ(ReadText(Pfad("Mein Takt.TKT")), Datei(kVierViertel));
  EXPECT_EQ(StatusText(), "'Mein Takt.TKT' saved!");  // the name, not the whole path
  EXPECT_EQ(AktDatei, Pfad("Mein Takt.TKT"));
  EXPECT_EQ(IniClass::Lesen(EinstellungsPfad + "New.LSNA", "Step 3", "Takt"), "Mein Takt.TKT");

  // A proposal that is not a bar file is not offered.
  AktDatei = Pfad("x.LSN");
  dialog.antworten = {""};
  EXPECT_EQ(SaveTyp::SaveTaktKlarText(), 0);
  EXPECT_NE(dialog.fragen[1].pfad, Pfad("x.LSN"));
  EXPECT_EQ(StatusText(), "The bar was not saved!");
  EXPECT_EQ(AktDatei, "");
}

// A name typed without ".tkt" (the dialog proposes a bare "AUTO") still makes a bar file
// that "check", "Recent Bar" and the editor accept; "AUTO" without extension is numbered.
TEST_F(FilesTest, EverySavedBarEndsInTkt) {
  FakeFileDialog dialog;
  Puffer(kVierViertel);
  struct Fall {
    std::string getippt, geschrieben;
  };
  for (const Fall& fall : {Fall{"Groove", "Groove.tkt"}, Fall{"Groove.txt", "Groove.txt.tkt"},
                           Fall{"AUTO", "Takt7351301.tkt"}}) {
    SCOPED_TRACE(fall.getippt);
    dialog.antworten = {Pfad(fall.getippt)};
    ASSERT_EQ(SaveTyp::SaveTaktKlarText(), 1);
    EXPECT_FALSE(platform::FileExists(Pfad(fall.getippt)));
    EXPECT_EQ(ReadText(Pfad(fall.geschrieben)), Datei(kVierViertel));
    EXPECT_EQ(IniClass::Lesen(EinstellungsPfad + "New.LSNA", "Step 3", "Takt"), fall.geschrieben);
  }
  EXPECT_EQ(AktDatei, TaktePfad + "AUTO.TKT");
}

// A name with a section bracket or a line break would break the automatic lessons that
// list it ("Rock [Intro].tkt" read back as "Rock "): it is refused with a message, and
// neither the bar nor the lessons are written.
TEST_F(FilesTest, NamesThatWouldBreakTheLessonsAreRefused) {
  FakeFileDialog dialog;
  Puffer(kVierViertel);
  const std::string neu = EinstellungsPfad + "New.LSNA";
  for (const std::string name : {"Rock [Intro].tkt", "]Intro.tkt", "zwei\nZeilen.tkt", "cr\r.tkt"}) {
    SCOPED_TRACE(name);
    dialog.antworten = {Pfad(name)};
    EXPECT_EQ(SaveTyp::SaveTaktKlarText(), 0);
    EXPECT_FALSE(platform::FileExists(Pfad(name)));
    EXPECT_NE(StatusText().find("'" + name + "'"), std::string::npos);
    EXPECT_NE(StatusText().find("The bar was not saved!"), std::string::npos) << StatusText();
    EXPECT_NE(IniClass::Lesen(neu, "Step 1", "Takt"), name);
  }
  // A bracket in the folder does no harm: only the name is stored.
  platform::MakeFolders(TaktePfad + "[alt]/");
  dialog.antworten = {TaktePfad + "[alt]/Rock.tkt"};
  EXPECT_EQ(SaveTyp::SaveTaktKlarText(), 1);
  EXPECT_EQ(IniClass::Lesen(neu, "Step 1", "Takt"), "Rock.tkt");
}

TEST_F(FilesTest, AutoNumbersTakeTheNextFreeNameWithTheOwnerCode) {
  FakeFileDialog dialog;
  Puffer(kVierViertel);
  WriteText(Pfad("Takt7351301.tkt"), "mine");
  dialog.antworten = {Pfad("auto.tkt"), Pfad("AUTO.TKT")};
  ASSERT_EQ(SaveTyp::SaveTaktKlarText(), 1);
  EXPECT_EQ(ReadText(Pfad("Takt7351301.tkt")), "mine");
  EXPECT_EQ(ReadText(Pfad("Takt7351302.tkt")), Datei(kVierViertel));
  EXPECT_EQ(LastFreeFileNumber, 303);
  EXPECT_EQ(IniClass::Value("", "Takte", "LastFreeFileNumber"), 303);
  EXPECT_EQ(AktDatei, TaktePfad + "AUTO.TKT");
  ASSERT_EQ(SaveTyp::SaveTaktKlarText(), 1);
  EXPECT_TRUE(platform::FileExists(Pfad("Takt7351303.tkt")));
  EXPECT_EQ(IniClass::Lesen(EinstellungsPfad + "Last5.LSNA", "Step 2", "Takt"), "Takt7351302.tkt");
}

TEST_F(FilesTest, NoFreeNumberOrARefusedWriteSavesNothingAndSaysSo) {
  FakeFileDialog dialog;
  Puffer(kVierViertel);
  IniClass::Schreiben("", "Takte", "LastFreeFileNumber", "999");
  WriteText(Pfad("Takt7351999.tkt"), "a");
  WriteText(Pfad("Takt73511000.tkt"), "b");
  EXPECT_EQ(SaveTyp::FindFreeFileName(), "");
  dialog.antworten = {Pfad("AUTO.tkt")};
  EXPECT_EQ(SaveTyp::SaveTaktKlarText(), 0);
  EXPECT_NE(StatusText().find("The bar was not saved"), std::string::npos);
  EXPECT_EQ(IniClass::Value("", "Takte", "LastFreeFileNumber"), 999);
  EXPECT_FALSE(platform::FileExists(EinstellungsPfad + "New.LSNA"));

  // Writes the system refuses: into the default data, and below a plain file.
  WriteText(Pfad("datei"), "x");
  dialog.antworten = {Pfad("datei/neu.tkt")};
  EXPECT_EQ(SaveTyp::SaveTaktKlarText(), 0);
  EXPECT_NE(StatusText().find("not saved"), std::string::npos);
  dialog.antworten = {DatenPfad + "Takt00001.tkt"};
  EXPECT_EQ(SaveTyp::SaveTaktKlarText(), 0);
  EXPECT_NE(StatusText().find("not saved"), std::string::npos);
}

TEST_F(FilesTest, Last5KeepsTheFiveNewestBarsNewestFirst) {
  std::string last5 = "[General]\r\nSteps=5\r\nAblauf=4\r\n";
  for (int k = 1; k <= 5; ++k) {
    last5 += "[Step " + std::to_string(k) + "]\r\nTakt=alt" + std::to_string(k) +
             ".tkt\r\nTempo=60-80\r\nDrum=\r\n";
  }
  WriteText(EinstellungsPfad + "Last5.LSNA", last5);
  for (const char* name : {"A.tkt", "B.tkt", "C.tkt"}) ASSERT_EQ(AktualisiereAutoLektionen(name), 1);

  const char* erwartet[] = {"C.tkt", "B.tkt", "A.tkt", "alt1.tkt", "alt2.tkt"};
  for (int k = 1; k <= 5; ++k) {
    const std::string step = "Step " + std::to_string(k);
    EXPECT_EQ(IniClass::Lesen(EinstellungsPfad + "Last5.LSNA", step, "Takt"), erwartet[k - 1]);
    EXPECT_EQ(IniClass::Lesen(EinstellungsPfad + "Last5.LSNA", step, "Tempo"), "60-80");
    EXPECT_EQ(IniClass::Lesen(EinstellungsPfad + "New.LSNA", step, "Takt"), "C.tkt");
  }
  EXPECT_EQ(IniClass::Lesen(EinstellungsPfad + "Last5.LSNA", "General", "Steps"), "5");
}

// Each automatic lesson is saved in a single write, so an interrupted save can never leave
// it with some steps moved and others not: at every failing step of the save, Last5 is
// either wholly as before or wholly up to date.
TEST_F(FilesTest, EachAutomaticLessonIsSavedInOneWholeWrite) {
  std::string last5 = "[General]\r\nSteps=5\r\nAblauf=4\r\n";
  for (int k = 1; k <= 5; ++k)
    last5 += "[Step " + std::to_string(k) + "]\r\nTakt=alt" + std::to_string(k) + ".tkt\r\n";
  const std::string pfad = EinstellungsPfad + "Last5.LSNA";
  WriteText(EinstellungsPfad + "New.LSNA", last5);
  {
    WriteText(pfad, last5);
    FaultFileSteps steps;
    ASSERT_EQ(AktualisiereAutoLektionen("neu.tkt"), 1);
    EXPECT_EQ(steps.renamesTo[pfad], 1);
    EXPECT_EQ(steps.renamesTo[EinstellungsPfad + "New.LSNA"], 1);
  }
  const std::vector<std::string> vorher{"alt1.tkt", "alt2.tkt", "alt3.tkt", "alt4.tkt", "alt5.tkt"};
  const std::vector<std::string> nachher{"neu.tkt", "alt1.tkt", "alt2.tkt", "alt3.tkt", "alt4.tkt"};
  for (int failAt = 0; failAt < 14; ++failAt) {
    SCOPED_TRACE("failing call " + std::to_string(failAt));
    WriteText(pfad, last5);
    IniCacheResetForTest();
    {
      FaultFileSteps steps;
      steps.failAt = failAt;
      AktualisiereAutoLektionen("neu.tkt");
    }
    IniCacheResetForTest();
    std::vector<std::string> takte;
    for (int k = 1; k <= 5; ++k) takte.push_back(IniClass::Lesen(pfad, "Step " + std::to_string(k), "Takt"));
    EXPECT_TRUE(takte == vorher || takte == nachher);
  }
}

// A bar save killed after the bar is in place but before the automatic lessons follow is
// finished at the next start: New and Last5 lead with the bar, Last5 moved by one only.
TEST_F(FilesTest, ASaveCutShortBeforeTheLessonsIsFinishedAtTheNextStart) {
  // Everything after the bar's rename fails, as if the program were killed right then.
  class KillNachDemTakt : public FaultFileSteps {
   public:
    std::string takt;
    int Anlegen(char* muster) override {
      if (renamesTo.count(takt) != 0) {
        errno = EIO;
        return -1;
      }
      return FaultFileSteps::Anlegen(muster);
    }
  };
  std::string last5 = "[General]\r\nSteps=5\r\nAblauf=4\r\n";
  for (int k = 1; k <= 5; ++k)
    last5 += "[Step " + std::to_string(k) + "]\r\nTakt=alt" + std::to_string(k) + ".tkt\r\n";
  WriteText(EinstellungsPfad + "Last5.LSNA", last5);
  WriteText(EinstellungsPfad + "New.LSNA", last5);
  FakeFileDialog dialog;
  Puffer(kVierViertel);
  dialog.antworten = {Pfad("Neu.tkt")};
  {
    KillNachDemTakt kill;
    kill.takt = Pfad("Neu.tkt");
    SaveTyp::SaveTaktKlarText();
  }
  ASSERT_EQ(ReadText(Pfad("Neu.tkt")), Datei(kVierViertel));
  IniCacheResetForTest();
  ASSERT_EQ(IniClass::Lesen(EinstellungsPfad + "New.LSNA", "Step 1", "Takt"), "alt1.tkt");

  // The next start; a second one changes nothing more.
  for (int start = 0; start < 2; ++start) {
    IniCacheResetForTest();
    EXPECT_EQ(HoleAutoLektionenNach(), 1);
    IniCacheResetForTest();
    const char* erwartet[] = {"Neu.tkt", "alt1.tkt", "alt2.tkt", "alt3.tkt", "alt4.tkt"};
    for (int k = 1; k <= 5; ++k) {
      const std::string step = "Step " + std::to_string(k);
      EXPECT_EQ(IniClass::Lesen(EinstellungsPfad + "Last5.LSNA", step, "Takt"), erwartet[k - 1]);
      EXPECT_EQ(IniClass::Lesen(EinstellungsPfad + "New.LSNA", step, "Takt"), "Neu.tkt");
    }
  }
  // A save that goes through leaves no note behind.
  dialog.antworten = {Pfad("Zwei.tkt")};
  ASSERT_EQ(SaveTyp::SaveTaktKlarText(), 1);
  WriteText(EinstellungsPfad + "New.LSNA", last5);
  IniCacheResetForTest();
  EXPECT_EQ(HoleAutoLektionenNach(), 1);
  EXPECT_EQ(IniClass::Lesen(EinstellungsPfad + "New.LSNA", "Step 1", "Takt"), "alt1.tkt");
}
