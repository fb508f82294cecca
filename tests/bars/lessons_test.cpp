// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons: reading and writing lesson files, choosing the next step, tempo and drums.
#include <gtest/gtest.h>

#include <set>

#include "bar_fixture.h"
#include "bars/lade_hindernis.h"
#include "support/fake_clock.h"
#include "support/fault_file_steps.h"

class LessonsTest : public BarTest {
 protected:
  void SetUp() override {
    BarTest::SetUp();
    SetzeZufall(&zufall_);
  }

  // A lesson of built-in bars; `steps` entries "bar;tempo;drum".
  std::string Lektion(const std::string& name, int ablauf, const std::vector<std::string>& steps,
                      const std::string& stepsWert = "") {
    std::string text = "[General]\r\nName_DE=Übung\r\nSteps=" +
                       (stepsWert.empty() ? std::to_string(steps.size()) : stepsWert) +
                       "\r\nAblauf=" + std::to_string(ablauf) + "\r\nLevel=3\r\n";
    for (size_t i = 0; i < steps.size(); ++i) {
      const std::string& s = steps[i];
      const size_t a = s.find(';'), b = s.find(';', a + 1);
      text += "[Step " + std::to_string(i + 1) + "]\r\nTakt=" + s.substr(0, a) +
              "\r\nTempo=" + s.substr(a + 1, b - a - 1) + "\r\nDrum=" + s.substr(b + 1) +
              "\r\nZaehl=" + std::to_string(i % 2) + "\r\nMetro=1\r\nMit=0\r\n";
    }
    const std::string pfad = BenutzerPfad + name;
    WriteText(pfad, text);
    return pfad;
  }

  // Five quarter-beat bars in a row, each its own step.
  std::string FuenfSteps(int ablauf) {
    return Lektion("fuenf.LSN", ablauf,
                   {"Takt00001.tkt;0-0;", "Takt00002.tkt;0-0;", "Takt00003.tkt;0-0;", "Takt00004.tkt;0-0;",
                    "Takt00005.tkt;0-0;"});
  }

  std::vector<int> Waehle(int mal) {
    std::vector<int> gewaehlt;
    for (int i = 0; i < mal; ++i) {
      EXPECT_EQ(SaveTyp::VerwendeIrgendeinenTakt(), 1);
      gewaehlt.push_back(AktStep);
    }
    return gewaehlt;
  }

  FakeRandom zufall_;
};

TEST_F(LessonsTest, ALessonFileBecomesTheStepList) {
  const std::string pfad =
      Lektion("Meine Übung.LSN", 4,
              {"Takt00001.tkt;90-120;Rock.drm", "Takt00002.tkt;80;", "Takt00003.tkt;0-0;", "x.tkt;;"});
  EXPECT_EQ(SaveTyp::LoadLektionFromKlartext(pfad), 4);
  EXPECT_EQ(LektionsName, "Meine Übung");
  EXPECT_EQ(Ablauf, 4);
  ASSERT_EQ(LektionsListe.size(), 4u);
  const LektionTyp& s1 = LektionsListe[0];
  EXPECT_EQ(s1.Nr, 1);
  EXPECT_EQ(s1.Datei, "Takt00001.tkt");
  EXPECT_EQ(s1.Tempo1, 90);
  EXPECT_EQ(s1.Tempo2, 120);
  EXPECT_EQ(s1.Drum, "Rock.drm");
  EXPECT_EQ(s1.MetroAn, 1);
  EXPECT_EQ(LektionsListe[1].ZaehlenAn, 1);
  EXPECT_EQ(LektionsListe[1].Tempo1, 80);
  EXPECT_EQ(LektionsListe[1].Tempo2, 80);
  EXPECT_EQ(LektionsListe[2].Tempo1, 0);
  EXPECT_EQ(LektionsListe[3].Tempo1, 0);
  EXPECT_EQ(LektionsListe[3].Nr, 4);
}

