// SPDX-License-Identifier: GPL-3.0-or-later
// The application object and the command dispatch on the headless main window: the idle
// window after start, menus and toolbar items by mode, File > Open with its dialog, key
// taps on their systems, routing by the active window, closing windows, the layout, the
// panel sliders, the microphone switch, MIDI taps and the end of the program.
#include <RtMidi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "dispatch_fixture.h"
#include "notation/farb_tabelle.h"
#include "practice/practice_fixture.h"
#include "shell/info_fenster_form.h"
#include "shell/layout_anpassen.h"
#include "shell/lektionen_browser.h"
#include "shell/slider_helfer.h"
#include "shell/tmy_app.h"
#include "sound/midi.h"
#include "support/fake_audio_capture.h"
#include "support/global_guards.h"
#include "support/idle_commands.h"

namespace {

using M = Mdi;

TEST_F(DispatchTest, IdleAfterStartOffersExactlyTheCommandsThatWork) {
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(Eingeschaltet(), kIdleTools);
  for (int id : kIdleMenusOn) EXPECT_TRUE(M::Menu[id]->Enabled()) << id;
  for (int id : kIdleMenusOff) EXPECT_FALSE(M::Menu[id]->Enabled()) << id;
  // Items that are off do nothing, even if they arrive.
  Werkzeug(5);
  EXPECT_EQ(AktModus, 0);
  EXPECT_FALSE(M::Panel[M::PAN_LESSON]->Visible());
  EXPECT_TRUE(dialog_.fragen.empty());
}

TEST_F(DispatchTest, TheLoadDialogCancelledInIdleReturnsToIdle) {
  Menue(M::MENU_OPEN);
  ASSERT_EQ(dialog_.fragen.size(), 1u);
  EXPECT_FALSE(dialog_.fragen[0].speichern);
  EXPECT_EQ(dialog_.fragen[0].titel, "Load exercise");
  EXPECT_EQ(dialog_.fragen[0].filter, "Exercise *.LSN:lsn;");
  EXPECT_EQ(dialog_.fragen[0].pfad, BenutzerPfad);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(UebungLaeuft, 0);
  EXPECT_FALSE(M::Panel[M::PAN_SPIEL]->Visible());
  EXPECT_EQ(Eingeschaltet(), kIdleTools);
  EXPECT_FALSE(M::Menu[M::MENU_CLOSE]->Enabled());
  EXPECT_FALSE(InfoFenster::Fenster->Visible());  // no report for a run that never began
  EXPECT_TRUE(M::Fenster->Enabled());
}

TEST_F(DispatchTest, FileDialogStartsWhereTheKindOfFileBelongs) {
  struct Fall {
    std::string pfad;
    int art, speichern;
    std::string ort, titel, filter;
  };
  const std::string lsn = BenutzerPfad + "Meine.LSN", tkt = TaktePfad + "Takt7351003.tkt";
  const std::vector<Fall> faelle = {
      {BenutzerPfad + "Meine.LSN", 2, 0, TaktePfad, "Load bar", "Bars *.TKT:tkt;"},
      {tkt, 2, 0, tkt, "Load bar", "Bars *.TKT:tkt;"},
      {tkt, 1, 0, BenutzerPfad, "Load exercise", "Exercise *.LSN:lsn;"},
      {lsn, 3, 0, lsn, "Load bar", "Exercise *.LSN:lsn;Bars *.TKT:tkt;"},
      {"x.pdf", 3, 0, BenutzerPfad, "Load bar", "Exercise *.LSN:lsn;Bars *.TKT:tkt;"},
      {lsn, 4, 1, BenutzerPfad, "Save beat as...", "beat *.DRM:drm;"},
      {lsn, 8, 1, BenutzerPfad, "Save exercise as PDF document", "PDF Document *.PDF:pdf;"},
      // A bar saved without a name is numbered automatically.
      {"", 2, 1, TaktePfad + "AUTO", "Save bar (AUTO=AutoNumber)", "Bars *.TKT:tkt;"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.pfad + " " + std::to_string(f.art));
    dialog_.fragen.clear();
    dialog_.antworten = {"/gewaehlt"};
    EXPECT_EQ(DateiAuswahl(f.pfad, f.art, f.speichern), "/gewaehlt");
    ASSERT_EQ(dialog_.fragen.size(), 1u);
    EXPECT_EQ(dialog_.fragen[0].speichern, f.speichern == 1);
    EXPECT_EQ(dialog_.fragen[0].pfad, f.ort);
    EXPECT_EQ(dialog_.fragen[0].titel, f.titel);
    EXPECT_EQ(dialog_.fragen[0].filter, f.filter);
  }
  dialog_.antworten.clear();
  EXPECT_EQ(DateiAuswahl(tkt, 2, 0), "");  // cancelled
}

// The road: File > Open a bar, the clicks start 300 ms later, key taps on the beat
// are rated exact, drawn under the bar, and closing the run shows the rating page.
TEST_F(DispatchTest, ABarOpenedFromTheFileMenuPlaysAndRatesKeyTaps) {
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  dialog_.antworten.push_back(TaktePfad + takt);
  Menue(M::MENU_OPEN);
  ASSERT_EQ(AktModus, 4);
  EXPECT_FALSE(InfoFenster::Fenster->Visible());  // a single bar has no information page
  EXPECT_TRUE(M::Panel[M::PAN_SPIEL]->Visible());
  EXPECT_TRUE(M::Menu[M::MENU_CLOSE]->Enabled());
  EXPECT_FALSE(M::Menu[M::MENU_OPEN]->Enabled());
  const int64_t geoeffnet = clock_.ms;
  TickeBis(geoeffnet + 300);
  EXPECT_TRUE(audio_.gespielt.empty());
  TickeBis(geoeffnet + 304);
  const int64_t start = StartZeit;
  ASSERT_EQ(start, geoeffnet + 304);

  // 480 ms a beat: taps on beats 1, 2 and 4, a stray one after beat 2, beat 3 left out.
  for (int ms : {0, 480, 700, 1440}) {
    TickeBis(start + ms);
    Melde(EreignisArt::kTasteAb, M::Fenster, '5');
    TickeBis(start + ms + 50);
    Melde(EreignisArt::kTasteAuf, M::Fenster, '5');
  }
  EXPECT_GE(audio_.gespielt.size(), 4u);  // the clicks
  std::vector<int> farben;
  for (const SchussTyp& s : SchussListe) farben.push_back(s.Typ == 1 ? -7 : s.Farbe);
  // Exact, exact, wrong, exact; the tap on beat 4 found beat 3 forgotten (a cross).
  EXPECT_EQ(farben, (std::vector<int>{0, 0, 6, 0, -7}));

  // Painting shows the bar, the exact taps in their colour, and keeps the keys on the canvas.
  app_.Draw();
  platform::Canvas* bild = M::LeinwandBild();
  int r, g, b;
  ASSERT_TRUE(FarbeVonCode(0, &r, &g, &b));
  int treffer = 0;
  for (int y = 0; y < 560; ++y) {
    for (int x = 0; x < 1200; ++x) {
      const auto p = bild->Pixel(x, y);
      if (p.r == r && p.g == g && p.b == b) ++treffer;
    }
  }
  EXPECT_GT(treffer, 20);
  EXPECT_EQ(fabrik_.MitFokus(), M::Leinwand);

  Menue(M::MENU_CLOSE);
  EXPECT_EQ(AktModus, 0);
  EXPECT_TRUE(InfoFenster::Fenster->Visible());
  EXPECT_EQ(Seite(InfoFenster::Html), ApiClass::AppPfad() + "Bewertung.html");
  EXPECT_FALSE(M::Fenster->Enabled());
  // Its OK (the information window is the active one) gives the main window back.
  Melde(EreignisArt::kGadgetAktion, InfoFenster::Button[InfoFenster::BUT_OK]);
  EXPECT_FALSE(InfoFenster::Fenster->Visible());
  EXPECT_TRUE(M::Fenster->Enabled());
  EXPECT_EQ(AutoStartZeit, 0);
}

TEST_F(DispatchTest, AMenuCommandDuringARunSilencesTheBarAndTheClosedBrowserGivesItBack) {
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  OeffneUndStarte(TaktePfad + takt);
  Taste('5');
  ASSERT_FALSE(SoundListe.empty());
  ASSERT_EQ(SchussListe.size(), 1u);
  Menue(M::MENU_BROWS);
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_EQ(UebungLaeuft, 0);
  EXPECT_TRUE(SchussListe.empty());
  EXPECT_TRUE(LektionenBrowser::Fenster->Visible());
  // Keys no longer count.
  Taste('5');
  EXPECT_TRUE(SchussListe.empty());

  // Closed with its close box, the browser gives the run back: the bar laid out with its
  // windows, started afresh 300 ms later, taps rated again.
  const float tempo = AktTempo = 100.0f;
  Melde(EreignisArt::kFensterZu, LektionenBrowser::Fenster);
  EXPECT_FALSE(LektionenBrowser::Fenster->Visible());
  EXPECT_TRUE(M::Fenster->Enabled());
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(UebungLaeuft, 1);
  EXPECT_EQ(ErwartungsListe.size(), 4u);
  EXPECT_EQ(AktTempo, tempo);
  TickeBis(clock_.ms + 304);
  ASSERT_EQ(AutoStartZeit, 0);
  EXPECT_FALSE(SoundListe.empty());
  TickeBis(StartZeit);
  Taste('5');
  ASSERT_EQ(SchussListe.size(), 1u);
  EXPECT_EQ(SchussListe.front().Farbe, 0);
}

// Ended from the toolbar or the menu, the rating page shows the overall figure the panel
// showed just before.
TEST_F(DispatchTest, ThePanelsOverallFigureIsTheOneThePageShows) {
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  for (bool menue : {false, true}) {
    SCOPED_TRACE(menue ? "menu" : "toolbar");
    OeffneUndStarte(TaktePfad + takt);
    const int64_t start = StartZeit;
    for (int pass = 0; pass < 4; ++pass) {
      for (int beat = 0; beat < 4; ++beat) {
        TickeBis(start + pass * 1920 + beat * 480 + (pass == 1 ? 120 : 0));
        Taste('5');
      }
    }
    const std::string panel = M::ProzentRechts->Text();
    if (menue) {
      Menue(M::MENU_CLOSE);
    } else {
      Werkzeug(M::TOOL_EXIT);
    }
    ASSERT_EQ(AktModus, 0);
    const std::string seite = ReadText(ApiClass::AppPfad() + "Bewertung.html");
    EXPECT_NE(seite.find("Overall result: " + panel + "<"), std::string::npos) << panel;
    InfoFenster::Geschlossen();
  }
}

// With two systems keys 1-5 play the lower one and 7-9 the upper one; other keys count as
// system argument 0.
TEST_F(DispatchTest, KeysTapOnTheSystemTheyBelongTo) {
  const std::string takt = SchreibeTakt(
      "Takt7351002.tkt", TaktText("4|0|4", 125, 1, {N(0, 48, 1), N(48, 48, 1), N(0, 48, 2), N(48, 48, 2)}));
  OeffneUndStarte(TaktePfad + takt);
  ASSERT_EQ(ZweiSysteme, 1);
  struct Fall {
    int key, argument, system;
  };
  int ms = 0;
  for (const Fall& f : std::vector<Fall>{{'7', 1, 0}, {'2', 2, 1}, {'A', 0, 0}, {'9', 1, 0}, {'1', 2, 1}}) {
    SCOPED_TRACE(f.key);
    TickeBis(StartZeit + (ms += 100));
    const size_t vorher = SchussListe.size();
    Melde(EreignisArt::kTasteAb, M::Fenster, f.key);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(GehalteneTaste[k], k == f.argument ? 1 : 0) << k;
    ASSERT_EQ(SchussListe.size(), vorher + 1);
    EXPECT_EQ(SchussListe.back().System, f.system);
    Melde(EreignisArt::kTasteAuf, M::Fenster, f.key);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(GehalteneTaste[k], 0);
  }
}

TEST_F(DispatchTest, GadgetActionsGoToTheActiveWindow) {
  M::ShowLektionenInfo("Erste.LSN");
  ASSERT_TRUE(InfoFenster::Fenster->Visible());
  // The main window is the active one (the toolkit says so): its toolbar handles the
  // event, and the information window's OK does nothing there.
  SetzeAktivesFensterHook([] { return M::Fenster; });
  Melde(EreignisArt::kGadgetAktion, InfoFenster::Button[InfoFenster::BUT_OK]);
  EXPECT_TRUE(InfoFenster::Fenster->Visible());
  // The information window is active: its OK closes it.
  SetzeAktivesFensterHook([] { return InfoFenster::Fenster; });
  Melde(EreignisArt::kGadgetAktion, InfoFenster::Button[InfoFenster::BUT_OK]);
  EXPECT_FALSE(InfoFenster::Fenster->Visible());
  EXPECT_TRUE(M::Fenster->Enabled());
  // The lesson browser: a level button is its own.
  SetzeAktivesFensterHook(nullptr);
  Werkzeug(M::TOOL_NACH);
  ASSERT_TRUE(LektionenBrowser::Fenster->Visible());
  EXPECT_EQ(AktivesFenster(), LektionenBrowser::Fenster);
  Melde(EreignisArt::kGadgetAktion, LektionenBrowser::Button[LektionenBrowser::BUT_EXP]);
  EXPECT_EQ(LektionenBrowser::Stufe, 6);
  EXPECT_EQ(LektionenBrowser::Modus, 4);
}

TEST_F(DispatchTest, ClosingTheLessonInformationStartsAWaitingRunOnlyInPractice) {
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  const std::string lektion = SchreibeLektion("Erste.LSN", {takt});
  dialog_.antworten.push_back(lektion);
  Menue(M::MENU_OPEN);
  ASSERT_TRUE(InfoFenster::Fenster->Visible());
  EXPECT_EQ(Seite(InfoFenster::Html), ApiClass::AppPfad() + "Lektion.html");
  TickeBis(clock_.ms + 2000);
  EXPECT_TRUE(SoundListe.empty());
  Melde(EreignisArt::kFensterZu, InfoFenster::Fenster);
  EXPECT_FALSE(InfoFenster::Fenster->Visible());
  EXPECT_TRUE(M::Fenster->Enabled());
  EXPECT_EQ(AutoStartZeit, clock_.ms + 300);
  TickeBis(clock_.ms + 304);
  EXPECT_FALSE(SoundListe.empty());

  // In idle, closing the help page starts nothing; closing the browser starts nothing.
  Werkzeug(M::TOOL_EXIT);  // the end of the run: the report
  Melde(EreignisArt::kFensterZu, InfoFenster::Fenster);
  Menue(M::MENU_HELP);
  ASSERT_TRUE(InfoFenster::Fenster->Visible());
  Melde(EreignisArt::kFensterZu, InfoFenster::Fenster);
  EXPECT_EQ(AutoStartZeit, 0);
  Menue(M::MENU_PLAY);
  ASSERT_TRUE(LektionenBrowser::Fenster->Visible());
  Melde(EreignisArt::kFensterZu, LektionenBrowser::Fenster);
  EXPECT_FALSE(LektionenBrowser::Fenster->Visible());
  EXPECT_TRUE(M::Fenster->Enabled());
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(enden_, 0);

  // The main window's close box ends the program.
  Melde(EreignisArt::kFensterZu, M::Fenster);
  EXPECT_EQ(enden_, 1);
  Melde(EreignisArt::kProgrammEnde, nullptr);
  EXPECT_EQ(enden_, 1);  // only once
}

TEST_F(DispatchTest, LayoutKeepsTheMinimumSizePlacesTheCanvasAndSilencesARun) {
  auto* fenster = HeadlessFabrik::Info(M::Fenster);
  auto* leinwand = HeadlessFabrik::Info(M::Leinwand);
  // The start's layout already made the headless window (it has no bars) 1020 x 500.
  EXPECT_EQ(fenster->Ort.w, 1020);
  EXPECT_EQ(fenster->Ort.h, 500);
  fabrik_.SetzeAussenGroesse(M::Fenster, 700, 300);
  Melde(EreignisArt::kFensterGroesse, M::Fenster);
  EXPECT_EQ(fenster->Ort.w, 1020);
  EXPECT_EQ(fenster->Ort.h, 500);
  EXPECT_EQ(leinwand->Ort.x, 20);
  EXPECT_EQ(leinwand->Ort.y, 0);
  EXPECT_EQ(leinwand->Ort.w, 980);
  EXPECT_EQ(leinwand->Ort.h, 500 - PanelHoehe);
  fabrik_.SetzeAussenGroesse(M::Fenster, 1300, 600);
  Melde(EreignisArt::kFensterGroesse, M::Fenster);
  EXPECT_EQ(fenster->Ort.w, 1300);
  EXPECT_EQ(leinwand->Ort.w, 1260);
  EXPECT_FALSE(M::Werkzeug[M::TOOL_PLAY]->Enabled());  // idle has nothing to play

  // A run: the canvas leaves the play panel free; a resize silences the bar until play.
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  OeffneUndStarte(TaktePfad + takt);
  EXPECT_EQ(leinwand->Ort.h, 600 - 60);
  ASSERT_FALSE(SoundListe.empty());
  Melde(EreignisArt::kFensterGroesse, M::Fenster);
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_EQ(Wiedergabe, 0);
  EXPECT_FALSE(M::Werkzeug[M::TOOL_STOP]->Enabled());
  EXPECT_TRUE(M::Werkzeug[M::TOOL_PLAY]->Enabled());
  const size_t gespielt = audio_.gespielt.size();
  TickeBis(clock_.ms + 3000);
  EXPECT_EQ(audio_.gespielt.size(), gespielt);
  Taste('5');  // taps still count
  EXPECT_EQ(
      std::count_if(SchussListe.begin(), SchussListe.end(), [](const SchussTyp& s) { return s.Typ != 1; }),
      1);
  Werkzeug(M::TOOL_PLAY);
  EXPECT_EQ(Wiedergabe, 1);
  EXPECT_FALSE(SoundListe.empty());
}

TEST_F(DispatchTest, MetreSteppersAllowOnlyFourAndEightAsBeatUnit) {
  auto schieb = [](int slider, int position) {
    Melde(EreignisArt::kGadgetAktion, M::Slider[slider], position);
  };
  struct Fall {
    int slider, position;
    int zaehler, nenner;  // the sliders afterwards
  };
  M::SetMySliderValue(M::SLID_NENN, 4, 0, "");
  M::SetMySliderValue(M::SLID_ZAHL, 4, 0, "");
  const std::vector<Fall> faelle = {
      {M::SLID_ZAHL, 5, 5, 4},      {M::SLID_ZAHL, 9, 8, 4},    // quarters: at most eight beats
      {M::SLID_NENN, 5, 8, 8},      {M::SLID_ZAHL, 12, 12, 8},  // one step up from 4 is 8
      {M::SLID_NENN, 7, 8, 4},                                  // one step down is 4, beats capped
      {M::SLID_DRUM_NENN, 5, 8, 8}, {M::SLID_DRUM_ZAHL, 11, 11, 8}, {M::SLID_DRUM_NENN, 7, 8, 4},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.slider) + " -> " + std::to_string(f.position));
    schieb(f.slider, f.position);
    EXPECT_EQ(M::Slider[M::SLID_ZAHL]->Value(), f.zaehler);
    EXPECT_EQ(M::Slider[M::SLID_NENN]->Value(), f.nenner);
    // The drum editor's steppers and the labels show the same metre.
    EXPECT_EQ(M::Slider[M::SLID_DRUM_ZAHL]->Value(), f.zaehler);
    EXPECT_EQ(M::Slider[M::SLID_DRUM_NENN]->Value(), f.nenner);
    EXPECT_EQ(M::SliderAnzeige[M::SLID_ZAHL]->Text(), std::to_string(f.zaehler));
    EXPECT_EQ(M::SliderAnzeige[M::SLID_NENN]->Text(), std::to_string(f.nenner));
    EXPECT_EQ(MetrumZaehler, f.zaehler);
    EXPECT_EQ(MetrumNenner, f.nenner);
  }
  // An odd count releases the double bar.
  M::Button[M::BUT_ZWEI]->SetPressed(true);
  Doppeltakt = 1;
  schieb(M::SLID_ZAHL, 6);
  EXPECT_TRUE(M::Button[M::BUT_ZWEI]->Pressed());
  schieb(M::SLID_ZAHL, 7);
  EXPECT_FALSE(M::Button[M::BUT_ZWEI]->Pressed());
  EXPECT_EQ(Doppeltakt, 0);
  // A new metre is a new, empty bar of that metre.
  EXPECT_EQ(TaktZeilen[1], "Metrum=4|0|7");
  EXPECT_EQ(TaktMs, static_cast<int>(7 * MsProSchlag));
}

