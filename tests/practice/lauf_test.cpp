// SPDX-License-Identifier: GPL-3.0-or-later
// The practice run: starting it from a bar or a lesson, the automatic start, refused files,
// the tempo and correction sliders with their delay, the adjustment run, taps from keys and
// the microphone, held keys, the run controls and the end of a run.
#include <gtest/gtest.h>

#include "practice/einzaehlen.h"
#include "practice/justier_wert.h"
#include "practice/lauf_werkzeuge.h"
#include "practice/tipp_eingabe.h"
#include "practice_fixture.h"
#include "sound/midi.h"
#include "support/fake_audio_capture.h"
#include "support/global_guards.h"

namespace {

class LaufTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    takt1_ = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
    takt2_ = SchreibeTakt("Takt7351002.tkt", TaktText("4|0|4", 100, 0, {N(0, 48), N(48, 48)}));
  }
  void TearDown() override {
    // A test that switched the microphone on leaves it off, whatever failed.
    AudioEingangResetForTest();
    PracticeTest::TearDown();
  }

  // A practice run of a single bar, running (its automatic start passed).
  void LaufeTakt(const std::string& name) {
    AktModus = 4;
    AktDatei = TaktePfad + name;
    Mdi::StartAls(1, 0);
    TickeBis(clock_.ms + 304);
    ASSERT_EQ(AutoStartZeit, 0);
  }

  std::string takt1_, takt2_;
  FakeAudioCapture mikrofon_;  // installed by the tests that use the microphone
  AudioCaptureGuard aufnahme_;
};

TEST_F(LaufTest, ASingleBarStartsWithoutInformation300msLater) {
  AktModus = 4;
  AktDatei = TaktePfad + takt1_;
  const int64_t beginn = clock_.ms;
  Mdi::StartAls(1, 0);
  EXPECT_EQ(info_.Anzahl, 0);
  EXPECT_EQ(AutoStartZeit, beginn + 300);
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(UebungLaeuft, 1);
  EXPECT_EQ(TaktAnzeigen, 1);
  EXPECT_EQ(Wiedergabe, 1);
  EXPECT_EQ(MelodieAn, 0);
  EXPECT_EQ(StepAnzahl, 0);
  EXPECT_EQ(ErwartungsListe.size(), 4u);
  EXPECT_EQ(PanelHoehe, 60);
  EXPECT_TRUE(Mdi::Panel[Mdi::PAN_SPIEL]->Visible());
  EXPECT_FALSE(Mdi::Fortschritt->Visible());
  // No next bar for a single bar file.
  EXPECT_EQ(UebungsWerkzeuge(),
            (std::vector<int>{Mdi::TOOL_STOP, Mdi::TOOL_EXIT, Mdi::TOOL_HOER, Mdi::TOOL_DRUM}));
  EXPECT_EQ(Mdi::SliderText[Mdi::SLID_TEMPO]->Text(), "{{Speed}}");
  EXPECT_EQ(Mdi::Slider[Mdi::SLID_TEMPO]->Minimum(), -50);
  EXPECT_EQ(Mdi::Slider[Mdi::SLID_TEMPO]->Maximum(), 50);
  EXPECT_EQ(Mdi::SliderAnzeige[Mdi::SLID_TEMPO]->Text(), "0%");

  TickeBis(beginn + 300);
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_TRUE(audio_.gespielt.empty());
  TickeBis(beginn + 304);
  EXPECT_EQ(AutoStartZeit, 0);
  EXPECT_EQ(StartZeit, beginn + 304);
  EXPECT_EQ(TaktStart, 0);
  TickeBis(beginn + 308);
  ASSERT_FALSE(audio_.gespielt.empty());  // the first beat
}

// Pixels of the canvas in a rating's red, and in the blue-grey of the count-down.
int RotePixel(platform::Canvas& c) {
  int n = 0;
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      const platform::Rgba p = c.Pixel(x, y);
      n += p.r > 180 && p.g < 140 && p.b < 140;
    }
  }
  return n;
}

int ZaehlZiffernPixel(platform::Canvas& c) {
  int n = 0;
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x) {
      const platform::Rgba p = c.Pixel(x, y);
      n += p.b > 150 && p.b > p.r + 40 && p.r < 160;
    }
  }
  return n;
}

