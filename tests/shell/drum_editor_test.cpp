// SPDX-License-Identifier: GPL-3.0-or-later
// The drum editor on the headless main window: entering it from the toolbar, clicks on the
// grid heard on the next pass, instruments, resolution, the metre shared with the bar
// editor, the delayed tempo slider, saving and loading, undo and redo, and the question
// about an unsaved pattern.
#include "shell/drum_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "practice/practice_fixture.h"
#include "shell/slider_helfer.h"
#include "shell/tmy_app.h"
#include "sound/lektions_drums.h"

namespace {

using M = Mdi;

constexpr int kTop = kDrumOben, kH = kDrumZeilenHoehe;
constexpr int kGridX = kDrumLinks + kDrumNamenBreite;

class DrumEditorTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    LadeDrumNamen();
    SetzeStandardInstrumente();
    M::FuelleInstrumente(DrumNamen);
    DrumEditor::ResetForTest();
    InstalliereTimerTakt();
    app_.Create("Tappwerk");
    MetrumZaehler = 4, MetrumNenner = 4;
    Werkzeug(M::TOOL_DRUMS);
    ASSERT_EQ(AktModus, 10);
  }

  void TearDown() override {
    SetzeEreignisHook(nullptr);
    SetzeZeichenHook(nullptr);
    ModusHooks = StartAlsHooks{};
    DrumEditor::ResetForTest();
    PracticeTest::TearDown();
  }

  static void Werkzeug(int item) { MeldeEreignis({EreignisArt::kGadgetAktion, M::ToolBar, item, 0, 0}); }
  static void Menue(int id) { MeldeEreignis({EreignisArt::kMenueAktion, M::Menu[id], id, 0, 0}); }
  static void Waehle(Gadget* combo, int item) {
    combo->SetSelection(item);
    MeldeEreignis({EreignisArt::kGadgetAktion, combo, item, 0, 0});
  }
  // A press on the middle of a cell, as the canvas reports it.
  static void Zelle(int spalte, int zeile, int knopf = 1) {
    const int w = DrumEditor::ZellBreite();
    MeldeEreignis({EreignisArt::kMausAb, M::Leinwand, knopf, kGridX + spalte * w + w / 2,
                   kTop + (zeile + 1) * kH + kH / 2});
  }
  static void Name(int zeile) {
    MeldeEreignis({EreignisArt::kMausAb, M::Leinwand, 1, kDrumLinks + 40, kTop + (zeile + 1) * kH + kH / 2});
  }
  // The samples of drum key `taste` played with due times at or after `ab`: (slot,
  // velocity, due).
  std::vector<std::vector<int64_t>> DrumsAb(int64_t ab, int taste) const {
    std::vector<std::vector<int64_t>> hits;
    for (const auto& g : audio_.gespielt) {
      if (g.slot != taste || g.dueMs < ab) continue;
      hits.push_back({g.slot, static_cast<int64_t>(g.volume * 127.0f + 0.5f), std::llround(g.dueMs)});
    }
    return hits;
  }

  TMyApp app_;
};

TEST_F(DrumEditorTest, EnteringSetsTheEditorsTempoVolumeGridAndStartsTheLoop) {
  EXPECT_EQ(DrumRaster, 2);
  EXPECT_EQ(AktTempo, 120.0f);
  EXPECT_EQ(DrumVolume, 90);
  EXPECT_EQ(MetronomVolume, 20);
  EXPECT_EQ(DrumsAn, 1);
  EXPECT_EQ(M::Slider[M::SLID_DRUM_TEMPO]->Value(), 120);
  EXPECT_EQ(M::Slider[M::SLID_DRUM_VOLUME]->Value(), 90);
  EXPECT_EQ(M::Slider[M::SLID_DRUM_ZAHL]->Value(), 4);
  EXPECT_EQ(M::Combo[M::COMBO_RASTER]->Selection(), 0);
  EXPECT_TRUE(M::Panel[M::PAN_DRUM]->Visible());
  EXPECT_EQ(DrumEditor::Spalten(), 8);
  EXPECT_FALSE(SoundListe.empty());  // the clicks of the first pass
  EXPECT_EQ(M::Combo[M::COMBO_INSTR]->Items().front(), "Bass Drum 2");
}

