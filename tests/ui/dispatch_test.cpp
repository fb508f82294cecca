// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the offscreen platform as a user meets it: started, idle with only the
// commands that work, the window's minimum size and canvas placement, File > Open of a bar
// with key taps drawn under it and the rating page at the end, keys on their systems, a menu
// command silencing a run, the cancelled load dialog, the Qt file dialog and the microphone
// entry's check mark.

// clang-format off
// Before Qt, whose "slots" keyword would otherwise rewrite the fake's member of that name.
#include "support/idle_commands.h"
#include "support/fake_audio_out.h"
// clang-format on

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bars/modus_flags.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "notation/farb_tabelle.h"
#include "notation/geometrie.h"
#include "platform/files.h"
#include "practice/lauf_flags.h"
#include "practice/schuss_typ.h"
#include "qt_test_helfer.h"
#include "shell/info_fenster_form.h"
#include "shell/lektionen_browser.h"
#include "shell/mdi.h"
#include "shell/startup.h"
#include "shell/tmy_app.h"
#include "sound/audio_input.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"
#include "support/fake_audio_capture.h"
#include "support/fake_clock.h"
#include "support/fake_file_dialog.h"
#include "support/temp_home.h"
#include "ui/haupt_fenster.h"
#include "ui/leinwand_widget.h"
#include "ui/main_window.h"
#include "ui/qt_fabrik.h"
#include "ui/qt_file_dialog.h"
#include "ui/qt_gadget.h"

namespace {

using M = Mdi;

QAction* A(Gadget* gadget) { return static_cast<QtAktionGadget*>(gadget)->Aktion(); }

// Triggers a menu entry as the user would: only an enabled one can be chosen.
void Waehle(int id) {
  ASSERT_TRUE(A(M::Menu[id])->isEnabled()) << id;
  A(M::Menu[id])->trigger();
  QApplication::processEvents();
}

class DispatchWindowTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    EnsureApp();
    LocalizationResetForTest();
    SetzeUhr(&uhr_);
    SetzeZufall(&zufall_);
    StartResetForTest();
    AktModus = UebungLaeuft = Justiermodus = 0;
    PanelHoehe = 0;  // as in a program just started
    LektionenBrowser::Stufe = 0;
    const int start = StarteProgramm();
    ASSERT_NE(start, 0);
    if (start < 0) ADD_FAILURE() << StartFehler();
    IniClass::Schreiben("", "MIDI", "msec", "0");             // taps count where they fall
    IniClass::Schreiben("", "Allgemein", "Einzaehlen", "0");  // the first pass from the start
    AktSprache = 0;                                           // the texts below are the English ones
    AktDatei.clear();
    fenster_ = std::make_unique<MainWindow>();
    fenster_->Verbinde();
    fenster_->Zeige();
    dialog_ = std::make_unique<FakeFileDialog>();
    haupt_ = fenster_->Fenster();
    ASSERT_TRUE(Warte([&] { return haupt_->Innen()->width() == 1020; }));
  }

  void TearDown() override {
    dialog_.reset();
    fenster_.reset();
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

  // The program's clock moves on in ticks of 4 ms; the window's events are handled on
  // the way, as the real timer would interleave them.
  void Ticke(int ms) {
    for (int t = 0; t < ms; t += 4) {
      uhr_.ms += 4;
      RufeTaktHook();
      if (t % 16 == 0) QApplication::processEvents();
    }
  }

  void Taste(Qt::Key key, bool ab, bool wiederholt = false) {
    QKeyEvent e(ab ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, QString(), wiederholt);
    QApplication::sendEvent(haupt_, &e);
  }

  // File > Open answered with a bar file; on until its first pass begins.
  void OeffneTakt(const std::string& name, const std::string& text) {
    WriteText(TaktePfad + name, text);
    dialog_->antworten.push_back(TaktePfad + name);
    Waehle(M::MENU_OPEN);
    ASSERT_EQ(AktModus, 4);
    Ticke(304);
    ASSERT_EQ(AutoStartZeit, 0);
  }

  static std::string Takt(int zwei, const std::vector<std::string>& noten) {
    std::string text = "Format=vx-tw-v01\r\nMetrum=4|0|4\r\nRaster=24|125|" + std::to_string(zwei) +
                       "\r\nGewicht=0|0|0|0\r\n";
    for (const std::string& n : noten) text += "Note=" + n + "\r\n";
    return text;
  }

  std::vector<int> Eingeschaltet() const {
    std::vector<int> an;
    const QList<QAction*> items = haupt_->findChildren<QToolBar*>()[0]->actions();
    for (int i = 0; i <= M::TOOL_SAVE; ++i) {
      if (items[i]->isEnabled()) an.push_back(i);
    }
    return an;
  }

  QImage Leinwand() const {
    fenster_->Leinwand()->JetztZeichnen();
    QApplication::processEvents();
    return fenster_->Leinwand()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  static int Zaehle(const QImage& bild, int farbCode) {
    int r, g, b;
    if (!FarbeVonCode(farbCode, &r, &g, &b)) return -1;
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
      for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == QColor(r, g, b);
    }
    return n;
  }

  FakeClock uhr_;
  FakeRandom zufall_;
  FakeAudioOut audio_;
  std::unique_ptr<MainWindow> fenster_;
  std::unique_ptr<FakeFileDialog> dialog_;
  HauptFenster* haupt_ = nullptr;
};