// With the count-in on, one bar of clicks (the first accented) comes before the first pass;
// its taps are not rated and its beats are counted down on the canvas; the first pass and
// its windows begin one bar later. Switched off, the first pass begins at the start.
TEST_F(LaufTest, ACountInBarComesBeforeTheFirstPassAndIsNotRated) {
  for (bool an : {true, false}) {
    SCOPED_TRACE(an ? "with count-in" : "without");
    Setze("Allgemein", "Einzaehlen", an ? "1" : "0");
    audio_.gespielt.clear();
    LaufeTakt(takt1_);  // 480 ms a beat, 1920 ms a bar
    const int64_t beginn = clock_.ms;
    const int64_t erster = beginn + (an ? 1920 : 0);
    EXPECT_EQ(StartZeit, erster);

    if (an) {
      for (int schlag = 0; schlag < 4; ++schlag) {
        EXPECT_EQ(EinzaehlSchlaege(beginn + schlag * 480 + 1), 4 - schlag) << schlag;
      }
      // Counted down in a calm colour: before the first tap nothing red reads as a grade,
      // and the overall box shows no figure yet.
      MaleTakt();
      EXPECT_GT(ZaehlZiffernPixel(leinwand_), 100);
      EXPECT_EQ(RotePixel(leinwand_), 0);
      EXPECT_EQ(Mdi::ProzentRechts->Text(), "\u2013");
      // A tap on a beat of the count-in is not taken.
      TickeBis(beginn + 480);
      TippEingabe('5', 1);
      TippEingabe('5', 0);
      EXPECT_TRUE(SchussListe.empty());
    }
    TickeBis(erster);
    EXPECT_EQ(EinzaehlSchlaege(clock_.ms), 0);
    MaleTakt();
    EXPECT_EQ(ZaehlZiffernPixel(leinwand_), 0);
    TippEingabe('5', 1);
    TippEingabe('5', 0);
    ASSERT_EQ(SchussListe.size(), 1u);
    EXPECT_EQ(Mdi::ProzentRechts->Text().back(), '%');  // the first tap shows the figure
    EXPECT_EQ(SchussListe.front().Farbe, 0);
    EXPECT_EQ(SchussListe.front().Zeile, 0);

    TickeBis(erster + 1920 + 8);
    std::vector<std::pair<int64_t, int>> klicks;
    for (const FakeAudioOut::Gespielt& g : audio_.gespielt) klicks.push_back({g.dueMs - beginn, g.slot});
    // Every bar, the count-in too, starts with the accented click.
    ASSERT_GE(klicks.size(), 2u);
    const int akzent = klicks[0].second, schlag = klicks[1].second;
    EXPECT_NE(akzent, schlag);
    std::vector<std::pair<int64_t, int>> erwartet;
    for (int t = 0; t < (an ? 2 : 1); ++t) {
      for (int k = 0; k < 4; ++k) erwartet.push_back({t * 1920 + k * 480, k == 0 ? akzent : schlag});
    }
    erwartet.push_back({(an ? 2 : 1) * 1920, akzent});
    EXPECT_EQ(klicks, erwartet);
    Mdi::StartAls(4, 1);
  }
}

TEST_F(LaufTest, ALessonShowsItsInformationAndStartsWhenThatIsClosed) {
  std::vector<std::pair<std::string, int>> seiten;
  HtmlAusLektionHook = [&](const std::string& name, int breit) {
    seiten.emplace_back(name, breit);
    return 0;
  };
  AktModus = 4;
  AktDatei = SchreibeLektion("Zwei Takte.LSN", {takt1_, takt2_});
  Mdi::StartAls(2, 0);
  EXPECT_EQ(seiten, (std::vector<std::pair<std::string, int>>{{"Zwei Takte.LSN", 1}}));
  EXPECT_TRUE(info_.Sichtbar);
  EXPECT_EQ(info_.Art, 3);
  EXPECT_EQ(info_.Seite, ApiClass::AppPfad() + "Lektion.html");
  EXPECT_FALSE(Mdi::Fenster->Enabled());
  EXPECT_EQ(AktTaktDatei, takt1_);
  EXPECT_EQ(AutoStartZeit, 0);
  EXPECT_EQ(UebungsWerkzeuge().back(), Mdi::TOOL_NEXT);

  // Nothing sounds while the information is open.
  TickeBis(clock_.ms + 2000);
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_TRUE(audio_.gespielt.empty());

  info_.Schliessen();
  EXPECT_TRUE(Mdi::Fenster->Enabled());
  const int64_t zu = clock_.ms;
  EXPECT_EQ(AutoStartZeit, zu + 300);
  TickeBis(zu + 300);
  EXPECT_TRUE(SoundListe.empty());
  TickeBis(zu + 304);
  EXPECT_EQ(StartZeit, zu + 304);
  EXPECT_FALSE(SoundListe.empty());
}

// A lesson opened from another folder gets its information page from that file.
TEST_F(LaufTest, ALessonFromAnotherFolderIsNamedByItsPathForItsInformation) {
  std::vector<std::string> seiten;
  HtmlAusLektionHook = [&](const std::string& name, int) {
    seiten.push_back(name);
    return 0;
  };
  const std::string anderswo = root_ + "/anderswo/Zwei Takte.LSN";
  platform::MakeFolders(root_ + "/anderswo/");
  WriteText(anderswo, ReadText(SchreibeLektion("Zwei Takte.LSN", {takt1_, takt2_})));
  AktModus = 4;
  AktDatei = anderswo;
  Mdi::StartAls(2, 0);
  EXPECT_EQ(seiten, std::vector<std::string>{anderswo});
  EXPECT_TRUE(info_.Sichtbar);
}

