// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson exported as a PDF score: the file (pages, A4, the bar names as text, a page as
// it looks), where it is written and moved to, the viewer, what ends an export early, and
// the bars that cannot be loaded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "bars/such_hooks.h"
#include "score/score_fixture.h"
#include "support/fault_file_steps.h"
#include "support/golden_image.h"

namespace {

namespace fs = std::filesystem;

TEST_F(ScoreTest, ThirtyStepLessonBecomesAnA4HandoutWithNumberedBarsAndPages) {
  const std::string lektion = ViertelLektion("Dreissig.LSN", 30);
  const std::string ziel = root_ + "/Handout.pdf";
  ASSERT_EQ(PdfExportStarten(lektion, 0, ziel), 1) << PdfMeldung();
  PdfExportZuEnde();
  ASSERT_TRUE(PdfGeschrieben()) << PdfMeldung();

  // Bars of four quarters go three to a line; the first page holds six lines below its
  // head, the second the rest.
  EXPECT_EQ(Seiten(ziel), 2);
  EXPECT_EQ(PdfInfo(ziel, "Page size"), "595 x 842 pts (A4)");
  const std::string text = Text(ziel);
  // The head: the lesson's title and level, a line for the name and the date; the bars by
  // their number, each with its file name in small print; the pages numbered.
  for (const char* teil : {"Dreissig", "Level 1", "Name: ____", "Date: ____", "1 Viertel01.tkt",
                           "17 Viertel17.tkt", "30 Viertel30.tkt", "Page 1", "Page 2"}) {
    EXPECT_NE(text.find(teil), std::string::npos) << teil;
  }
  EXPECT_LT(text.find("Page 1"), text.find("19 Viertel19.tkt"));  // the second page begins with bar 19
  // Moved into place, not left in the settings folder, and shown.
  EXPECT_FALSE(fs::exists(PdfArbeitsDatei()));
  EXPECT_EQ(viewer_.geoeffnet, std::vector<std::string>{ziel});
  // The status line names the file, not its whole path.
  EXPECT_NE(StatusText().find("'Handout.pdf'"), std::string::npos) << StatusText();
  EXPECT_EQ(StatusText().find(root_), std::string::npos) << StatusText();
}

TEST_F(ScoreTest, AViewerThatCannotShowTheFileIsReported) {
  viewer_.gelingt = false;
  const std::string ziel = root_ + "/Kurz.pdf";
  ASSERT_EQ(PdfExportStarten(ViertelLektion("Kurz.LSN", 1), 0, ziel), 1);
  PdfExportZuEnde();
  EXPECT_TRUE(PdfGeschrieben());
  EXPECT_EQ(Seiten(ziel), 1);
  EXPECT_NE(StatusText().find("No program was found to show it"), std::string::npos) << StatusText();
}

TEST_F(ScoreTest, APageLooksAsReviewed) {
  // Rests, a lone flag, sixteenths under a beam, a dotted note; then two systems with a
  // triplet, a tie, a half note and a whole rest.
  const std::string eins = SchreibeTakt("Pausen.tkt", TaktText("4|0|4", 100, 0,
                                                               {P(0, 24), P(24, 12), N(36, 12), N(48, 6),
                                                                N(54, 6), N(60, 12), P(72, 6), N(78, 18)}));
  const std::string zwei =
      SchreibeTakt("Zwei.tkt", TaktText("4|0|4", 100, 1,
                                        {N(0, 8), N(8, 8), N(16, 8), N(24, 24), "Note=48|1|48|2|0|1",
                                         "Note=72|1|24|2|1|1", N(0, 48, 2), P(48, 48, 2)}));
  const std::string ziel = root_ + "/Seite.pdf";
  ASSERT_EQ(PdfExportStarten(SchreibeLektion("Seite.LSN", {eins, zwei}), 0, ziel), 1);
  PdfExportZuEnde();
  ASSERT_TRUE(PdfGeschrieben()) << PdfMeldung();
  ASSERT_EQ(Seiten(ziel), 1);

  const std::string bild = root_ + "/seite";
  Ausgabe("pdftoppm -r 60 -png -singlefile " + Zitiert(ziel) + " " + Zitiert(bild));
  EXPECT_TRUE(MatchesGolden(platform::LoadImage(bild + ".png"), SourcePath("tests/score/golden/seite.png")));
}

TEST_F(ScoreTest, TheWorkingFileLiesInTheSettingsFolderNotTheWorkingFolder) {
  // The working folder may be anybody's; nothing is written there.
  const std::string arbeit = root_ + "/arbeit";
  fs::create_directories(arbeit);
  const fs::path vorher = fs::current_path();
  fs::current_path(arbeit);
  ASSERT_EQ(PdfExportStarten(ViertelLektion("Kurz.LSN", 2), 0, root_ + "/Kurz.pdf"), 1);
  EXPECT_EQ(PdfArbeitsDatei(), EinstellungsPfad + "preview.pdf");
  EXPECT_TRUE(fs::exists(PdfArbeitsDatei()));
  PdfExportZuEnde();
  fs::current_path(vorher);
  EXPECT_TRUE(PdfGeschrieben()) << PdfMeldung();
  EXPECT_TRUE(fs::is_empty(arbeit));
}

TEST_F(ScoreTest, ATargetThatCannotBeWrittenIsReportedAndNothingIsOpened) {
  const std::string lektion = ViertelLektion("Kurz.LSN", 2);
  struct Fall {
    const char* name;
    std::string ziel;
    const char* meldung;
  };
  // A folder in the way of the name keeps its contents.
  fs::create_directories(root_ + "/Ordner.pdf/drin");
  const std::vector<Fall> faelle = {
      {"missing folder", root_ + "/fehlt/Kurz.pdf", "The PDF could not be written"},
      {"a folder of that name", root_ + "/Ordner.pdf", "The PDF could not be written"},
      {"not a PDF name", root_ + "/Kurz.txt", "A PDF name must end in .pdf"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_EQ(PdfExportStarten(lektion, 0, f.ziel), 1);
    PdfExportZuEnde();
    EXPECT_FALSE(PdfGeschrieben());
    EXPECT_NE(StatusText().find(f.meldung), std::string::npos) << StatusText();
    EXPECT_EQ(StatusText().find(root_), std::string::npos) << "a whole path: " << StatusText();
    EXPECT_TRUE(viewer_.geoeffnet.empty());
  }
  EXPECT_FALSE(fs::exists(root_ + "/fehlt"));
  EXPECT_TRUE(fs::exists(root_ + "/Ordner.pdf/drin"));
  EXPECT_FALSE(fs::exists(root_ + "/Kurz.txt"));
}

// The score is saved as every other file: through a link to its target, and at each failing
// step of the save the old file stays whole and no working or temporary file is left.
TEST_F(ScoreTest, TheScoreIsSavedThroughALinkWholeOrNotAtAll) {
  const std::string lektion = ViertelLektion("Kurz.LSN", 2);
  const std::string echt = root_ + "/echt/Noten.pdf";
  const std::string link = root_ + "/Noten.pdf";
  WriteText(echt, "the user's old file");
  fs::create_symlink(echt, link);
  int aufrufe = 0;
  {
    FaultFileSteps zaehler;
    ASSERT_EQ(PdfExportStarten(lektion, 0, link), 1);
    PdfExportZuEnde();
    ASSERT_TRUE(PdfGeschrieben()) << PdfMeldung();
    aufrufe = zaehler.calls;
    EXPECT_EQ(zaehler.renamesTo[echt], 1);
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadText(echt).substr(0, 5), "%PDF-");
  EXPECT_FALSE(fs::exists(PdfArbeitsDatei()));

  // The save's own steps are the last ones: create, mode, write, sync, close, rename (and the
  // folder's sync, which fails no save).
  WriteText(echt, "the user's old file");
  for (int failAt = aufrufe - 7; failAt < aufrufe - 1; ++failAt) {
    SCOPED_TRACE(failAt);
    {
      FaultFileSteps steps;
      steps.failAt = failAt;
      ASSERT_EQ(PdfExportStarten(lektion, 0, link), 1);
      PdfExportZuEnde();
    }
    EXPECT_FALSE(PdfGeschrieben());
    EXPECT_NE(StatusText().find("The PDF could not be written"), std::string::npos) << StatusText();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadText(echt), "the user's old file");
    EXPECT_FALSE(fs::exists(PdfArbeitsDatei()));
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ + "/echt"), fs::directory_iterator()), 1);
  }
}