TEST_F(DispatchWindowTest, StartsIdleWithTheWorkingCommandsAndThePanelsInPlace) {
  // Made 990 x 440; the window as a whole is kept at least 1020 wide, which its bars make
  // high enough already.
  EXPECT_EQ(haupt_->Innen()->size(), QSize(1020, 440));
  EXPECT_GE(haupt_->height(), 500);
  EXPECT_EQ(AktModus, 0);
  // Idle switches on 1, 2, 3, 4 and 13.
  EXPECT_EQ(Eingeschaltet(), kIdleTools);
  for (int id : kIdleMenusOn) EXPECT_TRUE(A(M::Menu[id])->isEnabled()) << id;
  for (int id : kIdleMenusOff) EXPECT_FALSE(A(M::Menu[id])->isEnabled()) << id;

  struct Ort {
    int panel, y, h;
  };
  for (const Ort& o : std::vector<Ort>{{M::PAN_EDIT, 270, 170},
                                       {M::PAN_DRUM, 340, 100},
                                       {M::PAN_SPIEL, 380, 60},
                                       {M::PAN_LESSON, 300, 140},
                                       {M::PAN_PDF, 321, 118}}) {
    EXPECT_EQ(W(M::Panel[o.panel])->geometry().y(), o.y) << o.panel;
    EXPECT_EQ(W(M::Panel[o.panel])->geometry().height(), o.h) << o.panel;
    EXPECT_TRUE(W(M::Panel[o.panel])->isHidden()) << o.panel;
  }
  EXPECT_EQ(W(M::Leinwand)->geometry(), QRect(20, 0, 980, 440));
  const QImage bild = Leinwand();
  EXPECT_EQ(bild.pixelColor(400, 200), QColor(232, 232, 232));
  haupt_->grab().save(QString::fromStdString(root_ + "/dispatch_idle.png"));
}

TEST_F(DispatchWindowTest, ShrinkingBelowTheMinimumSnapsBack) {
  haupt_->resize(800, 400);
  // The canvas follows once the client area has its final size.
  auto gelegt = [&](int breite) {
    return Warte([&] {
      return haupt_->Innen()->width() == breite &&
             W(M::Leinwand)->geometry() == QRect(20, 0, breite - 40, haupt_->Innen()->height());
    });
  };
  EXPECT_TRUE(gelegt(1020));
  EXPECT_EQ(haupt_->size(), QSize(1020, 500));
  EXPECT_LT(haupt_->Innen()->height(), 500);
  // Larger is fine; the canvas grows with the window.
  haupt_->resize(1200, 700);
  EXPECT_TRUE(gelegt(1200));
  EXPECT_EQ(haupt_->size(), QSize(1200, 700));
}