// A file that cannot be practised says why, in a window that stays until it is answered
// (the status line alone was overwritten at once by the library loading in the background),
// and the window goes idle instead of starting a run over a bar that is not there.
TEST_F(LaufTest, AFileThatDoesNotLoadIsReportedWithItsReasonAndStartsNoRun) {
  // A tempo no pass can be played at.
  SchreibeTakt("Takt7351003.tkt", TaktText("4|0|4", 300000, 0, VierViertel()));
  WriteText(TaktePfad + "junk.tkt", "this is no bar\r\n");
  WriteText(BenutzerPfad + "bild.png", "\x89PNG\r\n");
  WriteText(BenutzerPfad + "leer.LSN", "[General]\r\nName_EN=Nothing\r\n");
  struct Fall {
    std::string pfad, meldung;
  };
  const Fall faelle[] = {
      {TaktePfad + "Takt7351003.tkt", "Could not load 'Takt7351003.tkt': it is not a bar file"},
      {TaktePfad + "junk.tkt", "Could not load 'junk.tkt': it is not a bar file"},
      {BenutzerPfad + "bild.png",
       "Could not load 'bild.png': it is neither a bar (.tkt) nor a lesson (.LSN)"},
      {BenutzerPfad + "leer.LSN", "Could not load 'leer.LSN': it is not a lesson with steps"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.pfad);
    fabrik_.Fragen.clear();
    AktModus = 4;
    AktDatei = f.pfad;
    Mdi::StartAls(2, 0);
    EXPECT_EQ(StatusText(), f.meldung);
    ASSERT_EQ(fabrik_.Fragen.size(), 1u);
    EXPECT_EQ(fabrik_.Fragen[0].text, f.meldung);
    EXPECT_EQ(fabrik_.Fragen[0].antworten, std::vector<std::string>{"{{OK}}"});
    EXPECT_EQ(AktModus, 0);
    EXPECT_EQ(UebungLaeuft, 0);
    EXPECT_EQ(AutoStartZeit, 0);
    EXPECT_EQ(info_.Anzahl, 0);
    EXPECT_TRUE(SoundListe.empty());
  }
}

// A lesson some of whose bars are missing names those steps and practises the others only;
// one without any bar that loads does not start.
TEST_F(LaufTest, ALessonWithMissingBarsNamesThemAndPractisesTheOthers) {
  const std::string lektion =
      SchreibeLektion("Luecken.LSN", {"Takt7351050.tkt", takt1_, "Takt0000700.tkt", takt2_, "../x.tkt"});
  AktModus = 4;
  AktDatei = lektion;
  Mdi::StartAls(2, 0);
  const std::string meldung =
      "Steps of 'Luecken' left out, their bars cannot be loaded: Step 1: Takt7351050.tkt (the file was not "
      "found); Step 3: Takt0000700.tkt (the file was not found); Step 5: ../x.tkt (the file was not found). "
      "The other steps are practised.";
  ASSERT_EQ(fabrik_.Fragen.size(), 1u);
  EXPECT_EQ(fabrik_.Fragen[0].text, meldung);
  EXPECT_EQ(AktModus, 4);
  EXPECT_TRUE(info_.Sichtbar);
  EXPECT_EQ(AktStep, 2);
  EXPECT_EQ(AktTaktDatei, takt1_);
  info_.Schliessen();
  TickeBis(clock_.ms + 304);
  // Next goes through the good steps only, and the bar shown is always one of them.
  std::vector<int> steps;
  for (int i = 0; i < 4; ++i) {
    LaufWerkzeug(Mdi::TOOL_NEXT);
    steps.push_back(AktStep);
    EXPECT_EQ(AktTaktDatei, AktStep == 2 ? takt1_ : takt2_);
    EXPECT_FALSE(ErwartungsListe.empty());
  }
  EXPECT_EQ(steps, (std::vector<int>{4, 2, 4, 2}));
  Mdi::StartAls(4, 1);
  info_.Schliessen();

  fabrik_.Fragen.clear();
  AktModus = 4;
  AktDatei = SchreibeLektion("Leer.LSN", {"Takt7351050.tkt", "Takt7351051.tkt"});
  Mdi::StartAls(2, 0);
  const std::string keiner =
      "Could not load 'Leer.LSN': none of its bars can be loaded (Step 1: Takt7351050.tkt (the file was not "
      "found); Step 2: Takt7351051.tkt (the file was not found))";
  ASSERT_EQ(fabrik_.Fragen.size(), 1u);
  EXPECT_EQ(fabrik_.Fragen[0].text, keiner);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(UebungLaeuft, 0);
  EXPECT_EQ(TaktAnzeigen, 0);
  EXPECT_FALSE(info_.Sichtbar);
}

// Every fresh start of a lesson plays its first bar at the slow end of the step's tempo
// range, whatever random number comes; later uses of the step draw from the range.
TEST_F(LaufTest, AFreshStartPlaysTheFirstBarAtTheLessonsStartingTempo) {
  const std::string lektion = BenutzerPfad + "Tempo.LSN";
  WriteText(lektion, "[General]\r\nSteps=2\r\nAblauf=1\r\n[Step 1]\r\nTakt=" + takt1_ +
                         "\r\nTempo=60-80\r\n[Step 2]\r\nTakt=" + takt2_ + "\r\nTempo=90-110\r\n");
  for (int zufall : {1, 11, 13, 18, 20}) {
    SCOPED_TRACE(zufall);
    zufall_.values = {zufall};
    AktStep = 0;
    AktModus = 4;
    AktDatei = lektion;
    Mdi::StartAls(2, 0);
    EXPECT_EQ(AktStep, 1);
    EXPECT_EQ(AktTempo, 60.0f);
    info_.Schliessen();
    TickeBis(clock_.ms + 304);
    zufall_.values = {zufall};
    LaufWerkzeug(Mdi::TOOL_NEXT);
    EXPECT_EQ(AktTempo, static_cast<float>(90 + zufall));
    Mdi::StartAls(4, 1);
    info_.Schliessen();
  }
}