TEST_F(DrumEditorTest, ClicksCycleTheLevelsAndOtherButtonsToggle) {
  struct Fall {
    int knopf, stufe;
  };
  for (const Fall& f : {Fall{1, 7}, Fall{1, 8}, Fall{1, 1}, Fall{1, 2}, Fall{3, 0}, Fall{3, 4}, Fall{2, 0}}) {
    Zelle(3, 2, f.knopf);
    EXPECT_EQ(DrumGrid[3][2], f.stufe) << f.knopf;
  }
  // The list follows the grid: a level-4 hit on row C (closed hi-hat) at the fourth eighth.
  Zelle(3, 2, 3);
  ASSERT_EQ(DrumEvents.size(), 1u);
  EXPECT_EQ(DrumEvents[0].Note, 42);
  EXPECT_EQ(DrumEvents[0].Volume, 60);
  EXPECT_EQ(DrumEvents[0].Pos, 36);
}

TEST_F(DrumEditorTest, AClickRightOfTheLastColumnChangesNothing) {
  // 6/8 with eighths: six columns.
  M::Slider[M::SLID_DRUM_NENN]->SetValue(5);
  MeldeEreignis({EreignisArt::kGadgetAktion, M::Slider[M::SLID_DRUM_NENN], 5, 0, 0});
  M::Slider[M::SLID_DRUM_ZAHL]->SetValue(6);
  MeldeEreignis({EreignisArt::kGadgetAktion, M::Slider[M::SLID_DRUM_ZAHL], 6, 0, 0});
  ASSERT_EQ(MetrumNenner, 8);
  ASSERT_EQ(MetrumZaehler, 6);
  EXPECT_EQ(DrumEditor::Spalten(), 6);
  Zelle(6, 0);
  Zelle(5, 0);
  EXPECT_EQ(DrumGrid[6][0], 0);
  EXPECT_EQ(DrumGrid[5][0], 7);
}

// 12/4 in sixteenth triplets would need 72 columns; the grid holds 50, and no click or
// drawing reaches past them.
TEST_F(DrumEditorTest, ALongBarAtAFineResolutionShowsTheFiftyColumnsTheGridHolds) {
  M::Slider[M::SLID_DRUM_ZAHL]->SetValue(8);
  MeldeEreignis({EreignisArt::kGadgetAktion, M::Slider[M::SLID_DRUM_ZAHL], 8, 0, 0});
  MetrumZaehler = 12;  // as a loaded pattern may bring it
  Waehle(M::Combo[M::COMBO_RASTER], 3);
  MaleDrumGrid();
  EXPECT_EQ(DrumEditor::ZellBreite(), 15);
  EXPECT_EQ(DrumEditor::Spalten(), kDrumSpalten);
  Zelle(49, 0);
  Zelle(55, 0);
  EXPECT_EQ(DrumGrid[49][0], 7);
  ASSERT_EQ(DrumEvents.size(), 1u);
  EXPECT_EQ(DrumEvents[0].Pos, 49 * 96 / 6 / 4);
}

TEST_F(DrumEditorTest, AClickIsHeardOnTheNextPassAtItsTickWithItsVelocity) {
  DrumVolume = 127;  // the velocity as written, not scaled
  Zelle(2, 1);       // snare on beat 2
  Zelle(2, 1);       // level 8
  const int64_t passStart = StartZeit + TaktStart + TaktVersatz;
  TickeBis(passStart + TaktMs);
  const auto hits = DrumsAb(passStart, 38);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0][1], 8 * 15);
  EXPECT_EQ(hits[0][2], passStart + static_cast<int64_t>(24 * MsProTick));
}