TEST_F(DispatchTest, SliderValuesLabelsAndComboChoices) {
  // The correction slider runs opposite to the value it shows.
  M::SetMySliderValue(M::SLID_TEMPO, 60, 250, "");
  EXPECT_EQ(M::Slider[M::SLID_TEMPO]->Value(), 190);
  EXPECT_EQ(M::SliderAnzeige[M::SLID_TEMPO]->Text(), "60");
  // A lesson step's tempo range keeps its lower end at most its upper end.
  M::SetMySliderValue(M::SlID_TEMPO_SUCH_2, 80, 0, "");
  M::SetMySliderValue(M::SlID_TEMPO_SUCH_1, 100, 0, "");
  EXPECT_EQ(M::Slider[M::SlID_TEMPO_SUCH_2]->Value(), 100);
  M::SetMySliderValue(M::SlID_TEMPO_SUCH_2, 60, 0, "");
  EXPECT_EQ(M::Slider[M::SlID_TEMPO_SUCH_1]->Value(), 60);
  EXPECT_EQ(M::SliderAnzeige[M::SlID_TEMPO_SUCH_1]->Text(), "60");

  // The tempo slider of a run shows its value at once and acts 200 ms after the last move.
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  OeffneUndStarte(TaktePfad + takt);
  Melde(EreignisArt::kGadgetAktion, M::Slider[M::SLID_TEMPO], 10);
  Melde(EreignisArt::kGadgetAktion, M::Slider[M::SLID_TEMPO], 20);
  EXPECT_EQ(M::SliderAnzeige[M::SLID_TEMPO]->Text(), "20%");
  EXPECT_EQ(SliderNummer, M::SLID_TEMPO);
  const int64_t bewegt = clock_.ms;
  TickeBis(bewegt + 200);
  EXPECT_EQ(TaktMs, 1920);
  TickeBis(bewegt + 204);
  EXPECT_EQ(TaktMs, 1536);  // 20 % faster
  EXPECT_EQ(IniClass::Value("", "MIDI", "TempoFaktor"), 20);
  // A move of another slider replaces a pending change.
  Melde(EreignisArt::kGadgetAktion, M::Slider[M::SLID_TEMPO], 30);
  Melde(EreignisArt::kGadgetAktion, M::Slider[M::SLID_SUCH_QUELLE], 400);
  TickeBis(clock_.ms + 300);
  EXPECT_EQ(IniClass::Value("", "MIDI", "TempoFaktor"), 20);

  Gadget* combo = M::Combo[M::COMBO_SUCH_DRUM];
  combo->SetSelection(2);
  EXPECT_EQ(WaehleEintrag(combo, "Samba"), -1);
  EXPECT_EQ(combo->Selection(), 2);
  EXPECT_EQ(WaehleEintrag(combo, "Rock"), 3);
  EXPECT_EQ(combo->Selection(), 3);
  Gadget* leer = M::Combo[M::COMBO_INSTR];
  leer->SetItems({});
  EXPECT_EQ(WaehleEintrag(leer, "Bass Drum"), -1);
  EXPECT_FALSE(leer->Enabled());
}