TEST_F(ScoreTest, ANewSearchEndsARunningExportWithoutReplacingTheUsersFile) {
  const std::string ziel = root_ + "/Alt.pdf";
  WriteText(ziel, "the user's old file");
  ASSERT_EQ(PdfExportStarten(ViertelLektion("Lang.LSN", 30), 0, ziel), 1);
  for (int i = 0; i < 20; ++i) PdfSchrittAusfuehren();
  ASSERT_EQ(PdfSchritt, 21);

  ASSERT_NE(SuchHaken.SucheBeginnt, nullptr);
  SuchHaken.SucheBeginnt();
  EXPECT_EQ(PdfSchritt, 0);
  EXPECT_EQ(PDF_TYP::Offen(), 0);
  // The document was closed, but it replaces nothing and leaves nothing behind.
  EXPECT_FALSE(fs::exists(PdfArbeitsDatei()));
  EXPECT_EQ(ReadText(ziel), "the user's old file");
  EXPECT_FALSE(PdfGeschrieben());
  EXPECT_NE(StatusText().find("PDF export cancelled"), std::string::npos);
  EXPECT_TRUE(viewer_.geoeffnet.empty());
}

TEST_F(ScoreTest, ANewSearchDropsThePreviewPages) {
  ASSERT_EQ(ZeigeAlleTakteAlsPdf(ViertelLektion("Lang.LSN", 8), 1), 1);
  PdfExportZuEnde();
  ASSERT_FALSE(PdfVorschau[0].Empty());
  SuchHaken.SucheBeginnt();
  for (const platform::Image& seite : PdfVorschau) EXPECT_TRUE(seite.Empty());
}