TEST_F(DrumEditorTest, AResolutionChangeKeepsTheHitsThatStayOnTheGrid) {
  Zelle(1, 0);                           // an eighth after the start: tick 12
  Zelle(2, 0);                           // beat 2: tick 24
  Waehle(M::Combo[M::COMBO_RASTER], 2);  // sixteenths
  EXPECT_EQ(DrumRaster, 4);
  EXPECT_EQ(DrumGrid[2][0], 7);
  EXPECT_EQ(DrumGrid[4][0], 7);
  EXPECT_EQ(DrumGrid[1][0], 0);
  Waehle(M::Combo[M::COMBO_RASTER], 1);  // eighth triplets: tick 12 has no column
  EXPECT_EQ(DrumRaster, 3);
  EXPECT_EQ(DrumGrid[3][0], 7);
  ASSERT_EQ(DrumEvents.size(), 1u);
  EXPECT_EQ(DrumEvents[0].Pos, 24);
  // Sixteenths in 4/4 narrow the cells to 40; back to eighths they stay 40.
  Waehle(M::Combo[M::COMBO_RASTER], 2);
  MaleDrumGrid();
  EXPECT_EQ(DrumEditor::ZellBreite(), 40);
  Waehle(M::Combo[M::COMBO_RASTER], 0);
  MaleDrumGrid();
  EXPECT_EQ(DrumEditor::ZellBreite(), 40);
}

TEST_F(DrumEditorTest, ChoosingARowsInstrumentRewritesItsNote) {
  Zelle(0, 1);
  Name(1);
  Gadget* combo = M::Combo[M::COMBO_INSTR];
  ASSERT_TRUE(combo->Visible());
  EXPECT_EQ(combo->Selection(), 38 - 35);
  EXPECT_EQ(DrumEditor::AuswahlZeile(), 1);
  Waehle(combo, 40 - 35);  // Electric Snare
  EXPECT_FALSE(combo->Visible());
  EXPECT_EQ(DrumInstrumente[1], 40);
  ASSERT_EQ(DrumEvents.size(), 1u);
  EXPECT_EQ(DrumEvents[0].Note, 40);
}

TEST_F(DrumEditorTest, TheMetreIsSharedWithTheBarEditorAndTheLoopGoesOn) {
  Zelle(0, 0);
  M::Slider[M::SLID_DRUM_ZAHL]->SetValue(3);
  MeldeEreignis({EreignisArt::kGadgetAktion, M::Slider[M::SLID_DRUM_ZAHL], 3, 0, 0});
  EXPECT_EQ(MetrumZaehler, 3);
  EXPECT_EQ(M::Slider[M::SLID_ZAHL]->Value(), 3);
  EXPECT_EQ(DrumGrid[0][0], 0);  // a new metre starts an empty pattern
  EXPECT_EQ(DrumEditor::Spalten(), 6);
  EXPECT_EQ(AktTempo, 120.0f);
  EXPECT_EQ(TaktMs, 1500);
  EXPECT_FALSE(SoundListe.empty());
  // The emptied pattern comes back with its metre.
  Menue(M::MENU_UNDO);
  EXPECT_EQ(MetrumZaehler, 4);
  EXPECT_EQ(M::Slider[M::SLID_DRUM_ZAHL]->Value(), 4);
  EXPECT_EQ(DrumGrid[0][0], 7);
  EXPECT_EQ(TaktMs, 2000);
  EXPECT_FALSE(SoundListe.empty());
  // And the bar editor's stepper moves the drum editor's copy.
  SliderBewegt(M::SLID_ZAHL, 5);
  EXPECT_EQ(M::Slider[M::SLID_DRUM_ZAHL]->Value(), 5);
}