TEST_F(LaufTest, ClosingTheInformationOutsideARunStartsNothing) {
  for (int modus : {0, 1, 5, 7}) {
    AktModus = modus;
    info_.ShowAs(3, "info");
    info_.Schliessen();
    EXPECT_EQ(AutoStartZeit, 0) << modus;
  }
}

TEST_F(LaufTest, AMissingOrCancelledFileGoesIdleWithoutAReport) {
  AktModus = 4;
  AktDatei = BenutzerPfad + "fehlt.LSN";
  Mdi::StartAls(2, 0);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(UebungLaeuft, 0);
  EXPECT_EQ(TaktAnzeigen, 0);
  EXPECT_EQ(info_.Anzahl, 0);
  EXPECT_FALSE(Mdi::Panel[Mdi::PAN_SPIEL]->Visible());

  // Asking: mode 2 offers lessons only, mode 1 lessons and bars; a bar proposal is dropped.
  AktModus = 4;
  AktDatei = TaktePfad + takt1_;
  Mdi::StartAls(2, 1);
  AktModus = 4;
  Mdi::StartAls(1, 1);
  ASSERT_EQ(dialog_.fragen.size(), 2u);
  EXPECT_EQ(dialog_.fragen[0].pfad, BenutzerPfad);
  EXPECT_EQ(dialog_.fragen[0].filter.find("TKT"), std::string::npos);
  EXPECT_NE(dialog_.fragen[1].filter.find("TKT"), std::string::npos);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(info_.Anzahl, 0);

  // The answer of the dialog is what starts.
  dialog_.antworten = {TaktePfad + takt1_};
  AktModus = 4;
  Mdi::StartAls(1, 1);
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(AktTaktDatei, takt1_);
}

TEST_F(LaufTest, TheTempoSliderActsOnceAfter200msAndTheBarRestarts300msLater) {
  LaufeTakt(takt2_);  // tempo 100
  EXPECT_EQ(Mdi::TempoAnzeige->Text(), "100 bpm");
  EXPECT_TRUE(Mdi::TempoAnzeige->Visible());
  const int64_t a = clock_.ms;
  TempoReglerBewegt(10);
  clock_.ms = a + 50;
  TempoReglerBewegt(30);
  clock_.ms = a + 100;
  TempoReglerBewegt(20);
  EXPECT_EQ(Mdi::Slider[Mdi::SLID_TEMPO]->Value(), 20);
  EXPECT_EQ(Mdi::SliderAnzeige[Mdi::SLID_TEMPO]->Text(), "20%");
  // The beats per minute the bar will have show at once: 100 / 0.8.
  EXPECT_EQ(Mdi::TempoAnzeige->Text(), "125 bpm");
  const int64_t start = StartZeit;
  TickeBis(a + 300);
  EXPECT_EQ(IniClass::Value("", "MIDI", "TempoFaktor"), 0);  // not yet
  EXPECT_EQ(TaktMs, 2400);
  TickeBis(a + 304);
  EXPECT_EQ(IniClass::Value("", "MIDI", "TempoFaktor"), 20);
  EXPECT_FLOAT_EQ(TempoMultiplikator, 0.8f);
  EXPECT_FLOAT_EQ(MsProTick, 20.0f);
  EXPECT_FLOAT_EQ(MsProSchlag, 480.0f);
  EXPECT_EQ(TaktMs, 1920);
  EXPECT_EQ(AutoStartZeit, a + 604);
  EXPECT_EQ(StartZeit, start);  // the bar plays on until then
  TickeBis(a + 604);
  EXPECT_EQ(StartZeit, start);
  TickeBis(a + 608);
  EXPECT_EQ(StartZeit, a + 608);  // from its beginning at the new speed
  // Applied once: nothing is pending any more.
  TickeBis(a + 2000);
  EXPECT_EQ(StartZeit, a + 608);
  EXPECT_EQ(SliderNummer, -1);
  EXPECT_EQ(Mdi::TempoAnzeige->Text(), "125 bpm");
  // An eighth-note metre clicks every eighth: twice the quarter tempo.
  MetrumNenner = 8;
  EXPECT_EQ(SchlaegeProMinute(0), 200);
  MetrumNenner = 4;
}