TEST_F(LessonsTest, StepsBeyondTheSectionsAreEmptyAndAbsurdCountsAreCut) {
  const std::string pfad = Lektion("kurz.LSN", 1, {"Takt00001.tkt;0-0;"}, "3");
  EXPECT_EQ(SaveTyp::LoadLektionFromKlartext(pfad), 3);
  ASSERT_EQ(LektionsListe.size(), 3u);
  EXPECT_EQ(LektionsListe[2].Datei, "");
  EXPECT_EQ(LektionsListe[2].Nr, 3);

  WriteText(BenutzerPfad + "riesig.LSN", "[General]\nSteps=2000000000\nAblauf=1\n");
  EXPECT_EQ(SaveTyp::LoadLektionFromKlartext(BenutzerPfad + "riesig.LSN"), kMaxSteps);
  EXPECT_EQ(LektionsListe.size(), static_cast<size_t>(kMaxSteps));

  EXPECT_EQ(SaveTyp::LoadLektionFromKlartext(BenutzerPfad + "fehlt.LSN"), 0);
  EXPECT_TRUE(LektionsListe.empty());
  EXPECT_EQ(SaveTyp::VerwendeIrgendeinenTakt(), 0);  // nothing to choose, and no division by zero
  Ablauf = 4;
  EXPECT_EQ(SaveTyp::VerwendeIrgendeinenTakt(), 0);
  EXPECT_EQ(AktStep, 0);
  EXPECT_EQ(LetzteSteps[3], 0);
}

TEST_F(LessonsTest, TempoRangesOfAStep) {
  SaveTyp::LoadLektionFromKlartext(
      Lektion("tempo.LSN", 1,
              {"Takt00001.tkt;90-120;", "Takt00001.tkt;80;", "Takt00001.tkt;0-0;", "Takt00001.tkt;120-90;"}));
  zufall_.values = {5};
  EXPECT_EQ(SaveTyp::VerwendeDiesenTakt(1), 1);
  EXPECT_EQ(AktTempo, 95.0f);
  zufall_.values = {30};
  SaveTyp::VerwendeDiesenTakt(1);
  EXPECT_EQ(AktTempo, 120.0f);

  IniClass::Schreiben("", "MIDI", "TempoFaktor", "20");
  SaveTyp::VerwendeDiesenTakt(2);
  EXPECT_EQ(AktTempo, 80.0f);
  EXPECT_NEAR(MsProTick, 25.0f, 1e-4);  // timing redone with the new tempo: 750 ms x 0.8 / 24
  EXPECT_EQ(TaktMs, 2400);

  SaveTyp::VerwendeDiesenTakt(3);
  EXPECT_EQ(AktTempo, 91.0f);  // the bar's own

  zufall_.values = {0};
  SaveTyp::VerwendeDiesenTakt(4);
  EXPECT_EQ(AktTempo, 90.0f);  // a reversed range still draws within it

  EXPECT_EQ(SaveTyp::VerwendeDiesenTakt(9), 0);  // no such step: nothing happens
  EXPECT_EQ(AktStep, 4);
}

// A hand-edited tempo or speed setting that would give a pass of no length is played at the
// nearest tempo the format allows.
TEST_F(LessonsTest, TemposOutsideTheFormatArePlayedAtTheNearestBound) {
  SaveTyp::LoadLektionFromKlartext(Lektion(
      "wild.LSN", 1, {"Takt00001.tkt;300000;", "Takt00001.tkt;2147483647-1;", "Takt00001.tkt;5-10;"}));
  const struct {
    int step, zufall;
    float tempo;
  } faelle[] = {{1, 0, 400.0f}, {2, 0, 20.0f}, {2, 380, 400.0f}, {3, 7, 20.0f}};
  for (const auto& f : faelle) {
    zufall_.values = {f.zufall};
    EXPECT_EQ(SaveTyp::VerwendeDiesenTakt(f.step), 1) << f.step;
    EXPECT_EQ(AktTempo, f.tempo) << f.step << " " << f.zufall;
    EXPECT_GT(TaktMs, 0);
  }
  // The speed setting beyond its slider's -50 ... +50 % counts as its end.
  IniClass::Schreiben("", "MIDI", "TempoFaktor", "100");
  zufall_.values = {0};
  SaveTyp::VerwendeDiesenTakt(1);
  EXPECT_EQ(TempoMultiplikator, 0.5f);
  EXPECT_EQ(TaktMs, 300);
}