TEST_F(DispatchTest, TheMicrophoneMenuSwitchesTheAudioInputWithItsCheckMark) {
  FakeAudioCapture mikro;
  AudioCaptureGuard aufnahme(&mikro);
  Menue(M::MENU_MIKRO);
  EXPECT_TRUE(M::Menu[M::MENU_MIKRO]->Pressed());
  EXPECT_EQ(MikrofonAn, 1);
  EXPECT_TRUE(mikro.open);
  EXPECT_TRUE(mikro.running);
  EXPECT_EQ(mikro.rate, 11025);

  // During a run a loud moment is a tap.
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  OeffneUndStarte(TaktePfad + takt);
  ASSERT_TRUE(SchussListe.empty());
  mikro.Capture(200, 128);
  mikro.Capture(300, 250);
  TickeBis(clock_.ms + 120);
  EXPECT_EQ(SchussListe.size(), 1u);
  Werkzeug(M::TOOL_EXIT);
  Melde(EreignisArt::kGadgetAktion, InfoFenster::Button[InfoFenster::BUT_OK]);

  Menue(M::MENU_MIKRO);
  EXPECT_FALSE(M::Menu[M::MENU_MIKRO]->Pressed());
  EXPECT_EQ(MikrofonAn, 0);
  EXPECT_FALSE(mikro.open);

  // A capture that cannot be opened leaves the input off and says why.
  mikro.fehler = AufnahmeFehler::KeinAufnahmeGeraet;
  Menue(M::MENU_MIKRO);
  EXPECT_FALSE(M::Menu[M::MENU_MIKRO]->Pressed());
  EXPECT_EQ(MikrofonAn, 0);
  EXPECT_EQ(StatusText(), "No access to the OpenAL capture device!");
  EXPECT_EQ(enden_, 0);

  // The end of the program stops and closes a microphone switched on from the menu.
  mikro.fehler = AufnahmeFehler::Keiner;
  Menue(M::MENU_MIKRO);
  ASSERT_TRUE(mikro.running);
  const int stopps = mikro.stops;
  ProgrammEnde();
  EXPECT_GT(mikro.stops, stopps);
  EXPECT_FALSE(mikro.open);
  EXPECT_EQ(MikrofonAn, 0);
  EXPECT_EQ(enden_, 1);
}