TEST_F(LaufTest, TheAdjustmentRunMeasuresAndStoresTheCorrection) {
  Setze("MIDI", "msec", "60");
  Mdi::StartAls(0, 0);
  EXPECT_EQ(Justiermodus, 1);
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(AktDatei, DatenPfad + "Takt0000999.tkt");
  EXPECT_EQ(AktTaktDatei, "Takt0000999.tkt");
  EXPECT_EQ(ErwartungsListe.size(), 8u);
  EXPECT_EQ(TastaturTonAn, 0);
  EXPECT_EQ(info_.Anzahl, 0);
  EXPECT_GT(AutoStartZeit, 0);
  EXPECT_EQ(Mdi::SliderText[Mdi::SLID_TEMPO]->Text(), "{{Adjustment}} msec");
  EXPECT_EQ(Mdi::Slider[Mdi::SLID_TEMPO]->Minimum(), 0);
  EXPECT_EQ(Mdi::Slider[Mdi::SLID_TEMPO]->Maximum(), 250);
  EXPECT_EQ(Mdi::Slider[Mdi::SLID_TEMPO]->Value(), 190);
  EXPECT_EQ(Mdi::SliderAnzeige[Mdi::SLID_TEMPO]->Text(), "60");
  TickeBis(clock_.ms + 304);

  // A late tap marks nothing forgotten here; the marks are thin red bars.
  clock_.ms = StartZeit + 3000;  // near the fifth quarter, less the 60 ms correction
  TippEingabe('1', 1);
  TippEingabe('1', 0);
  ASSERT_EQ(SchussListe.size(), 1u);
  EXPECT_EQ(SchussListe.front().Typ, 0);

  // The slider moves the correction: it acts 200 ms later, on the next tap.
  TempoReglerBewegt(200);
  EXPECT_EQ(Mdi::SliderAnzeige[Mdi::SLID_TEMPO]->Text(), "50");
  TickeBis(clock_.ms + 204);
  EXPECT_EQ(msec, 50);
  EXPECT_EQ(IniClass::Value("", "MIDI", "msec"), 50);
  EXPECT_EQ(AutoStartZeit, 0);  // the bar does not restart for it

  // Ended at position 190: 60 is stored, and there is no report.
  TempoReglerBewegt(190);
  Mdi::StartAls(4, 1);
  EXPECT_EQ(IniClass::Value("", "MIDI", "msec"), 60);
  EXPECT_EQ(info_.Anzahl, 0);
  EXPECT_EQ(Justiermodus, 0);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(SliderNummer, -1);  // the pending change went with the run
}

// The player taps 40 ms after every click with a correction of 60 in force: the taps read
// 20 ms early. "Use this value" sets the correction that lines them up, 40 (slider 210), and
// says so; taps at the same lateness then read on time.
TEST_F(LaufTest, UseThisValueSetsTheCorrectionThatLinesTheTapsUp) {
  Setze("MIDI", "msec", "60");
  Mdi::StartAls(0, 0);
  EXPECT_TRUE(Mdi::JustierKnopf->Visible());
  EXPECT_EQ(Mdi::JustierKnopf->Text(), "{{Use this value}}");
  EXPECT_EQ(JustierZeile(), "Tap along with the clicks for a few bars, then press 'Use this value'.");
  auto druecke = [] { Mdi::Event({EreignisArt::kGadgetAktion, Mdi::JustierKnopf, 0, 0, 0}); };

  druecke();  // nothing tapped yet: nothing changes
  EXPECT_EQ(msec, 60);
  EXPECT_EQ(StatusText(), "Nothing measured yet: tap along with the clicks first.");
  EXPECT_EQ(JustierZeile(), StatusText());

  TickeBis(clock_.ms + 304);
  const int64_t start = StartZeit;
  auto tippePass = [&](int pass) {
    for (int viertel = 0; viertel < 8; ++viertel) {
      const int64_t zeit = start + pass * 6000 + viertel * 750 + 40;
      TickeBis(zeit - 4);
      clock_.ms = zeit;  // to the millisecond, off the tick's grid
      TippEingabe('1', 1);
      TippEingabe('1', 0);
    }
  };
  tippePass(0);
  tippePass(1);  // its first tap ends the first pass
  EXPECT_EQ(Mdi::TendenzAnzeige->Text(), "20 ms early, spread 0 ms");

  druecke();
  EXPECT_EQ(msec, 40);
  EXPECT_EQ(IniClass::Value("", "MIDI", "msec"), 40);
  EXPECT_EQ(Mdi::Slider[Mdi::SLID_TEMPO]->Value(), 210);
  EXPECT_EQ(Mdi::SliderAnzeige[Mdi::SLID_TEMPO]->Text(), "40");
  EXPECT_EQ(StatusText(), "Tap correction set to 40 ms.");
  EXPECT_EQ(JustierZeile(),
            "Tap correction set to 40 ms. Tap on to check it, and end the adjustment to keep it.");

  tippePass(2);
  tippePass(3);
  EXPECT_EQ(Mdi::TendenzAnzeige->Text(), "on time, spread 0 ms");
  druecke();  // the same taps measured again: the same value
  EXPECT_EQ(msec, 40);

  // Ending the run keeps it; a practice run has no such button.
  Mdi::StartAls(4, 1);
  EXPECT_EQ(IniClass::Value("", "MIDI", "msec"), 40);
  LaufeTakt(takt1_);
  EXPECT_FALSE(Mdi::JustierKnopf->Visible());
}

TEST_F(LaufTest, KeysChooseTheSystemAndOnlyARunRecordsThem) {
  Setze("MIDI", "TastaturTonAn", "1");
  LaufTakt(TaktText("4|0|4", 125, 1, {N(0, 48), N(48, 48), N(0, 48, 2), N(48, 48, 2)}));
  LeseMetronomEinstellungen();
  SoundListe.clear();
  StartZeit = clock_.ms;
  struct Fall {
    int key, system;
  };
  for (const Fall& f : {Fall{'7', 0}, Fall{'2', 1}, Fall{'A', 0}, Fall{'6', 0}, Fall{99, 0}}) {
    SchussTyp::ResetListe();
    ErwartungsListe.clear();
    SaveTyp::NimmTakt();
    TippEingabe(f.key, 1);
    ASSERT_EQ(SchussListe.size(), 1u) << f.key;
    EXPECT_EQ(SchussListe.front().System, f.system) << f.key;
    EXPECT_EQ(SchussListe.front().Farbe, 0) << f.key;
    EXPECT_EQ(SoundListe.back().Ton, TastenTon(f.key)) << f.key;
    EXPECT_EQ(SoundListe.back().Volume, 120) << f.key;
    EXPECT_EQ(SoundListe.back().Kanal, MidiKanal) << f.key;
    TippEingabe(f.key, 0);
    for (int g : GehalteneTaste) EXPECT_EQ(g, 0) << f.key;
  }
  UebungLaeuft = 0;
  TippEingabe('7', 1);
  EXPECT_EQ(SchussListe.size(), 1u);
}