TEST_F(LessonsTest, InOrderTheStepsComeOneAfterAnother) {
  SaveTyp::LoadLektionFromKlartext(FuenfSteps(1));
  AktStep = 2;
  EXPECT_EQ(Waehle(6), (std::vector<int>{3, 4, 5, 1, 2, 3}));
  EXPECT_EQ(AktTaktDatei, "Takt00003.tkt");
  EXPECT_EQ(std::vector<int>(LetzteSteps, LetzteSteps + 4), (std::vector<int>{5, 1, 2, 3}));
}

TEST_F(LessonsTest, AtRandomNoStepRepeatsWithinFiveChoices) {
  SetzeZufall(nullptr);  // the real generator
  SaveTyp::LoadLektionFromKlartext(Lektion("sechs.LSN", 4,
                                           {"Takt00001.tkt;;", "Takt00002.tkt;;", "Takt00003.tkt;;",
                                            "Takt00004.tkt;;", "Takt00005.tkt;;", "Takt00006.tkt;;"}));
  const std::vector<int> folge = Waehle(200);
  for (size_t i = 0; i + 5 <= folge.size(); ++i) {
    EXPECT_EQ(std::set<int>(folge.begin() + i, folge.begin() + i + 5).size(), 5u) << "at choice " << i;
  }
  EXPECT_EQ(std::set<int>(folge.begin(), folge.end()).size(), 6u);

  // Exactly five steps: after the first five the order repeats.
  SaveTyp::LoadLektionFromKlartext(FuenfSteps(0));
  const std::vector<int> fuenf = Waehle(15);
  for (size_t i = 5; i < fuenf.size(); ++i) EXPECT_EQ(fuenf[i], fuenf[i - 5]);
}

TEST_F(LessonsTest, AtRandomShortLessonsStillChoose) {
  // The fake generator always answers 0: a rejecting draw would never end here.
  SaveTyp::LoadLektionFromKlartext(
      Lektion("drei.LSN", 0, {"Takt00001.tkt;;", "Takt00002.tkt;;", "Takt00003.tkt;;"}));
  for (int& s : LetzteSteps) s = 1;
  EXPECT_EQ(Waehle(6), (std::vector<int>{2, 3, 1, 2, 3, 1}));

  SaveTyp::LoadLektionFromKlartext(Lektion("eins.LSN", 0, {"Takt00004.tkt;;"}));
  EXPECT_EQ(Waehle(3), (std::vector<int>{1, 1, 1}));
}

TEST_F(LessonsTest, TheAdjustmentRunChoosesNothing) {
  SaveTyp::LoadLektionFromKlartext(FuenfSteps(1));
  Justiermodus = 1;
  AktTaktDatei = "vorher";
  EXPECT_EQ(SaveTyp::VerwendeIrgendeinenTakt(), 1);
  EXPECT_EQ(LetzteSteps[3], 0);
  EXPECT_EQ(AktStep, 0);
  EXPECT_EQ(AktTaktDatei, "vorher");
  EXPECT_EQ(SaveTyp::VerwendeDiesenTakt(1), 0);
}

TEST_F(LessonsTest, DrumsAreChosenByTheBeatsOnlyWhilePractising) {
  SaveTyp::LoadLektionFromKlartext(Lektion(
      "drums.LSN", 1, {"Takt00007.tkt;;", "Takt00008.tkt;;", "Takt00001.tkt;;", "Takt00001.tkt;;Samba.drm"}));
  SaveTyp::VerwendeDiesenTakt(1);
  EXPECT_EQ(LektionsListe[0].Drum, "");  // not practising
  UebungLaeuft = 1;
  for (int n = 1; n <= 4; ++n) SaveTyp::VerwendeDiesenTakt(n);
  EXPECT_EQ(LektionsListe[0].Drum, "Waltz.drm");    // 3/4
  EXPECT_EQ(LektionsListe[1].Drum, "");             // 6/8: eighth beats get none
  EXPECT_EQ(LektionsListe[2].Drum, "Country.drm");  // 4/4
  EXPECT_EQ(LektionsListe[3].Drum, "Samba.drm");    // the lesson's own
}