TEST_F(DispatchTest, DrawingFollowsTheMode) {
  platform::Canvas* bild = M::LeinwandBild();
  bild->Clear(10, 20, 30);
  app_.Draw();  // idle shows no bar, only the welcome on the grey ground
  EXPECT_EQ(bild->Pixel(5, 5).r, 232);
  EXPECT_EQ(bild->Pixel(5, 5).b, 232);
  EXPECT_EQ(fabrik_.MitFokus(), nullptr);

  // The quiz draws its four fields; a click on one is its answer.
  SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  SchreibeTakt("Takt7351002.tkt", TaktText("4|0|4", 125, 0, {N(0, 48), N(48, 48)}));
  SchreibeLektion("Quiz.LSN", {"Takt7351001.tkt", "Takt7351002.tkt", "Takt7351001.tkt", "Takt7351002.tkt"});
  Werkzeug(M::TOOL_VIER);
  ASSERT_TRUE(LektionenBrowser::Fenster->Visible());
  Melde(EreignisArt::kGadgetAktion, LektionenBrowser::Button[LektionenBrowser::BUT_OK]);
  ASSERT_EQ(AktModus, 5);
  InfoFenster::Geschlossen();  // the lesson information first; the round starts when it closes
  bild->Clear(10, 20, 30);
  app_.Draw();
  const QuizFeld feld = QuizFeldLage(RichtigesFeld);
  EXPECT_NE(bild->Pixel(feld.x + feld.w / 2, feld.y + feld.h / 2).r, 10);
  MeldeEreignis({EreignisArt::kMausBewegt, M::Leinwand, 0, feld.x + feld.w / 2, feld.y + feld.h / 2});
  EXPECT_EQ(MausX, feld.x + feld.w / 2);
  MeldeEreignis({EreignisArt::kMausAb, M::Leinwand, 1, feld.x + feld.w / 2, feld.y + feld.h / 2});
  EXPECT_EQ(QuizFarben[RichtigesFeld], 9);
}