TEST_F(DrumEditorTest, TheTempoAndVolumeSlidersActAfterTheirDelay) {
  MeldeEreignis({EreignisArt::kGadgetAktion, M::Slider[M::SLID_DRUM_TEMPO], 60, 0, 0});
  EXPECT_EQ(AktTempo, 120.0f);
  TickeBis(clock_.ms + 220);
  EXPECT_EQ(AktTempo, 60.0f);
  EXPECT_EQ(TaktMs, 4000);
  EXPECT_GT(AutoStartZeit, 0);
  MeldeEreignis({EreignisArt::kGadgetAktion, M::Slider[M::SLID_DRUM_VOLUME], 50, 0, 0});
  TickeBis(clock_.ms + 220);
  EXPECT_EQ(DrumVolume, 50);
}

TEST_F(DrumEditorTest, SavedPatternLoadsBackEqualAndServesLessonsAndTheSearchPanel) {
  Zelle(0, 0);
  Zelle(2, 1);
  Zelle(2, 1);
  Name(2);
  Waehle(M::Combo[M::COMBO_INSTR], 44 - 35);  // pedal hi-hat in row C
  Zelle(1, 2, 3);
  const std::vector<DrumEventTyp> events = DrumEvents;
  const std::string pfad = BenutzerPfad + "Mein Groove.drm";
  dialog_.antworten.push_back(pfad);
  Werkzeug(M::TOOL_SAVE);
  ASSERT_TRUE(platform::FileExists(pfad));
  EXPECT_FALSE(DrumEditor::Ungespeichert());
  const auto drums = M::Combo[M::COMBO_SUCH_DRUM]->Items();
  EXPECT_NE(std::find(drums.begin(), drums.end(), "Mein Groove"), drums.end());

  // A lesson step that names the pattern finds it in the user's folder.
  EXPECT_EQ(DrumPatternPfad("Mein Groove"), pfad);

  // Changed, then loaded again: the unsaved change is asked about, then discarded.
  Zelle(5, 5);
  fabrik_.Antworten.push_back(1);
  dialog_.antworten.push_back(pfad);
  Werkzeug(M::TOOL_LOAD);
  ASSERT_EQ(fabrik_.Fragen.size(), 1u);
  EXPECT_EQ(fabrik_.Fragen[0].antworten, (std::vector<std::string>{"{{Save}}", "{{Discard}}", "{{Cancel}}"}));
  ASSERT_EQ(DrumEvents.size(), events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(DrumEvents[i].Note, events[i].Note) << i;
    EXPECT_EQ(DrumEvents[i].Volume, events[i].Volume) << i;
    EXPECT_EQ(DrumEvents[i].Pos, events[i].Pos) << i;
  }
  EXPECT_EQ(DrumGrid[5][5], 0);
  EXPECT_EQ(DrumGrid[2][1], 8);
  EXPECT_EQ(DrumGrid[1][2], 4);
  EXPECT_EQ(DrumInstrumente[2], 44);
  EXPECT_FALSE(DrumEditor::Ungespeichert());
}

TEST_F(DrumEditorTest, UndoAndRedoStepThroughGridEdits) {
  EXPECT_FALSE(M::Menu[M::MENU_UNDO]->Enabled());
  Zelle(0, 0);
  Zelle(0, 0);
  Waehle(M::Combo[M::COMBO_RASTER], 2);
  EXPECT_TRUE(M::Menu[M::MENU_UNDO]->Enabled());
  Menue(M::MENU_UNDO);
  EXPECT_EQ(DrumRaster, 2);
  EXPECT_EQ(M::Combo[M::COMBO_RASTER]->Selection(), 0);
  Menue(M::MENU_UNDO);
  EXPECT_EQ(DrumGrid[0][0], 7);
  EXPECT_TRUE(M::Menu[M::MENU_REDO]->Enabled());
  Menue(M::MENU_UNDO);
  EXPECT_EQ(DrumGrid[0][0], 0);
  EXPECT_TRUE(DrumEvents.empty());
  EXPECT_FALSE(M::Menu[M::MENU_UNDO]->Enabled());
  Menue(M::MENU_REDO);
  EXPECT_EQ(DrumGrid[0][0], 7);
  ASSERT_EQ(DrumEvents.size(), 1u);
  // A new edit forgets what could be redone.
  Zelle(1, 0);
  EXPECT_FALSE(M::Menu[M::MENU_REDO]->Enabled());
}

