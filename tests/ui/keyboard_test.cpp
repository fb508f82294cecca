// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard outside and inside a practice run: shortcuts and mnemonics work while no run
// goes, and not one of them fires during a run, where every key stays a tap but Escape, which
// stops it; after a stop the keys work as in idle; the lesson browser and the information
// window with Tab, Enter and Escape; a bar or lesson opened from the command line; and the end
// by a signal, which keeps the run in the practice history.

// clang-format off
// Before Qt, whose "slots" keyword would otherwise rewrite the fake's member of that name.
#include "qt_programm_test.h"
// clang-format on

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "notation/geometrie.h"
#include "practice/lauf_flags.h"
#include "practice/schuss_typ.h"
#include "practice/uebungs_chronik.h"
#include "qt_test_helfer.h"
#include "shell/datei_oeffnen.h"
#include "shell/info_fenster_form.h"
#include "shell/lektionen_browser.h"
#include "shell/mdi.h"
#include "shell/startup.h"
#include "shell/tmy_app.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"
#include "support/fake_clock.h"
#include "support/fake_file_dialog.h"
#include "support/temp_home.h"
#include "ui/haupt_fenster.h"
#include "ui/main_window.h"
#include "ui/qt_gadget.h"
#include "ui/signal_ende.h"

namespace {

using M = Mdi;

const char kTakt[] =
    "Format=vx-tw-v01\r\nMetrum=4|0|4\r\nRaster=24|125|0\r\nGewicht=0|0|0|0\r\n"
    "Note=0|1|24|2|0|1\r\nNote=24|1|24|2|0|1\r\nNote=48|1|24|2|0|1\r\nNote=72|1|24|2|0|1\r\n";

class KeyboardTest : public QtProgrammTest {
 protected:
  void SetUp() override {
    QtProgrammTest::SetUp();
    if (HasFatalFailure()) return;
    haupt_->activateWindow();
    ASSERT_TRUE(Warte([&] { return haupt_->isActiveWindow(); }));
    bar_ = TaktePfad + "Takt7351001.tkt";
    WriteText(bar_, kTakt);
  }

  // A key pressed and released as the user would, shortcuts included.
  static void Taste(QWidget* ziel, Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::keyClick(ziel, key, mod);
    QApplication::processEvents();
  }

  static bool Sichtbar(Gadget* fenster) { return W(fenster)->isVisible(); }

  // The taps among the markers (the crosses of forgotten notes are none).
  static long Taps() {
    return std::count_if(SchussListe.begin(), SchussListe.end(),
                         [](const SchussTyp& s) { return s.Typ != 1; });
  }