// MIDI notes tap only while a run polls MIDI (setting SignalIn 1); notes below 58 go to the
// lower system. Needs a JACK server (scripts/test starts one with the dummy driver).
TEST_F(DispatchTest, MidiNotesTapDuringARunWithMidiInput) {
  MIDI::Close();
  MidiSystemsGuard systeme({MidiSystem::Jack});
  MIDI::StartUp();
  if (MIDI::InZustand() == 0) {
    GTEST_SKIP() << "no JACK server to play MIDI through (" << MIDI::LetzterFehler() << ")";
  }
  const std::string name = "tw-dispatch-" + std::to_string(::getpid());
  RtMidiOut instrument(RtMidi::UNIX_JACK, name);
  instrument.openVirtualPort("loop-out");
  // As in a program just started: no MIDI client yet, and the sound goes to the samples.
  MIDI::Close();
  Setze("MIDI", "SignalOut", "0");
  Setze("MIDI", "MidiInDevice", name + ":loop-out");
  Setze("MIDI", "SignalIn", "1");

  const std::string takt = SchreibeTakt(
      "Takt7351002.tkt", TaktText("4|0|4", 125, 1, {N(0, 48, 1), N(48, 48, 1), N(0, 48, 2), N(48, 48, 2)}));
  OeffneUndStarte(TaktePfad + takt);
  ASSERT_EQ(MidiEmpfang, 1);
  // JACK connects a new port a few cycles later; until then notes may be lost, so each is
  // sent until it arrives.
  // The tap's marker; the forgotten notes it finds are marked after it.
  auto taps = [] {
    return std::count_if(SchussListe.begin(), SchussListe.end(),
                         [](const SchussTyp& s) { return s.Typ != 1; });
  };
  auto spiele = [&](unsigned char note) {
    const auto vorher = taps();
    const size_t anfang = SchussListe.size();
    for (int versuch = 0; versuch < 200 && taps() == vorher; ++versuch) {
      std::vector<unsigned char> an = {0x90, note, 100}, aus = {0x80, note, 0};
      instrument.sendMessage(&an);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      TickeBis(clock_.ms + 12);
      instrument.sendMessage(&aus);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      TickeBis(clock_.ms + 12);
      TickeBis(clock_.ms + 12);
    }
    // Copies sent before the first one arrived, and the note-offs, may still be on the way.
    for (int i = 0; i < 60 || (i < 300 && GehalteneTaste[0] + GehalteneTaste[1] + GehalteneTaste[2] > 0);
         ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      TickeBis(clock_.ms + 12);
    }
    if (taps() == vorher) return -1;
    for (auto it = std::next(SchussListe.begin(), static_cast<long>(anfang)); it != SchussListe.end(); ++it) {
      if (it->Typ != 1) return it->System;
    }
    return -1;
  };
  EXPECT_EQ(spiele(64), 0);                                                 // upper system
  EXPECT_EQ(spiele(40), 1);                                                 // lower system
  EXPECT_EQ(GehalteneTaste[0] + GehalteneTaste[1] + GehalteneTaste[2], 0);  // the note-offs released them

  // After the run nothing is polled.
  Werkzeug(M::TOOL_EXIT);
  EXPECT_EQ(MidiEmpfang, 0);
}

}  // namespace