TEST_F(DrumEditorTest, LeavingWithUnsavedChangesAsksAndCancelStays) {
  Werkzeug(M::TOOL_EXIT);  // nothing edited: no question
  EXPECT_EQ(AktModus, 0);
  EXPECT_TRUE(fabrik_.Fragen.empty());
  Werkzeug(M::TOOL_DRUMS);
  Zelle(0, 0);
  fabrik_.Antworten.push_back(2);  // cancel
  Werkzeug(M::TOOL_EXIT);
  EXPECT_EQ(AktModus, 10);
  EXPECT_EQ(DrumGrid[0][0], 7);
  EXPECT_TRUE(M::Panel[M::PAN_DRUM]->Visible());
  // Save, with the dialog cancelled: the pattern stays too.
  fabrik_.Antworten.push_back(0);
  Werkzeug(M::TOOL_EXIT);
  EXPECT_EQ(AktModus, 10);
  fabrik_.Antworten.push_back(1);  // discard
  Werkzeug(M::TOOL_EXIT);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(fabrik_.Fragen.size(), 3u);
}

TEST_F(DrumEditorTest, SaveFromTheMenuWritesThePatternAndTheLoopGoesOn) {
  Zelle(0, 0);
  Zelle(2, 1);
  const std::vector<DrumEventTyp> events = DrumEvents;
  const std::string pfad = BenutzerPfad + "Menu.drm";
  dialog_.antworten.push_back(pfad);
  Menue(M::MENU_SAVE);
  EXPECT_EQ(DrumGrid[0][0], 7);
  ASSERT_EQ(DrumEvents.size(), events.size());
  // The file holds both hits.
  DrumEventsLoeschen();
  LadeDrumPattern(pfad, 0);
  ASSERT_EQ(DrumEvents.size(), 2u);
  EXPECT_EQ(DrumEvents[1].Note, 38);
  EXPECT_EQ(DrumEvents[1].Pos, 24);
}

TEST_F(DrumEditorTest, ALessonThatNamesASavedPatternPlaysItUnderPractice) {
  Zelle(2, 1);  // snare on beat 2
  Zelle(6, 1);  // and on beat 4
  dialog_.antworten.push_back(BenutzerPfad + "Zwei Vier.drm");
  Werkzeug(M::TOOL_SAVE);
  Werkzeug(M::TOOL_EXIT);
  ASSERT_EQ(AktModus, 0);
  ASSERT_TRUE(fabrik_.Fragen.empty());  // saved: nothing to ask

  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  std::string lektion = "[General]\r\nSteps=1\r\nAblauf=1\r\n[Step 1]\r\nTakt=" + takt +
                        "\r\nTempo=0-0\r\nDrum=Zwei Vier\r\nZaehl=0\r\n";
  WriteText(BenutzerPfad + "Groove.LSN", lektion);
  Setze("MIDI", "MitDrums", "1");  // the run begins with its drums
  dialog_.antworten.push_back(BenutzerPfad + "Groove.LSN");
  Menue(M::MENU_OPEN);
  ASSERT_EQ(AktModus, 4);
  info_.Schliessen();  // the lesson's page closed: the run starts 300 ms later
  TickeBis(clock_.ms + 304);
  ASSERT_EQ(AutoStartZeit, 0);
  const int64_t start = StartZeit;
  TickeBis(start + TaktMs);
  const auto hits = DrumsAb(start, 38);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0][2], start + static_cast<int64_t>(24 * MsProTick));
  EXPECT_EQ(hits[1][2], start + static_cast<int64_t>(72 * MsProTick));
}

}  // namespace