TEST_F(LessonsTest, NamesThatArePathsAreRefused) {
  WriteText(root_ + "/geheim.tkt", Datei({"Format=vx-tw-v01", "Metrum=4|0|3", "Raster=24|50|0"}));
  WriteText(BenutzerPfad + "fremd.tkt", Datei({"Format=vx-tw-v01", "Metrum=4|0|3", "Raster=24|50|0"}));
  SaveTyp::LoadLektionFromKlartext(Lektion(
      "fremd.LSN", 1,
      {"../fremd.tkt;77;", root_ + "/geheim.tkt;;", "..\\fremd.tkt;;", "Takt00001.tkt;;../../x.drm"}));
  SaveTyp::LoadTaktFromKlartext("Takt00002.tkt");
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(SaveTyp::VerwendeDiesenTakt(n), 0) << n;
    EXPECT_EQ(AktTaktDatei, "Takt00002.tkt") << n;
    EXPECT_EQ(MetrumZaehler, 4) << n;
  }
  SaveTyp::VerwendeDiesenTakt(1);
  EXPECT_EQ(AktTempo, 77.0f);  // the tempo step still runs
  UebungLaeuft = 1;
  EXPECT_EQ(SaveTyp::VerwendeDiesenTakt(4), 1);  // the bar is fine; the drum path is never handed on
  EXPECT_EQ(LektionsListe[3].Drum, "../../x.drm");
}

TEST_F(LessonsTest, SavingWritesOnlyTheKeysOfTheStepList) {
  SaveTyp::LoadLektionFromKlartext(
      Lektion("voll.LSN", 2, {"Takt00001.tkt;90-120;Rock.drm", "Takt00002.tkt;80;"}));
  const std::string ziel = BenutzerPfad + "voll.LSN";
  ASSERT_EQ(SaveTyp::SaveLektionII(ziel), 1);
  EXPECT_EQ(ReadText(ziel),
            "[General]\r\nSteps=2\r\nAblauf=2\r\n"
            "[Step 1]\r\nTakt=Takt00001.tkt\r\nTempo=90-120\r\nDrum=Rock.drm\r\nZaehl=0\r\n"
            "[Step 2]\r\nTakt=Takt00002.tkt\r\nTempo=80-80\r\nDrum=\r\nZaehl=1\r\n");
  EXPECT_EQ(StatusText(), "Exercise saved as 'voll.LSN'.");
  // The same path read again gives the file just written, not a cached copy.
  EXPECT_EQ(IniClass::Lesen(ziel, "General", "Level"), "");

  EXPECT_EQ(SaveTyp::SaveLektionII(DatenPfad + "x.LSN"), 0);
  EXPECT_NE(StatusText().find(DatenPfad + "x.LSN"), std::string::npos);
}

// A lesson that cannot be read loads no steps; saving the empty list over it would lose it.
TEST_F(LessonsTest, ALessonThatCannotBeReadIsNotWrittenOver) {
  const std::string pfad = Lektion("gesperrt.LSN", 1, {"Takt00001.tkt;90;"});
  const std::string vorher = ReadText(pfad);
  FaultFileSteps schritte;
  schritte.Sperre(pfad);
  IniClass::UpdateIniFile(pfad);
  SaveTyp::LoadLektionFromKlartext(pfad);
  EXPECT_EQ(SaveTyp::SaveLektionII(pfad), 0);
  EXPECT_EQ(StatusText(), "'" + pfad + "' could not be read, so it is not written over");
  EXPECT_EQ(schritte.renamesTo.count(pfad), 0u);
  EXPECT_EQ(ReadText(pfad), vorher);
}