TEST_F(LaufTest, TheToneOfEachKey) {
  struct Fall {
    int key, ton;
  };
  for (const Fall& f : {Fall{'1', 48}, Fall{'3', 52}, Fall{'5', 55}, Fall{'6', 60}, Fall{'7', 62},
                        Fall{'9', 65}, Fall{58, 67}, Fall{'0', 67}, Fall{'A', 77}, Fall{99, 77}}) {
    EXPECT_EQ(TastenTon(f.key), f.ton) << f.key;
  }
}

TEST_F(LaufTest, HeldKeysStretchTheirTapEvery50ms) {
  Setze("MIDI", "NotenLang", "1");
  LaufeTakt(takt2_);  // two half notes, 25 ms per tick
  ASSERT_EQ(LangModus, 2);
  clock_.ms = StartZeit + 2400 * 3;  // the start of a pass
  TippEingabe('1', 1);
  const SchussTyp& schuss = SchussListe.back();
  EXPECT_EQ(schuss.Typ, 2);
  TimerTakt();
  const int erstes = schuss.Ende;
  clock_.ms += 40;
  TimerTakt();
  EXPECT_EQ(schuss.Ende, erstes);  // not yet 50 ms
  clock_.ms += 20;
  TimerTakt();
  EXPECT_EQ(schuss.Ende, PosTyp::GetXPos(2) - schuss.X);
  EXPECT_GT(schuss.Ende, erstes);
  TippEingabe('1', 0);
  clock_.ms += 300;
  TimerTakt();
  EXPECT_EQ(schuss.Ende, PosTyp::GetXPos(2) - schuss.X);
}

TEST_F(LaufTest, MicrophoneTapsCountFromTheMomentTheSignalCrossed) {
  aufnahme_.Install(&mikrofon_);
  InstalliereTimerTakt();
  LaufeTakt(takt1_);
  ASSERT_EQ(AudioEingangOeffnen(), 1);
  MikrofonAn = 1;
  AudioAufnahmeStarten();
  mikrofon_.latenzMs = 30;
  clock_.ms = StartZeit + 1920 + 560;  // the read comes 80 ms after the second beat...
  mikrofon_.Capture(441, 128);
  mikrofon_.Capture(441, 250);  // ...whose sound began 40 ms + the 30 ms latency before it
  RufeTaktHook();
  ASSERT_EQ(SchussListe.size(), 2u);        // the tap and the forgotten first beat
  EXPECT_EQ(SchussListe.front().Zeit, 25);  // (490 + 10) / 20
  EXPECT_EQ(SchussListe.front().Farbe, 1);
  EXPECT_EQ(SchussListe.back().Typ, 1);

  // The tick reads the microphone every time while it is on, and never once it is off.
  const int abfragen = mikrofon_.abfragen;
  TickeBis(clock_.ms + 40);
  EXPECT_EQ(mikrofon_.abfragen, abfragen + 10);
  MikrofonAn = 0;
  TickeBis(clock_.ms + 40);
  EXPECT_EQ(mikrofon_.abfragen, abfragen + 10);
}

