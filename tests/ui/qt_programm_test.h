// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on the offscreen platform: started in a temporary home with a fake clock,
// random numbers and file dialog, its main window shown at its minimum size, and everything
// it set put back afterwards, whether the test passed or not. The window tests build on it.
#pragma once

// clang-format off
// Before Qt, whose "slots" keyword would otherwise rewrite the fake's member of that name.
#include "support/fake_audio_out.h"
// clang-format on

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "bars/modus_flags.h"
#include "base/datei_auswahl.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "notation/geometrie.h"
#include "platform/audio_capture.h"
#include "practice/lauf_bilanz.h"
#include "practice/lauf_flags.h"
#include "practice/schuss_typ.h"
#include "qt_test_helfer.h"
#include "shell/lektionen_browser.h"
#include "shell/mdi.h"
#include "shell/startup.h"
#include "sound/audio_input.h"
#include "sound/sound_typ.h"
#include "support/fake_clock.h"
#include "support/fake_file_dialog.h"
#include "support/temp_home.h"
#include "ui/haupt_fenster.h"
#include "ui/main_window.h"
#include "ui/qt_gadget.h"

// The Qt action behind a menu or toolbar gadget.
inline QAction* A(Gadget* gadget) { return static_cast<QtAktionGadget*>(gadget)->Aktion(); }

// A mouse button pressed and released at a point of the widget.
inline void Druecke(QWidget* widget, QPoint wo, Qt::MouseButton knopf = Qt::LeftButton) {
  QMouseEvent ab(QEvent::MouseButtonPress, QPointF(wo), QPointF(widget->mapToGlobal(wo)), knopf, knopf,
                 Qt::NoModifier);
  QApplication::sendEvent(widget, &ab);
  QMouseEvent auf(QEvent::MouseButtonRelease, QPointF(wo), QPointF(widget->mapToGlobal(wo)), knopf,
                  Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &auf);
  QApplication::processEvents();
}

class QtProgrammTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    EnsureApp();
    LocalizationResetForTest();
    SetzeUhr(&uhr_);
    SetzeZufall(&zufall_);
    StartResetForTest();
    AktModus = UebungLaeuft = Justiermodus = 0;
    LaufVorbei();    // no run of an earlier test is left to book
    PanelHoehe = 0;  // as in a program just started
    LektionenBrowser::Stufe = 0;
    VorDemStart();
    ASSERT_GT(StarteProgramm(), 0) << StartFehler();
    IniClass::Schreiben("", "MIDI", "msec", "0");             // taps count where they fall
    IniClass::Schreiben("", "Allgemein", "Einzaehlen", "0");  // the first pass from the start
    AktSprache = 0;                                           // the English texts
    AktDatei.clear();
    VorDemFenster();
    fenster_ = std::make_unique<MainWindow>();
    fenster_->Verbinde();
    fenster_->Zeige();
    dialog_ = std::make_unique<FakeFileDialog>();  // after the window put in the Qt one
    haupt_ = fenster_->Fenster();
    ASSERT_TRUE(Warte([&] { return haupt_->Innen()->width() == 1020; }));
  }

  void TearDown() override {
    dialog_.reset();
    fenster_.reset();
    NachDemFenster();
    SetzeAudioAufnahme(nullptr);
    AudioEingangResetForTest();
    SoundListe.clear();
    AktModus = UebungLaeuft = Justiermodus = TaktAnzeigen = MidiEmpfang = 0;
    AutoStartZeit = 0;
    SchussResetForTest();
    SetzeZufall(nullptr);
    SetzeUhr(nullptr);
    StartResetForTest();
    LocalizationResetForTest();
    TempHome::TearDown();
  }

  // What a window test resets of its own modules: before the program starts, before the
  // window is made, and after it is gone.
  virtual void VorDemStart() {}
  virtual void VorDemFenster() {}
  virtual void NachDemFenster() {}

 public:
  // The program's clock moves on in ticks of 4 ms; the window's events are handled on the
  // way, as the real timer would interleave them.
  void Ticke(int ms) {
    for (int t = 0; t < ms; t += 4) {
      uhr_.ms += 4;
      RufeTaktHook();
      if (t % 16 == 0) QApplication::processEvents();
    }
  }

  FakeClock uhr_;
  FakeRandom zufall_;
  FakeAudioOut audio_;
  std::unique_ptr<MainWindow> fenster_;
  std::unique_ptr<FakeFileDialog> dialog_;
  HauptFenster* haupt_ = nullptr;
};
