// SPDX-License-Identifier: GPL-3.0-or-later
// Drum patterns: the file format, the shipped grooves, the grid, the drums of a bar, the
// load and save commands and a lesson step's pattern.
#include <gtest/gtest.h>

#include "bars/lektion.h"
#include "bars/save_typ.h"
#include "base/datei_auswahl.h"
#include "sound/lektions_drums.h"
#include "sound_fixture.h"
#include "support/fake_file_dialog.h"
#include "support/fault_file_steps.h"

namespace {

class DrumsTest : public SoundTest {
 protected:
  static std::vector<std::tuple<int, int, int>> Events() {
    std::vector<std::tuple<int, int, int>> e;
    for (const DrumEventTyp& d : DrumEvents) e.emplace_back(d.Pos, d.Note, d.Volume);
    return e;
  }
  static std::vector<std::pair<int, int>> Geplant() {  // (time, velocity)
    std::vector<std::pair<int, int>> g;
    for (const SoundTyp& s : SoundListe) g.emplace_back(s.Zeit, s.Volume);
    return g;
  }
};

TEST_F(DrumsTest, CountryLoadedForTheEditorSetsTempoMetreAndGrid) {
  Metrum(3, 8, 0, 70.0f);
  LadeDrumPattern(DatenPfad + "Country.drm", 1);
  EXPECT_EQ(MetrumZaehler, 4);
  EXPECT_EQ(MetrumNenner, 4);
  EXPECT_FLOAT_EQ(AktTempo, 116.0f);
  EXPECT_EQ(TaktMs, 2068);  // four quarters of 517.24 ms
  EXPECT_EQ(DrumRaster, 2);
  EXPECT_EQ(DrumVolume, 90);
  EXPECT_EQ(DrumTaktTicks, 96);
  EXPECT_EQ(DrumInstrumente[0], 36);
  EXPECT_EQ(DrumInstrumente[9], 54);
  EXPECT_EQ(DrumGrid[0][0], 8);  // 120 div 15
  EXPECT_EQ(DrumGrid[1][1], 4);  // 60 div 15
  ASSERT_FALSE(DrumEvents.empty());
  EXPECT_EQ(Events().front(), std::make_tuple(0, 36, 120));
}

TEST_F(DrumsTest, ALessonStepTakesOnlyTheGrooveNotTempoOrMetre) {
  Metrum(3, 4, 0, 70.0f);
  LadeDrumPattern(DatenPfad + "Rock.drm", 0);
  EXPECT_EQ(MetrumZaehler, 3);
  EXPECT_FLOAT_EQ(AktTempo, 70.0f);
  EXPECT_EQ(DrumRaster, 2);
  EXPECT_EQ(DrumVolume, 95);
  EXPECT_EQ(DrumTaktTicks, 96);
  EXPECT_FALSE(DrumEvents.empty());
  EXPECT_EQ(DrumGrid[0][0], 0);  // the grid is the editor's business

  const auto vorher = Events();
  LadeDrumPattern(BenutzerPfad + "gibt-es-nicht.drm", 1);  // a missing file changes nothing
  EXPECT_EQ(Events(), vorher);
  EXPECT_EQ(MetrumZaehler, 3);
}

TEST_F(DrumsTest, ValuesAreReadAsTheIntegerAfterTheirKey) {
  const std::string pfad = BenutzerPfad + "hand.drm";
  WriteText(pfad,
            "Param N=4 Z=3 A=0 R=3 T=151.000000 V=100\n"  // LF alone is read too
            "Instr B=40 A=35 J=81\r\n"                    // any order; missing rows read 0
            "# anything else is ignored\r\n"
            "Event V=90 P=8 N=35\r\n"
            "Event P=16 N=40\r\n");
  LadeDrumPattern(pfad, 1);
  EXPECT_FLOAT_EQ(AktTempo, 151.0f);
  EXPECT_EQ(MetrumZaehler, 3);
  EXPECT_EQ(DrumRaster, 3);
  EXPECT_EQ(DrumVolume, 100);
  EXPECT_EQ(DrumTaktTicks, 72);
  EXPECT_EQ(DrumInstrumente[0], 35);
  EXPECT_EQ(DrumInstrumente[1], 40);
  EXPECT_EQ(DrumInstrumente[2], 0);
  EXPECT_EQ(DrumInstrumente[9], 81);
  EXPECT_EQ(Events(), (std::vector<std::tuple<int, int, int>>{{8, 35, 90}, {16, 40, 0}}));
  EXPECT_EQ(DrumGrid[1][0], 6);  // tick 8 with three columns a beat is column 1
  EXPECT_EQ(DrumGrid[2][1], 0);
}

TEST_F(DrumsTest, ABrokenParamLineNeitherDividesByZeroNorBreaksTheMetre) {
  const std::string pfad = BenutzerPfad + "kaputt.drm";
  WriteText(pfad, "Param Z=4 R=5 T=0 V=90\r\nEvent P=0 N=36 V=120\r\n");
  LadeDrumPattern(pfad, 1);
  EXPECT_EQ(DrumTaktTicks, 0);
  EXPECT_EQ(MetrumNenner, 4);
  EXPECT_FLOAT_EQ(AktTempo, 120.0f);
  EXPECT_EQ(DrumRaster, 4);  // only 2, 3, 4 and 6 exist
  DrumsAn = 1;
  DrumsFuerTakt();
  EXPECT_EQ(Geplant().size(), 1u);  // played once, not doubled by a repetition of length 0
}

// Numbers no pattern of the format can hold are not computed with: no overflow of the bar
// length, the grid column or the velocity (the sanitizers would stop the test).
TEST_F(DrumsTest, NumbersBeyondTheFormatAreRefusedOrBounded) {
  const std::string pfad = BenutzerPfad + "riesig.drm";
  WriteText(pfad,
            "Param N=4 Z=99999999 R=4 T=300000 V=2147483647\r\n"
            "Instr A=36\r\n"
            "Event P=2147483647 N=36 V=100\r\n"
            "Event P=-24 N=36 V=100\r\n"
            "Event P=0 N=999 V=100\r\n"
            "Event P=24 N=36 V=2147483647\r\n");
  LadeDrumPattern(pfad, 1);
  EXPECT_EQ(DrumTaktTicks, 0);
  EXPECT_EQ(MetrumZaehler, 4);  // the metre and tempo of before stay
  EXPECT_FLOAT_EQ(AktTempo, 120.0f);
  EXPECT_EQ(DrumVolume, 127);
  EXPECT_EQ(Events(), (std::vector<std::tuple<int, int, int>>{{24, 36, 127}}));
  DrumsAn = 1;
  DrumsFuerTakt();
  EXPECT_EQ(Geplant().size(), 1u);
}

TEST_F(DrumsTest, SavedTextHasNineSignificantDigitsAndReadsBackTheSame) {
  Metrum(4, 4, 1, 116.0f);
  DrumRaster = 2;
  DrumVolume = 90;
  DrumEvents = {{36, 120, 0}, {38, 60, 12}};
  EXPECT_EQ(DrumPatternText(),
            "Param N=4 Z=4 A=1 R=2 T=116.000000 V=90\r\n"
            "Instr A=36 B=38 C=42 D=46 E=49 F=53 G=41 H=43 I=45 J=54\r\n"
            "Event P=0 N=36 V=120\r\n"
            "Event P=12 N=38 V=60\r\n");
  struct Fall {
    float tempo;
    const char* text;
  };
  for (const Fall f :
       {Fall{60.0f, "T=60.0000000 "}, Fall{61.5f, "T=61.5000000 "}, Fall{1000.0f, "T=1000.00000 "}}) {
    AktTempo = f.tempo;
    EXPECT_NE(DrumPatternText().find(f.text), std::string::npos) << DrumPatternText();
  }
}

TEST_F(DrumsTest, EveryShippedGrooveLoadsAndIsWhatTheEditorWouldSave) {
  struct Fall {
    const char* name;
    int zaehler, nenner;
  };
  for (const Fall f : {Fall{"Country.drm", 4, 4}, Fall{"BossaNova.drm", 4, 4}, Fall{"Rock.drm", 4, 4},
                       Fall{"SlowRock.drm", 4, 4}, Fall{"TakeFive.drm", 5, 4}, Fall{"Waltz.drm", 3, 4},
                       Fall{"FiveFour.drm", 5, 4}}) {
    SCOPED_TRACE(f.name);
    const std::string pfad = DatenPfad + f.name;
    LadeDrumPattern(pfad, 1);
    EXPECT_EQ(MetrumZaehler, f.zaehler);
    EXPECT_EQ(MetrumNenner, f.nenner);
    EXPECT_GE(DrumEvents.size(), 6u);
    int vorher = -1;
    for (const DrumEventTyp& e : DrumEvents) {
      EXPECT_GE(e.Pos, vorher);  // ascending
      EXPECT_LT(e.Pos, DrumTaktTicks);
      EXPECT_GE(e.Volume, 15);
      EXPECT_LE(e.Volume, 120);
      vorher = e.Pos;
    }
    Doppeltakt = 1;
    EXPECT_EQ(DrumPatternText(), *platform::ReadFile(pfad));
    EventsAusGrid();  // the grid gives the same list back
    EXPECT_EQ(DrumPatternText(), *platform::ReadFile(pfad));
  }
}

TEST_F(DrumsTest, AShortPatternRepeatsOnceInALongerBar) {
  Metrum(6, 4, 0, 120.0f);  // 144 ticks, 20.83 ms each
  DrumEvents = {{36, 120, 0}, {38, 120, 46}, {42, 60, 90}};
  DrumTaktTicks = 96;
  DrumVolume = 90;
  TaktStart = 3000;
  DrumsFuerTakt();
  // 120 x 90 div 127 = 85, 60 x 90 div 127 = 42; the repetition from tick 96 ends before 144.
  EXPECT_EQ(Geplant(),
            (std::vector<std::pair<int, int>>{{3000, 85}, {3958, 85}, {4875, 42}, {5000, 85}, {5958, 85}}));
  for (const SoundTyp& s : SoundListe) EXPECT_EQ(s.Kanal, 10);

  SoundListe.clear();
  Metrum(3, 4, 0, 120.0f);  // a longer pattern stops at the bar end
  TaktStart = 0;
  DrumsFuerTakt();
  EXPECT_EQ(Geplant(), (std::vector<std::pair<int, int>>{{0, 85}, {958, 85}}));
}

TEST_F(DrumsTest, GridAndEventsConvertAtEachResolution) {
  Metrum(4, 4, 1, 120.0f);
  DrumRaster = 3;
  DrumGrid[0][0] = 8;
  DrumGrid[1][2] = 3;
  DrumGrid[11][1] = 7;
  DrumGrid[12][1] = 5;  // the column after the last still counts
  DrumGrid[13][1] = 5;  // beyond: not
  EventsAusGrid();
  EXPECT_EQ(Events(),
            (std::vector<std::tuple<int, int, int>>{{0, 36, 120}, {8, 42, 45}, {88, 38, 105}, {96, 38, 75}}));

  DrumEventsLoeschen();
  EXPECT_EQ(DrumGrid[0][0], 0);
  DrumRaster = 6;  // 12/4 at sixteenth triplets would need 72 columns: the grid has 50
  DrumEvents = {{36, 200, 4}, {38, 30, 196}, {36, 45, -4}};
  GridAusEvents();
  EXPECT_EQ(DrumGrid[1][0], 8);  // held to the grid's top level
  EXPECT_EQ(DrumEvents.size(), 3u);
  EventsAusGrid();
  EXPECT_EQ(Events(), (std::vector<std::tuple<int, int, int>>{{4, 36, 120}}));
}

TEST_F(DrumsTest, SavingAndLoadingThroughTheDialogs) {
  FakeFileDialog dialog;
  DrumPatternSpeichern();  // cancelled
  EXPECT_EQ(StatusText(), "The drum pattern was not saved!");
  ASSERT_EQ(dialog.fragen.size(), 1u);
  EXPECT_TRUE(dialog.fragen[0].speichern);
  EXPECT_NE(dialog.fragen[0].filter.find("*.DRM"), std::string::npos);

  const std::string pfad = BenutzerPfad + "Mein Groove.drm";
  Metrum(3, 4, 1, 90.0f);
  DrumRaster = 2, DrumVolume = 70;
  DrumEvents = {{36, 105, 0}, {38, 60, 24}};
  dialog.antworten = {pfad};
  DrumPatternSpeichern();
  EXPECT_EQ(StatusText(), "'Mein Groove.drm' saved!");  // the name, not the whole path
  EXPECT_EQ(ReadText(pfad), DrumPatternText());

  DrumEventsLoeschen();
  Metrum(4, 4, 0, 120.0f);
  DrumPatternOeffnen();
  EXPECT_EQ(StatusText(), "The drum pattern was not loaded!");
  dialog.antworten = {BenutzerPfad + "weg.drm"};
  DrumPatternOeffnen();
  EXPECT_EQ(StatusText(), "The drum pattern was not loaded!");  // not "loaded" for no file
  EXPECT_TRUE(DrumEvents.empty());
  dialog.antworten = {pfad};
  DrumPatternOeffnen();
  EXPECT_EQ(StatusText(), "Drum pattern Mein Groove.drm loaded!");
  EXPECT_EQ(MetrumZaehler, 3);
  EXPECT_FLOAT_EQ(AktTempo, 90.0f);
  EXPECT_EQ(DrumGrid[0][0], 7);
  EXPECT_EQ(dialog.fragen.back().pfad, pfad);  // the next dialog proposes the pattern
}

// A pattern that cannot be read is neither taken for loaded nor written over.
TEST_F(DrumsTest, APatternThatCannotBeReadIsNotLoadedNorWrittenOver) {
  FakeFileDialog dialog;
  const std::string pfad = BenutzerPfad + "Gesperrt.drm";
  DrumEvents = {{36, 105, 0}};
  const std::string alt = DrumPatternText();
  WriteText(pfad, alt);
  FaultFileSteps schritte;
  schritte.Sperre(pfad);
  AktDatei.clear();
  dialog.antworten = {pfad};
  EXPECT_EQ(DrumPatternOeffnen(), 0);
  EXPECT_EQ(StatusText(), "The drum pattern was not loaded!");
  EXPECT_EQ(AktDatei, "");
  DrumEvents = {{38, 60, 24}};
  dialog.antworten = {pfad};
  EXPECT_EQ(DrumPatternSpeichern(), 0);
  EXPECT_EQ(StatusText(), "'" + pfad + "' could not be read, so it is not written over");
  EXPECT_EQ(ReadText(pfad), alt);
}

TEST_F(DrumsTest, ARefusedWriteSaysSoAndKeepsWhatWasThere) {
  FakeFileDialog dialog;
  // A folder where the file should go: no one, not even root, can replace it by a file.
  const std::string pfad = BenutzerPfad + "alt.drm";
  WriteText(pfad + "/drin.txt", "bleibt");
  DrumEvents = {{36, 120, 0}};
  dialog.antworten = {pfad};
  DrumPatternSpeichern();
  const std::string anfang = "The drum pattern was not saved! 'alt.drm': ";
  EXPECT_EQ(StatusText().rfind(anfang, 0), 0u) << StatusText();
  EXPECT_GT(StatusText().size(), anfang.size());
  EXPECT_EQ(ReadText(pfad + "/drin.txt"), "bleibt");
}

// Lessons name their drum pattern in a value: a name that would break them is refused.
TEST_F(DrumsTest, ANameWithASectionBracketIsRefused) {
  FakeFileDialog dialog;
  DrumEvents = {{36, 120, 0}};
  dialog.antworten = {BenutzerPfad + "Rock [Intro].drm"};
  EXPECT_EQ(DrumPatternSpeichern(), 0);
  EXPECT_FALSE(platform::FileExists(BenutzerPfad + "Rock [Intro].drm"));
  EXPECT_NE(StatusText().find("'Rock [Intro].drm'"), std::string::npos) << StatusText();
  EXPECT_NE(StatusText().find("The drum pattern was not saved!"), std::string::npos) << StatusText();
}

TEST_F(DrumsTest, ALessonStepLoadsItsPatternWhereverItLives) {
  platform::MakeFolders(TaktePfad);
  const auto bar = [&](const std::string& name, const std::string& metrum) {
    WriteText(TaktePfad + name, "Format=vx-tw-v01\r\nMetrum=" + metrum + "\r\nRaster=24|50|0\r\n");
  };
  bar("walzer.tkt", "4|0|3");
  bar("sechs.tkt", "8|0|6");
  bar("vier.tkt", "4|0|4");
  WriteText(EinstellungsPfad + "Eigen.drm", "Param N=4 Z=4 R=2 T=99 V=64\r\nEvent P=0 N=49 V=120\r\n");
  LektionsListe.clear();
  const auto step = [](int nr, const std::string& datei, const std::string& drum) {
    LektionTyp s;
    s.Nr = nr, s.Datei = datei, s.Tempo1 = s.Tempo2 = 100, s.Drum = drum;
    LektionsListe.push_back(s);
  };
  step(1, "walzer.tkt", "");     // chosen by metre: the shipped Waltz.drm
  step(2, "sechs.tkt", "");      // no pattern for eighth beats
  step(3, "vier.tkt", "Eigen");  // the lesson strip's names come without extension
  step(4, "vier.tkt", "{{no drums}}");
  UebungLaeuft = 1;

  SaveTyp::VerwendeDiesenTakt(1);
  EXPECT_EQ(LektionsListe[0].Drum, "Waltz.drm");
  EXPECT_EQ(DrumTaktTicks, 72);
  EXPECT_FALSE(DrumEvents.empty());
  EXPECT_FLOAT_EQ(AktTempo, 100.0f);  // the step's tempo stays
  SaveTyp::VerwendeDiesenTakt(2);
  EXPECT_TRUE(DrumEvents.empty());  // the waltz does not go on under a 6/8 bar
  SaveTyp::VerwendeDiesenTakt(3);
  EXPECT_EQ(Events(), (std::vector<std::tuple<int, int, int>>{{0, 49, 120}}));
  EXPECT_EQ(DrumPatternPfad("Eigen"), EinstellungsPfad + "Eigen.drm");
  SaveTyp::VerwendeDiesenTakt(4);
  EXPECT_TRUE(DrumEvents.empty());
  EXPECT_EQ(DrumPatternPfad("Rock"), "data:/Rock.drm");
  EXPECT_EQ(DrumPatternPfad(""), "");
}

}  // namespace