TEST_F(LaufTest, TheRunControls) {
  AktModus = 4;
  AktDatei = SchreibeLektion("Zwei Takte.LSN", {takt1_, takt2_});
  Mdi::StartAls(2, 0);
  info_.Schliessen();
  TickeBis(clock_.ms + 304);

  EXPECT_EQ(LaufWerkzeug(Mdi::TOOL_HOER), 1);
  EXPECT_EQ(MelodieAn, 1);
  EXPECT_TRUE(Mdi::Werkzeug[Mdi::TOOL_HOER]->Pressed());
  LaufWerkzeug(Mdi::TOOL_HOER);
  EXPECT_EQ(MelodieAn, 0);
  EXPECT_FALSE(Mdi::Werkzeug[Mdi::TOOL_HOER]->Pressed());
  LaufWerkzeug(Mdi::TOOL_DRUM);
  EXPECT_EQ(DrumsAn, 1);
  EXPECT_TRUE(Mdi::Werkzeug[Mdi::TOOL_DRUM]->Pressed());
  LaufWerkzeug(Mdi::TOOL_DRUM);

  // The metronome goes practically silent and comes back at its set volume.
  ASSERT_EQ(MetronomVolume, 90);
  LaufWerkzeug(Mdi::TOOL_METRO);
  EXPECT_EQ(MetronomVolume, 1);
  EXPECT_FALSE(Mdi::Werkzeug[Mdi::TOOL_METRO]->Pressed());
  LaufWerkzeug(Mdi::TOOL_METRO);
  EXPECT_EQ(MetronomVolume, 90);
  EXPECT_TRUE(Mdi::Werkzeug[Mdi::TOOL_METRO]->Pressed());

  // Stop silences the bar; taps still count. Play brings the clicks back.
  LaufWerkzeug(Mdi::TOOL_STOP);
  EXPECT_EQ(Wiedergabe, 0);
  EXPECT_TRUE(SoundListe.empty());
  clock_.ms = StartZeit + 10;
  TippEingabe('1', 1);
  EXPECT_EQ(SchussListe.size(), 1u);
  LaufWerkzeug(Mdi::TOOL_PLAY);
  EXPECT_EQ(Wiedergabe, 1);
  EXPECT_FALSE(SoundListe.empty());

  // Next: another bar of the lesson, from its beginning, without the old hits.
  LaufWerkzeug(Mdi::TOOL_NEXT);
  EXPECT_EQ(AktTaktDatei, takt2_);
  EXPECT_TRUE(SchussListe.empty());
  EXPECT_EQ(ErwartungsListe.size(), 2u);
  EXPECT_EQ(StartZeit, clock_.ms);
  // ... announced with its tempo, which shows beside the tempo slider.
  EXPECT_EQ(StatusText(), "Next bar \u2014 100 bpm");
  EXPECT_EQ(Mdi::TempoAnzeige->Text(), "100 bpm");

  EXPECT_EQ(LaufWerkzeug(Mdi::TOOL_PARA), 0);  // not a run control
  LaufWerkzeug(Mdi::TOOL_EXIT);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(info_.Art, 2);  // the report
}

TEST_F(LaufTest, MidiIsPolledOnlyFromTheStartOfARunWithMidiInput) {
  MidiLoopback bus({"Pad"});
  MidiDriverGuard treiber(&bus);
  Setze("MIDI", "SignalIn", "1");
  AktModus = 4;
  AktDatei = TaktePfad + takt1_;
  Mdi::StartAls(1, 0);
  EXPECT_EQ(MidiEmpfang, 0);
  TickeBis(clock_.ms + 304);
  EXPECT_EQ(MidiEmpfang, 1);
  Mdi::StartAls(4, 1);
  EXPECT_EQ(MidiEmpfang, 0);

  Setze("MIDI", "SignalIn", "2");  // the microphone
  AktModus = 4;
  Mdi::StartAls(1, 0);
  TickeBis(clock_.ms + 304);
  EXPECT_EQ(MidiEmpfang, 0);
}

// A drum kit sends a burst of note-offs and controllers ahead of a stroke, and the tick that
// takes them may come late, behind a repaint. That one tick takes the whole burst, and the
// stroke counts at the moment it arrived: not at the tick, and not one poll later for each
// message ahead of it.
TEST_F(LaufTest, AMidiStrokeBehindABurstCountsAtTheTimeItArrived) {
  MidiLoopback bus({"Keyboard", "Pad"});
  MidiDriverGuard treiber(&bus);
  Setze("MIDI", "SignalIn", "1");
  Setze("MIDI", "MidiInDevice", "Pad");
  LaufeTakt(takt1_);
  ASSERT_EQ(MidiEmpfang, 1);
  MidiClients pad = bus.Erzeugen({{}, "Pad", "", 0});
  ASSERT_TRUE(pad.ausgang && pad.ausgang->Oeffnen(1, "Pad"));

  const int64_t zweiterSchlag = StartZeit + 1920 + 480;  // of the second pass
  TickeBis(zweiterSchlag - 40);
  ASSERT_EQ(MIDI::InPortName(), "Pad");  // opened by the first poll
  for (int i = 0; i < 20; ++i) {
    clock_.ms = zweiterSchlag - 30 + i;
    pad.ausgang->Senden({0x89, static_cast<unsigned char>(36 + i), 0x40});
  }
  clock_.ms = zweiterSchlag - 4;
  pad.ausgang->Senden({0xB9, 0x04, 0x7F});
  clock_.ms = zweiterSchlag;
  pad.ausgang->Senden({0x99, 0x40, 0x64});
  clock_.ms = zweiterSchlag + 60;
  TimerTakt();

  EXPECT_EQ(MIDI::IsAnyMessage(), 0);
  std::vector<SchussTyp> taps;
  for (const SchussTyp& s : SchussListe)
    if (s.Typ != 1) taps.push_back(s);  // not a forgotten note
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].Zeit, 24);  // tick 24 is the second beat
  EXPECT_EQ(taps[0].Farbe, 0);
  EXPECT_EQ(GehalteneTaste[0] + GehalteneTaste[1] + GehalteneTaste[2], 1);  // the stroke came last
  const size_t marker = SchussListe.size();
  TickeBis(clock_.ms + 40);
  EXPECT_EQ(SchussListe.size(), marker);  // nothing was left for later ticks
}