TEST_F(DispatchWindowTest, ABarFromFileOpenIsPractisedWithKeyTapsAndEndsWithTheRatingPage) {
  OeffneTakt("Takt7351001.tkt", Takt(0, {"0|1|24|2|0|1", "24|1|24|2|0|1", "48|1|24|2|0|1", "72|1|24|2|0|1"}));
  EXPECT_FALSE(W(M::Panel[M::PAN_SPIEL])->isHidden());
  EXPECT_EQ(W(M::Leinwand)->geometry(), QRect(20, 0, 980, 440 - 60));
  EXPECT_FALSE(W(InfoFenster::Fenster)->isVisible());
  // A run offers no themes and options, also after its window was disabled for a while
  // (as under the lesson information).
  M::Fenster->SetEnabled(false);
  M::Fenster->SetEnabled(true);
  EXPECT_FALSE(A(M::Menu[M::MENU_START])->isEnabled());
  EXPECT_FALSE(A(M::Menu[M::MENU_OPTI])->isEnabled());
  EXPECT_TRUE(A(M::Menu[M::MENU_FILE])->isEnabled());
  const int64_t start = StartZeit;
  ASSERT_EQ(start, uhr_.ms);
  EXPECT_EQ(Zaehle(Leinwand(), 0), 0);

  // Four quarters at tempo 125 are 480 ms apart. A held key repeats: that is no tap.
  for (int beat = 0; beat < 4; ++beat) {
    Ticke(static_cast<int>(start + 480 * beat - uhr_.ms));
    Taste(Qt::Key_5, true);
    Ticke(40);
    Taste(Qt::Key_5, true, true);
    Ticke(40);
    Taste(Qt::Key_5, false);
  }
  EXPECT_FALSE(audio_.gespielt.empty());  // the clicks
  ASSERT_EQ(SchussListe.size(), 4u);
  for (const SchussTyp& s : SchussListe) EXPECT_EQ(s.Farbe, 0);
  // The exact taps appear under the bar in their colour.
  EXPECT_GT(Zaehle(Leinwand(), 0), 40);
  haupt_->grab().save(QString::fromStdString(root_ + "/dispatch_run.png"));

  Waehle(M::MENU_CLOSE);
  EXPECT_EQ(AktModus, 0);
  ASSERT_TRUE(W(InfoFenster::Fenster)->isVisible());
  EXPECT_EQ(AlsHtml(InfoFenster::Html)->Seite(), ApiClass::AppPfad() + "Bewertung.html");
  EXPECT_FALSE(haupt_->isEnabled());
  W(InfoFenster::Fenster)->grab().save(QString::fromStdString(root_ + "/dispatch_rating.png"));
  static_cast<QAbstractButton*>(W(InfoFenster::Button[InfoFenster::BUT_OK]))->click();
  QApplication::processEvents();
  EXPECT_FALSE(W(InfoFenster::Fenster)->isVisible());
  EXPECT_TRUE(haupt_->isEnabled());
  EXPECT_EQ(AutoStartZeit, 0);
  EXPECT_TRUE(A(M::Menu[M::MENU_START])->isEnabled());  // idle again
}

TEST_F(DispatchWindowTest, KeySevenTapsTheUpperSystemTwoTheLowerAndATheFirst) {
  OeffneTakt("Takt7351002.tkt", Takt(1, {"0|1|48|2|0|1", "48|1|48|2|0|1", "0|1|48|2|0|2", "48|1|48|2|0|2"}));
  ASSERT_EQ(ZweiSysteme, 1);
  struct Fall {
    Qt::Key key;
    int argument, system;
  };
  for (const Fall& f : std::vector<Fall>{{Qt::Key_7, 1, 0}, {Qt::Key_2, 2, 1}, {Qt::Key_A, 0, 0}}) {
    SCOPED_TRACE(f.key);
    Ticke(100);
    const size_t vorher = SchussListe.size();
    Taste(f.key, true);
    EXPECT_EQ(GehalteneTaste[f.argument], 1);
    ASSERT_GT(SchussListe.size(), vorher);
    EXPECT_EQ(std::next(SchussListe.begin(), static_cast<long>(vorher))->System, f.system);
    Taste(f.key, false);
    EXPECT_EQ(GehalteneTaste[f.argument], 0);
  }
}

TEST_F(DispatchWindowTest, AMenuCommandDuringARunSilencesTheBarFirst) {
  OeffneTakt("Takt7351001.tkt", Takt(0, {"0|1|96|2|0|1"}));
  Taste(Qt::Key_5, true);
  Taste(Qt::Key_5, false);
  ASSERT_FALSE(SoundListe.empty());
  ASSERT_FALSE(SchussListe.empty());
  Waehle(M::MENU_BROWS);
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_EQ(UebungLaeuft, 0);
  EXPECT_TRUE(SchussListe.empty());
  EXPECT_TRUE(W(LektionenBrowser::Fenster)->isVisible());
}