TEST_F(ScoreTest, APreviewKeepsItsFirstNinePagesAndSaysSo) {
  // 18 bars on the first page and 21 on each further one: 240 bars need twelve pages.
  ASSERT_EQ(ZeigeAlleTakteAlsPdf(ViertelLektion("Lang.LSN", 240), 1), 1);
  int schritte = 0;
  while (PdfSchritt > 0 && schritte < 300) {
    PdfSchrittAusfuehren();
    ++schritte;
  }
  for (const platform::Image& seite : PdfVorschau) {
    ASSERT_FALSE(seite.Empty());
    EXPECT_EQ(seite.Width(), 630);  // three pixels to a millimetre of A4
    EXPECT_EQ(seite.Height(), 891);
  }
  // The pages that have no place are not drawn at all.
  EXPECT_LT(schritte, 215);
  EXPECT_NE(StatusText().find("first nine pages"), std::string::npos) << StatusText();
}

TEST_F(ScoreTest, APdfAfterAFullPreviewHasAllItsPages) {
  const std::string lektion = ViertelLektion("Lang.LSN", 240);
  ASSERT_EQ(ZeigeAlleTakteAlsPdf(lektion, 1), 1);
  PdfExportZuEnde();
  const std::string ziel = root_ + "/Lang.pdf";
  ASSERT_EQ(PdfExportStarten(lektion, 0, ziel), 1);
  PdfExportZuEnde();
  ASSERT_TRUE(PdfGeschrieben());
  EXPECT_EQ(Seiten(ziel), 12);
}

TEST_F(ScoreTest, OnlyLessonsAreExported) {
  const std::string takt = TaktePfad + Viertel("Einzeln.tkt");
  EXPECT_EQ(ZeigeAlleTakteAlsPdf(takt, 1), 0);
  EXPECT_EQ(ZeigeAlleTakteAlsPdf(root_ + "/Lektion.lsna", 1), 0);
  EXPECT_EQ(PdfSchritt, 0);
  EXPECT_EQ(PDF_TYP::Offen(), 0);
}

TEST_F(ScoreTest, ABarThatCannotBeLoadedIsLeftOutNotDrawnAsThePreviousOne) {
  const std::string ziel = root_ + "/Luecke.pdf";
  const std::string lektion =
      SchreibeLektion("Luecke.LSN", {Viertel("Da.tkt"), "Fehlt.tkt", Viertel("Auch.tkt")});
  ASSERT_EQ(PdfExportStarten(lektion, 0, ziel), 1);
  PdfExportZuEnde();
  ASSERT_TRUE(PdfGeschrieben());
  EXPECT_EQ(PdfFehlendeTakte(), std::vector<std::string>{"Fehlt.tkt"});
  const std::string text = Text(ziel);
  EXPECT_NE(text.find("1 Da.tkt"), std::string::npos);
  EXPECT_EQ(text.find("Fehlt.tkt"), std::string::npos);
  EXPECT_NE(text.find("3 Auch.tkt"), std::string::npos);
  // Two bars on one page, as if the missing one were not in the lesson.
  EXPECT_EQ(Seiten(ziel), 1);
  EXPECT_NE(StatusText().find("Fehlt.tkt"), std::string::npos);
}

TEST_F(ScoreTest, BarsAreLaidOutAtScaleTenWhateverTheWindowsSize) {
  // A low window fits the screen's scale down; the paper's does not shrink with it.
  FensterHoehe = 300, PanelHoehe = 60;
  SetzeMassstab(10);
  ASSERT_LT(Massstab, 10.0f);
  ASSERT_EQ(ZeigeAlleTakteAlsPdf(ViertelLektion("Kurz.LSN", 2), 1), 1);
  PdfSchrittAusfuehren();
  EXPECT_EQ(Massstab, 10.0f);
  EXPECT_EQ(KopfBreite, 160);
  SetzeMassstab(6);  // the window is resized between two steps
  PdfSchrittAusfuehren();
  EXPECT_EQ(Massstab, 10.0f);
  FensterHoehe = 0, PanelHoehe = 0;
}

TEST_F(ScoreTest, TheProgressBarEmptiesAsTheExportAdvances) {
  auto* fortschritt = dynamic_cast<HeadlessGadget*>(Mdi::PdfFortschritt);
  ASSERT_NE(fortschritt, nullptr);
  ASSERT_EQ(ZeigeAlleTakteAlsPdf(ViertelLektion("Vier.LSN", 4), 1), 1);
  std::vector<int> stand;
  std::vector<std::string> namen;
  while (PdfSchritt > 0) {
    TimerTakt();  // the tick takes the step
    stand.push_back(fortschritt->Progress());
    namen.push_back(Mdi::PdfTaktName->Text());
  }
  EXPECT_EQ(stand, (std::vector<int>{75, 50, 25, 0, 0}));
  EXPECT_EQ(namen[0], "Viertel01.tkt");
  EXPECT_EQ(namen[3], "Viertel04.tkt");
}

}  // namespace