  std::string bar_;
};

TEST_F(KeyboardTest, MenusHaveMnemonicsAndTheCommonCommandsTheirKeysShownInMenusAndTips) {
  // Every menu opens with its own letter, and so does every entry among its neighbours.
  std::vector<QWidget*> leisten = {haupt_->menuBar()};
  for (QMenu* menue : haupt_->menuBar()->findChildren<QMenu*>()) leisten.push_back(menue);
  for (QWidget* leiste : leisten) {
    QSet<QChar> buchstaben;
    int eintraege = 0;
    for (QAction* a : leiste->actions()) {
      if (a->isSeparator() || a->text().trimmed().isEmpty()) continue;
      const int stelle = a->text().indexOf('&');
      ASSERT_GE(stelle, 0) << a->text().toStdString();
      buchstaben.insert(a->text()[stelle + 1].toUpper());
      ++eintraege;
    }
    EXPECT_EQ(buchstaben.size(), eintraege) << leiste->objectName().toStdString();
  }
  EXPECT_EQ(A(M::Menu[M::MENU_OPEN])->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(A(M::Menu[M::MENU_SAVE])->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_EQ(A(M::Menu[M::MENU_HELP])->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(A(M::Menu[M::MENU_EXIT])->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  struct Tipp {
    int item;
    const char* text;
  };
  for (const Tipp& t : {Tipp{M::TOOL_LOAD, "Open (Ctrl+O)"}, Tipp{M::TOOL_SAVE, "Save as... (Ctrl+S)"},
                        Tipp{M::TOOL_PLAY, "Start (Space)"}, Tipp{M::TOOL_STOP, "Stop (Space)"},
                        Tipp{M::TOOL_PARA, "Program settings"}}) {
    EXPECT_EQ(A(M::Werkzeug[t.item])->toolTip().toStdString(), t.text);
  }
}

TEST_F(KeyboardTest, OutsideARunTheKeysOpenHelpAndFilesAndSpacePlaysAndStops) {
  // F1 shows the help; Escape closes it as its close box would.
  Taste(haupt_, Qt::Key_F1);
  ASSERT_TRUE(Sichtbar(InfoFenster::Fenster));
  EXPECT_FALSE(haupt_->isEnabled());
  Taste(W(InfoFenster::Fenster), Qt::Key_Escape);
  EXPECT_FALSE(Sichtbar(InfoFenster::Fenster));
  EXPECT_TRUE(haupt_->isEnabled());
  ASSERT_TRUE(Warte([&] { return haupt_->isActiveWindow(); }));  // the keys work on at once

  // Space in the drum editor, which starts playing: stop, then play again.
  A(M::Werkzeug[M::TOOL_DRUMS])->trigger();
  QApplication::processEvents();
  ASSERT_EQ(AktModus, 10);
  ASSERT_TRUE(A(M::Werkzeug[M::TOOL_STOP])->isEnabled());
  Taste(haupt_, Qt::Key_Space);
  EXPECT_FALSE(A(M::Werkzeug[M::TOOL_STOP])->isEnabled());
  EXPECT_TRUE(A(M::Werkzeug[M::TOOL_PLAY])->isEnabled());
  Taste(haupt_, Qt::Key_Space);
  EXPECT_TRUE(A(M::Werkzeug[M::TOOL_STOP])->isEnabled());
  EXPECT_FALSE(A(M::Werkzeug[M::TOOL_PLAY])->isEnabled());
  A(M::Werkzeug[M::TOOL_EXIT])->trigger();
  QApplication::processEvents();
  ASSERT_EQ(AktModus, 0);

  // Ctrl+O is File > Open.
  dialog_->antworten.push_back(bar_);
  Taste(haupt_, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialog_->fragen.size(), 1u);
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(UebungLaeuft, 1);
}

TEST_F(KeyboardTest, DuringARunEveryKeyIsATapAndNoShortcutFires) {
  ASSERT_TRUE(OeffneDatei(bar_));
  Ticke(304);
  ASSERT_EQ(AutoStartZeit, 0);
  ASSERT_EQ(UebungLaeuft, 1);
  struct Fall {
    Qt::Key key;
    Qt::KeyboardModifiers mod;
  };
  const std::vector<Fall> faelle = {{Qt::Key_5, Qt::NoModifier},      {Qt::Key_O, Qt::ControlModifier},
                                    {Qt::Key_S, Qt::ControlModifier}, {Qt::Key_Space, Qt::NoModifier},
                                    {Qt::Key_F1, Qt::NoModifier},     {Qt::Key_Q, Qt::ControlModifier},
                                    {Qt::Key_F, Qt::AltModifier}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(QKeySequence(f.key | f.mod).toString().toStdString());
    Ticke(100);
    const long vorher = Taps();
    Taste(haupt_, f.key, f.mod);
    // The key is a tap, and so is the press of its modifier, as ever.
    EXPECT_EQ(Taps(), vorher + 1 + (f.mod == Qt::NoModifier ? 0 : 1));
    EXPECT_EQ(GehalteneTaste[0], 0);  // all released
  }
  // Nothing else happened: no dialog, no help, no end, no menu; the run goes on.
  EXPECT_TRUE(dialog_->fragen.empty());
  EXPECT_FALSE(Sichtbar(InfoFenster::Fenster));
  EXPECT_FALSE(ProgrammEndet());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(UebungLaeuft, 1);
}

TEST_F(KeyboardTest, EscapeStopsARunWithoutATapAndAfterwardsTheKeysWorkAsInIdle) {
  ASSERT_TRUE(OeffneDatei(bar_));
  Ticke(304);
  ASSERT_EQ(UebungLaeuft, 1);
  Ticke(100);
  Taste(haupt_, Qt::Key_5);
  const long taps = Taps();
  Taste(haupt_, Qt::Key_Escape);
  EXPECT_EQ(Taps(), taps);
  EXPECT_EQ(Wiedergabe, 0);
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_EQ(AktModus, 4);  // the lesson stays open
  EXPECT_TRUE(A(M::Werkzeug[M::TOOL_PLAY])->isEnabled());
  EXPECT_FALSE(A(M::Werkzeug[M::TOOL_STOP])->isEnabled());
  EXPECT_EQ(
      haupt_->StatusLabel()->text().toStdString(),
      "Stopped. Start (Space) plays on. The door icon (File > Close) ends the run and shows its rating.");
  Taste(haupt_, Qt::Key_Escape);  // stopped, Escape is no tap either
  EXPECT_EQ(Taps(), taps);

  // Space plays on, and Escape stops once more.
  Taste(haupt_, Qt::Key_Space);
  EXPECT_EQ(Wiedergabe, 1);
  EXPECT_EQ(Taps(), taps);
  Ticke(100);
  Taste(haupt_, Qt::Key_Escape);
  EXPECT_EQ(Wiedergabe, 0);

  // F1 is the help; closed again, it starts nothing.
  Taste(haupt_, Qt::Key_F1);
  ASSERT_TRUE(Sichtbar(InfoFenster::Fenster));
  Taste(W(InfoFenster::Fenster), Qt::Key_Escape);
  EXPECT_FALSE(Sichtbar(InfoFenster::Fenster));
  ASSERT_TRUE(Warte([&] { return haupt_->isActiveWindow(); }));
  Ticke(400);
  EXPECT_EQ(Wiedergabe, 0);
  EXPECT_EQ(AutoStartZeit, 0);

  // Ctrl+O opens another bar, which starts; the stopped run went into the history.
  dialog_->antworten.push_back(bar_);
  Taste(haupt_, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialog_->fragen.size(), 1u);
  EXPECT_EQ(LiesChronik().size(), 1u);
  Ticke(304);
  EXPECT_EQ(Wiedergabe, 1);
  EXPECT_EQ(UebungLaeuft, 1);

  // Stopped again, Ctrl+Q quits, and the run is kept too. (The window's end would leave Qt's
  // loop for good, and every later test's dialogs with it.)
  Taste(haupt_, Qt::Key_Escape);
  SetzeProgrammEndeHook([] {});
  Taste(haupt_, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(ProgrammEndet());
  EXPECT_EQ(LiesChronik().size(), 2u);
}

TEST_F(KeyboardTest, EscapeEndsTheAdjustmentRunWhichHasNoStopAndKeepsItsCorrection) {
  A(M::Menu[M::MENU_JUST])->trigger();
  QApplication::processEvents();
  Ticke(304);
  ASSERT_EQ(Justiermodus, 1);
  ASSERT_EQ(UebungLaeuft, 1);
  ASSERT_FALSE(A(M::Werkzeug[M::TOOL_STOP])->isEnabled());
  M::Slider[M::SLID_TEMPO]->SetValue(250 - 42);  // a correction of 42 ms
  const long taps = Taps();
  Taste(haupt_, Qt::Key_Escape);
  EXPECT_EQ(Taps(), taps);
  EXPECT_EQ(AktModus, 0);
  EXPECT_EQ(Justiermodus, 0);
  EXPECT_EQ(IniClass::Value("", "MIDI", "msec"), 42);
  EXPECT_FALSE(Sichtbar(InfoFenster::Fenster));  // no rating for the adjustment
}

TEST_F(KeyboardTest, ASignalEndsTheProgramAndKeepsTheRunWithItsTaps) {
  InstalliereSignalEnde();
  ASSERT_TRUE(OeffneDatei(bar_));
  Ticke(304);
  const int64_t start = StartZeit;
  for (int beat = 0; beat < 3; ++beat) {  // 480 ms a beat
    Ticke(static_cast<int>(start + beat * 480 - uhr_.ms));
    Taste(haupt_, Qt::Key_5);
  }
  ASSERT_EQ(Taps(), 3);
  // The window's end would leave Qt's loop for good, and every later test's dialogs with it.
  SetzeProgrammEndeHook([] {});
  std::raise(SIGTERM);
  ASSERT_TRUE(Warte([] { return ProgrammEndet(); }));
  const std::vector<ChronikEintrag> chronik = LiesChronik();
  ASSERT_EQ(chronik.size(), 1u);
  EXPECT_EQ(chronik[0].Tipps, 3);
  EXPECT_EQ(chronik[0].Datei, "Takt7351001.tkt");
}

TEST_F(KeyboardTest, TheLessonBrowserAndTheLessonInformationWorkWithTabEnterAndEscape) {
  A(M::Werkzeug[M::TOOL_NACH])->trigger();
  QApplication::processEvents();
  QWidget* browser = W(LektionenBrowser::Fenster);
  ASSERT_TRUE(browser->isVisible());
  auto* liste = qobject_cast<QListWidget*>(W(LektionenBrowser::Liste));
  ASSERT_NE(liste, nullptr);
  ASSERT_GT(liste->count(), 2);
  EXPECT_EQ(browser->focusWidget(), liste);  // the arrows choose a lesson straight away
  const std::string erste = AktDatei;
  Taste(liste, Qt::Key_Down);
  EXPECT_EQ(liste->currentRow(), 1);
  const std::string gewaehlt = AktDatei;
  EXPECT_NE(gewaehlt, erste);
  EXPECT_EQ(GrossEndung(gewaehlt), "LSN");

  // Tab walks on and comes back round to the list.
  bool zurueck = false;
  for (int i = 0; i < 12 && !zurueck; ++i) {
    Taste(browser->focusWidget(), Qt::Key_Tab);
    zurueck = browser->focusWidget() == liste;
  }
  EXPECT_TRUE(zurueck);

  // Enter is OK: the chosen lesson starts with its information, which Escape closes.
  Taste(liste, Qt::Key_Return);
  EXPECT_FALSE(browser->isVisible());
  EXPECT_EQ(AktModus, 4);
  EXPECT_EQ(AktDatei, gewaehlt);
  ASSERT_TRUE(Sichtbar(InfoFenster::Fenster));
  Taste(W(InfoFenster::Fenster), Qt::Key_Escape);
  EXPECT_FALSE(Sichtbar(InfoFenster::Fenster));
  EXPECT_GT(AutoStartZeit, 0);  // the run starts 300 ms later, as after the close box
}

TEST_F(KeyboardTest, AFileFromTheCommandLineIsPractisedAndABadOneIsReported) {
  // A lesson shows its information first.
  const std::string lektion = BenutzerPfad + "01 Viertel Halbe Ganze 4-4 .LSN";
  ASSERT_TRUE(ApiClass::FileExists(lektion));
  EXPECT_TRUE(OeffneDatei(lektion));
  EXPECT_EQ(AktModus, 4);
  EXPECT_TRUE(Sichtbar(InfoFenster::Fenster));
  InfoFenster::Geschlossen();
  A(M::Menu[M::MENU_CLOSE])->trigger();
  QApplication::processEvents();
  if (Sichtbar(InfoFenster::Fenster)) InfoFenster::Geschlossen();  // the rating page

  // A bad one says why in a message box that waits for OK, and in the status line.
  struct Fall {
    std::string pfad, meldung;
  };
  WriteText(BenutzerPfad + "notes.txt", "Format=vx-tw-v01\r\n");
  for (const Fall& f :
       {Fall{TaktePfad + "Takt7351999.tkt", "Could not load 'Takt7351999.tkt': the file was not found"},
        Fall{BenutzerPfad + "notes.txt",
             "Could not load 'notes.txt': it is neither a bar (.tkt) nor a lesson (.LSN)"}}) {
    SCOPED_TRACE(f.pfad);
    std::string gezeigt;
    QTimer::singleShot(50, [&gezeigt] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      gezeigt = box->text().toStdString();
      box->accept();
    });
    EXPECT_FALSE(OeffneDatei(f.pfad));
    EXPECT_EQ(gezeigt, f.meldung);
    EXPECT_EQ(AktModus, 0);
    EXPECT_EQ(haupt_->StatusLabel()->text().toStdString(), f.meldung);
  }
  // A bar starts at once.
  EXPECT_TRUE(OeffneDatei(bar_));
  Ticke(304);
  EXPECT_EQ(UebungLaeuft, 1);
  EXPECT_EQ(AktDatei, bar_);
}

}  // namespace