// Only the MIDI input channel of the settings taps; 0 takes every channel.
TEST_F(LaufTest, OnlyTheChosenMidiInputChannelTaps) {
  MidiLoopback bus({"Pad"});
  MidiDriverGuard treiber(&bus);
  Setze("MIDI", "SignalIn", "1");
  Setze("MIDI", "MidiInDevice", "Pad");
  MidiClients pad;
  struct Fall {
    const char* kanal;
    std::vector<int> ticks;  // where taps land: channel 10 on beat 2, channel 1 on beat 3
  };
  for (const Fall& f : std::vector<Fall>{{"0", {24, 48}}, {"10", {24}}, {"1", {48}}, {"2", {}}}) {
    SCOPED_TRACE(f.kanal);
    Setze("MIDI", "MidiInKanal", f.kanal);
    LaufeTakt(takt1_);
    ASSERT_EQ(MidiEmpfang, 1);
    if (!pad.ausgang) {
      pad = bus.Erzeugen({{}, "Pad", "", 0});
      ASSERT_TRUE(pad.ausgang && pad.ausgang->Oeffnen(0, "Pad"));
    }
    const int64_t pass = StartZeit + 1920;  // the second pass
    TickeBis(pass + 480 - 20);
    ASSERT_EQ(MIDI::InPortName(), "Pad");
    clock_.ms = pass + 480;
    pad.ausgang->Senden({0x99, 0x40, 0x64});
    TickeBis(pass + 960 - 20);
    clock_.ms = pass + 960;
    pad.ausgang->Senden({0x90, 0x40, 0x64});
    TickeBis(pass + 960 + 40);
    std::vector<int> ticks;
    for (const SchussTyp& s : SchussListe)
      if (s.Typ != 1) ticks.push_back(s.Zeit);  // not a forgotten note
    EXPECT_EQ(ticks, f.ticks);
    Mdi::StartAls(4, 1);
  }
}

TEST_F(LaufTest, EndingTheRunGoesIdleAndNothingStartsAfterwards) {
  AktModus = 4;
  AktDatei = TaktePfad + takt1_;
  Mdi::StartAls(1, 0);    // its start is still pending...
  TempoReglerBewegt(10);  // ...and so is a tempo change
  Mdi::StartAls(4, 1);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(UebungLaeuft, 0);
  EXPECT_EQ(TaktAnzeigen, 0);
  EXPECT_EQ(Wiedergabe, 1);
  EXPECT_EQ(info_.Art, 2);
  for (int p : {Mdi::PAN_EDIT, Mdi::PAN_SPIEL, Mdi::PAN_DRUM, Mdi::PAN_PDF, Mdi::PAN_LESSON}) {
    EXPECT_FALSE(Mdi::Panel[p]->Visible()) << p;
  }
  for (int s : {Mdi::SLID_SUCH_QUELLE, Mdi::SLID_SUCH_ZIEL, Mdi::SLID_SUCH_PDF}) {
    EXPECT_FALSE(Mdi::Slider[s]->Visible()) << s;
  }
  TickeBis(clock_.ms + 1000);
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_TRUE(audio_.gespielt.empty());
  EXPECT_EQ(IniClass::Value("", "MIDI", "TempoFaktor"), 0);
}

TEST_F(LaufTest, TheOtherModesSwitchTheirFlagsAndPanels) {
  struct Fall {
    int modus, aktModus, panel, panelHoehe, wiedergabe;
  };
  int layouts = 0, hooks = 0;
  ModusHooks.LayoutAnpassen = [&] { ++layouts; };
  ModusHooks.EditorStart = [&] { ++hooks; };
  ModusHooks.DrumEditorStart = [&] { ++hooks; };
  ModusHooks.SucheStart = [&] { ++hooks; };
  for (const Fall& f : {Fall{3, 1, Mdi::PAN_EDIT, 170, 0}, Fall{10, 10, Mdi::PAN_DRUM, 100, 1},
                        Fall{11, 11, Mdi::PAN_LESSON, 140, 1}}) {
    Mdi::StartAls(4, 1);
    const int vorher = layouts;
    Mdi::StartAls(f.modus, 1);
    EXPECT_EQ(AktModus, f.aktModus) << f.modus;
    EXPECT_TRUE(Mdi::Panel[f.panel]->Visible()) << f.modus;
    EXPECT_EQ(PanelHoehe, f.panelHoehe) << f.modus;
    EXPECT_EQ(TaktAnzeigen, 1) << f.modus;
    EXPECT_EQ(Wiedergabe, f.wiedergabe) << f.modus;
    EXPECT_EQ(UebungLaeuft, 0) << f.modus;
    EXPECT_EQ(layouts, vorher + 1) << f.modus;
  }
  EXPECT_EQ(hooks, 3);
  EXPECT_TRUE(Mdi::Slider[Mdi::SLID_SUCH_QUELLE]->Visible());
  EXPECT_EQ(DrumsAn, 1);  // the drum editor switched the drums on

  // The score view asks for a lesson; cancelled, it stays without one.
  std::string geladen = "-";
  ModusHooks.PartiturLaden = [&](const std::string& l) { geladen = l; };
  Mdi::StartAls(7, 1);
  EXPECT_EQ(AktModus, 7);
  EXPECT_TRUE(Mdi::Panel[Mdi::PAN_PDF]->Visible());
  EXPECT_EQ(geladen, "-");
  const std::string lektion = SchreibeLektion("Eine.LSN", {takt1_});
  dialog_.antworten = {lektion};
  Mdi::StartAls(7, 1);
  EXPECT_EQ(geladen, lektion);

  // Leaving any of these shows no report.
  Mdi::StartAls(4, 1);
  EXPECT_EQ(info_.Anzahl, 0);
}

}  // namespace