TEST_F(DispatchWindowTest, TheLoadDialogCancelledInIdleReturnsToIdle) {
  Waehle(M::MENU_OPEN);
  ASSERT_EQ(dialog_->fragen.size(), 1u);
  EXPECT_EQ(dialog_->fragen[0].pfad, BenutzerPfad);
  EXPECT_EQ(AktModus, 0);
  EXPECT_TRUE(W(M::Panel[M::PAN_SPIEL])->isHidden());
  EXPECT_EQ(Eingeschaltet(), kIdleTools);
  EXPECT_TRUE(A(M::Menu[M::MENU_OPEN])->isEnabled());
  EXPECT_FALSE(A(M::Menu[M::MENU_CLOSE])->isEnabled());
  EXPECT_FALSE(W(InfoFenster::Fenster)->isVisible());
  EXPECT_TRUE(haupt_->isEnabled());
}

TEST_F(DispatchWindowTest, QtFileDialogOpensWhereTheProgramSaysWithNameFiltersOfAnyCase) {
  EXPECT_EQ(QtFileDialog::NameFilters("Exercise *.LSN:lsn;Bars *.TKT:tkt;"),
            (QStringList{"Exercise *.LSN (*.[lL][sS][nN])", "Bars *.TKT (*.[tT][kK][tT])"}));
  WriteText(TaktePfad + "Takt7351001.tkt", "x");
  WriteText(TaktePfad + "Takt7351002.TKT", "x");
  WriteText(TaktePfad + "notes.txt", "x");
  EXPECT_EQ(QDir(QString::fromStdString(TaktePfad)).entryList({"*.[tT][kK][tT]"}),
            (QStringList{"Takt7351001.tkt", "Takt7351002.TKT"}));

  QtFileDialog qt;
  SetzeFileDialog(&qt);
  // The dialog runs modally; a timer looks at it, then chooses a file or cancels.
  QString titel, ordner;
  QStringList filter;
  auto antworte = [&](const QString& datei) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [&, timer, datei] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      timer->stop();
      timer->deleteLater();
      titel = d->windowTitle();
      ordner = d->directory().absolutePath();
      filter = d->nameFilters();
      if (datei.isEmpty()) {
        d->reject();
      } else {
        d->selectFile(datei);
        static_cast<QDialog*>(d)->accept();
      }
    });
    timer->start(10);
  };
  antworte(QString::fromStdString(TaktePfad + "Takt7351002.TKT"));
  EXPECT_EQ(DateiAuswahl(BenutzerPfad + "Meine.LSN", 2, 0), TaktePfad + "Takt7351002.TKT");
  EXPECT_EQ(titel.toStdString(), "Load bar");
  EXPECT_EQ(ordner.toStdString() + "/", TaktePfad);
  EXPECT_EQ(filter, QStringList{"Bars *.TKT (*.[tT][kK][tT])"});
  antworte("");
  EXPECT_EQ(DateiAuswahl("", 1, 0), "");
  EXPECT_EQ(titel.toStdString(), "Load exercise");
  EXPECT_EQ(ordner.toStdString() + "/", BenutzerPfad);
  SetzeFileDialog(dialog_.get());
}

TEST_F(DispatchWindowTest, TheMicrophoneEntryCarriesACheckMarkWhileTheInputIsOn) {
  FakeAudioCapture mikro;
  SetzeAudioAufnahme(&mikro);
  Waehle(M::MENU_MIKRO);
  EXPECT_TRUE(A(M::Menu[M::MENU_MIKRO])->isChecked());
  EXPECT_TRUE(mikro.running);
  Waehle(M::MENU_MIKRO);
  EXPECT_FALSE(A(M::Menu[M::MENU_MIKRO])->isChecked());
  EXPECT_FALSE(mikro.open);
  // Without a capture device the entry stays unchecked and the status line says why.
  mikro.fehler = AufnahmeFehler::KeinAbspielGeraet;
  Waehle(M::MENU_MIKRO);
  EXPECT_FALSE(A(M::Menu[M::MENU_MIKRO])->isChecked());
  EXPECT_EQ(haupt_->StatusLabel()->text().toStdString(), "No access to the OpenAL device!");
  // ... and a dialog over the main window says it too; the program goes on.
  auto* box = haupt_->findChild<QMessageBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->text().toStdString(), "No access to the OpenAL device!");
  box->accept();
  QApplication::processEvents();
  EXPECT_TRUE(haupt_->isEnabled());
}

}  // namespace