// A lesson from a UTF-8 file whose bar name holds a byte that is no UTF-8 is saved with that
// byte as it was (UTF-8 with its mark), not as UTF-16 with U+FFFD in its place; names that
// need more than Latin-1 but are good UTF-8 still go to UTF-16 LE.
TEST_F(LessonsTest, SavingKeepsBytesThatAreNoUtf8) {
  const std::string quelle = BenutzerPfad + "utf8.LSN";
  const struct {
    std::string takt;
    std::string anfang;  // of the saved file
  } faelle[] = {{"gr\xFCn.tkt", "\xEF\xBB\xBF[General]"},
                {"\xC4\x8D"
                 "ern\xC3\xBD.tkt",
                 std::string("\xFF\xFE[\0", 4)},
                {"gr\xC3\xBCn.tkt", "[General]"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.takt);
    WriteText(quelle, "\xEF\xBB\xBF[General]\r\nSteps=1\r\nAblauf=1\r\n[Step 1]\r\nTakt=" + f.takt + "\r\n");
    IniClass::UpdateIniFile(quelle);
    SaveTyp::LoadLektionFromKlartext(quelle);
    ASSERT_EQ(LektionsListe.at(0).Datei, f.takt);
    const std::string ziel = BenutzerPfad + "kopie.LSN";
    ASSERT_EQ(SaveTyp::SaveLektionII(ziel), 1);
    EXPECT_EQ(ReadText(ziel).rfind(f.anfang, 0), 0u);
    SaveTyp::LoadLektionFromKlartext(ziel);
    EXPECT_EQ(LektionsListe.at(0).Datei, f.takt);
  }
}

// Steps whose bar does not load are marked when a lesson is opened for practice, with the
// reason, and neither order ever chooses them.
TEST_F(LessonsTest, StepsWithMissingBarsAreMarkedAndNeverChosen) {
  WriteText(TaktePfad + "kaputt.tkt", "Format=vx-tw-v01\r\nMetrum=4|0|4\r\nRaster=24|0|0\r\n");
  const std::string pfad =
      Lektion("luecken.LSN", 1,
              {"Takt7351099.tkt;0-0;", "Takt00001.tkt;0-0;", "kaputt.TKT;0-0;", "Takt00002.tkt;0-0;",
               "Takt00003.tkt;0-0;", "Takt00004.tkt;0-0;", "Takt00005.tkt;0-0;", "Takt00006.tkt;0-0;"});
  SaveTyp::LoadLektionFromKlartext(pfad);
  const std::string puffer = TaktZeilen[0];
  const std::vector<FehlenderStep> fehlend = MarkiereFehlendeSteps();
  ASSERT_EQ(fehlend.size(), 2u);
  EXPECT_EQ(fehlend[0].Nr, 1);
  EXPECT_EQ(fehlend[0].Grund, "{{the file was not found}}");
  EXPECT_EQ(fehlend[1].Nr, 3);
  EXPECT_EQ(fehlend[1].Grund, "{{it is not a bar file}}");
  EXPECT_TRUE(LektionsListe[0].Fehlt);
  EXPECT_FALSE(LektionsListe[1].Fehlt);
  EXPECT_EQ(TaktZeilen[0], puffer);  // checking leaves the buffer alone

  EXPECT_EQ(Waehle(7), (std::vector<int>{2, 4, 5, 6, 7, 8, 2}));
  Ablauf = 4;
  for (int i = 0; i < 60; ++i) zufall_.values.push_back(i * 7);
  for (int step : Waehle(60)) EXPECT_TRUE(step != 1 && step != 3) << step;

  // Nothing left to choose: no step is taken.
  for (LektionTyp& s : LektionsListe) s.Fehlt = true;
  const int vorher = AktStep;
  EXPECT_EQ(SaveTyp::VerwendeIrgendeinenTakt(), 0);
  Ablauf = 1;
  EXPECT_EQ(SaveTyp::VerwendeIrgendeinenTakt(), 0);
  EXPECT_EQ(AktStep, vorher);
}
