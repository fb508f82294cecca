// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the offscreen platform as a user meets it: started, idle with only the
// commands that work, the window's minimum size and canvas placement, the Qt file dialog,
// and a table of Qt inputs (menu entries, keys, dialog buttons) with the effect each has.

// clang-format off
// Before Qt, whose "slots" keyword would otherwise rewrite the fake's member of that name.
#include "support/idle_commands.h"
#include "qt_programm_test.h"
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

// Triggers a menu entry as the user would: only an enabled one can be chosen.
void Waehle(int id) {
  ASSERT_TRUE(A(M::Menu[id])->isEnabled()) << id;
  A(M::Menu[id])->trigger();
  QApplication::processEvents();
}

class DispatchWindowTest : public QtProgrammTest {
 public:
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

  FakeAudioCapture mikro_;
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
  // "Create exercise" waits for the bar pictures, which the window's own loading may have
  // made by now; its grey state and tip are held by the search window's tests.
  for (int id : kIdleMenusOff) {
    if (id != M::MENU_LESSON) EXPECT_FALSE(A(M::Menu[id])->isEnabled()) << id;
  }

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
  EXPECT_EQ(bild.pixelColor(4, 4), QColor(232, 232, 232));  // the welcome's grey ground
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

// What a Qt input does to the program, one row each: the state before, the input as Qt
// delivers it, and the effect the window shows. How the program rates and records what
// arrives is the business of the headless dispatch tests; here it only has to arrive.
struct QtEingabe {
  const char* name;
  std::function<void(DispatchWindowTest&)> vorher, eingabe, wirkung;
};

void PrintTo(const QtEingabe& fall, std::ostream* os) { *os << fall.name; }

std::string VierViertel() {
  return DispatchWindowTest::Takt(0, {"0|1|24|2|0|1", "24|1|24|2|0|1", "48|1|24|2|0|1", "72|1|24|2|0|1"});
}

void Nichts(DispatchWindowTest&) {}

void OeffneVierViertel(DispatchWindowTest& t) { t.OeffneTakt("Takt7351001.tkt", VierViertel()); }

// Four quarters at tempo 125 are 480 ms apart; each key is held long enough to repeat.
void TippeVierViertel(DispatchWindowTest& t) {
  const int64_t start = StartZeit;
  for (int beat = 0; beat < 4; ++beat) {
    t.Ticke(static_cast<int>(start + 480 * beat - t.uhr_.ms));
    t.Taste(Qt::Key_5, true);
    t.Ticke(40);
    t.Taste(Qt::Key_5, true, true);
    t.Ticke(40);
    t.Taste(Qt::Key_5, false);
  }
}

// Key 7 taps the upper system, 2 the lower one, any other key counts as the first.
QtEingabe SystemTaste(const char* name, Qt::Key key, int argument, int system) {
  return {name,
          [](DispatchWindowTest& t) {
            t.OeffneTakt("Takt7351002.tkt", DispatchWindowTest::Takt(1, {"0|1|48|2|0|1", "48|1|48|2|0|1",
                                                                         "0|1|48|2|0|2", "48|1|48|2|0|2"}));
            ASSERT_EQ(ZweiSysteme, 1);
            t.Ticke(100);
          },
          [key](DispatchWindowTest& t) { t.Taste(key, true); },
          [key, argument, system](DispatchWindowTest& t) {
            for (int k = 0; k < 3; ++k) EXPECT_EQ(GehalteneTaste[k], k == argument ? 1 : 0) << k;
            ASSERT_EQ(SchussListe.size(), 1u);
            EXPECT_EQ(SchussListe.front().System, system);
            t.Taste(key, false);
            EXPECT_EQ(GehalteneTaste[argument], 0);
          }};
}

void MikrofonEin(DispatchWindowTest& t) {
  SetzeAudioAufnahme(&t.mikro_);
  Waehle(M::MENU_MIKRO);
}

const QtEingabe kQtEingaben[] = {
    {"FileOpenStartsThePractice", Nichts, OeffneVierViertel,
     [](DispatchWindowTest& t) {
       EXPECT_FALSE(W(M::Panel[M::PAN_SPIEL])->isHidden());
       EXPECT_EQ(W(M::Leinwand)->geometry(), QRect(20, 0, 980, 440 - 60));
       EXPECT_FALSE(W(InfoFenster::Fenster)->isVisible());
       EXPECT_EQ(StartZeit, t.uhr_.ms);
       EXPECT_EQ(DispatchWindowTest::Zaehle(t.Leinwand(), 0), 0);
       // A run offers no themes and options, also after its window was disabled for a
       // while (as under the lesson information).
       M::Fenster->SetEnabled(false);
       M::Fenster->SetEnabled(true);
       EXPECT_FALSE(A(M::Menu[M::MENU_START])->isEnabled());
       EXPECT_FALSE(A(M::Menu[M::MENU_OPTI])->isEnabled());
       EXPECT_TRUE(A(M::Menu[M::MENU_FILE])->isEnabled());
     }},
    {"KeyPressesTapAndARepeatDoesNot", OeffneVierViertel, TippeVierViertel,
     [](DispatchWindowTest& t) {
       EXPECT_FALSE(t.audio_.gespielt.empty());  // the clicks
       ASSERT_EQ(SchussListe.size(), 4u);
       for (const SchussTyp& s : SchussListe) EXPECT_EQ(s.Farbe, 0);
       // The exact taps appear under the bar in their colour.
       EXPECT_GT(DispatchWindowTest::Zaehle(t.Leinwand(), 0), 40);
     }},
    SystemTaste("KeySevenTapsTheUpperSystem", Qt::Key_7, 1, 0),
    SystemTaste("KeyTwoTapsTheLowerSystem", Qt::Key_2, 2, 1),
    SystemTaste("KeyATapsTheFirstArgument", Qt::Key_A, 0, 0),
    {"FileCloseShowsTheRatingPageOverTheDisabledWindow",
     [](DispatchWindowTest& t) {
       OeffneVierViertel(t);
       TippeVierViertel(t);
     },
     [](DispatchWindowTest&) { Waehle(M::MENU_CLOSE); },
     [](DispatchWindowTest& t) {
       EXPECT_EQ(AktModus, 0);
       ASSERT_TRUE(W(InfoFenster::Fenster)->isVisible());
       EXPECT_EQ(AlsHtml(InfoFenster::Html)->Seite(), ApiClass::AppPfad() + "Bewertung.html");
       EXPECT_FALSE(t.haupt_->isEnabled());
     }},
    {"OkOnTheRatingPageGivesTheWindowBack",
     [](DispatchWindowTest& t) {
       OeffneVierViertel(t);
       Waehle(M::MENU_CLOSE);
     },
     [](DispatchWindowTest&) {
       static_cast<QAbstractButton*>(W(InfoFenster::Button[InfoFenster::BUT_OK]))->click();
       QApplication::processEvents();
     },
     [](DispatchWindowTest& t) {
       EXPECT_FALSE(W(InfoFenster::Fenster)->isVisible());
       EXPECT_TRUE(t.haupt_->isEnabled());
       EXPECT_EQ(AutoStartZeit, 0);
       EXPECT_TRUE(A(M::Menu[M::MENU_START])->isEnabled());  // idle again
     }},
    {"AMenuCommandDuringARunSilencesTheBarFirst",
     [](DispatchWindowTest& t) {
       t.OeffneTakt("Takt7351001.tkt", DispatchWindowTest::Takt(0, {"0|1|96|2|0|1"}));
       t.Taste(Qt::Key_5, true);
       t.Taste(Qt::Key_5, false);
       ASSERT_FALSE(SoundListe.empty());
       ASSERT_FALSE(SchussListe.empty());
     },
     [](DispatchWindowTest&) { Waehle(M::MENU_BROWS); },
     [](DispatchWindowTest&) {
       EXPECT_TRUE(SoundListe.empty());
       EXPECT_EQ(UebungLaeuft, 0);
       EXPECT_TRUE(SchussListe.empty());
       EXPECT_TRUE(W(LektionenBrowser::Fenster)->isVisible());
     }},
    {"TheLoadDialogCancelledInIdleReturnsToIdle", Nichts, [](DispatchWindowTest&) { Waehle(M::MENU_OPEN); },
     [](DispatchWindowTest& t) {
       ASSERT_EQ(t.dialog_->fragen.size(), 1u);
       EXPECT_EQ(t.dialog_->fragen[0].pfad, BenutzerPfad);
       EXPECT_EQ(AktModus, 0);
       EXPECT_TRUE(W(M::Panel[M::PAN_SPIEL])->isHidden());
       EXPECT_EQ(t.Eingeschaltet(), kIdleTools);
       EXPECT_TRUE(A(M::Menu[M::MENU_OPEN])->isEnabled());
       EXPECT_FALSE(A(M::Menu[M::MENU_CLOSE])->isEnabled());
       EXPECT_FALSE(W(InfoFenster::Fenster)->isVisible());
       EXPECT_TRUE(t.haupt_->isEnabled());
     }},
    {"TheMicrophoneEntryIsCheckedWhileTheInputRuns",
     [](DispatchWindowTest& t) { SetzeAudioAufnahme(&t.mikro_); },
     [](DispatchWindowTest&) { Waehle(M::MENU_MIKRO); },
     [](DispatchWindowTest& t) {
       EXPECT_TRUE(A(M::Menu[M::MENU_MIKRO])->isChecked());
       EXPECT_TRUE(t.mikro_.running);
     }},
    {"TheMicrophoneEntryChosenAgainIsUnchecked", MikrofonEin,
     [](DispatchWindowTest&) { Waehle(M::MENU_MIKRO); },
     [](DispatchWindowTest& t) {
       EXPECT_FALSE(A(M::Menu[M::MENU_MIKRO])->isChecked());
       EXPECT_FALSE(t.mikro_.open);
     }},
    // Without a capture device the entry stays unchecked, and the status line and a dialog
    // over the main window say why; the program goes on.
    {"WithoutACaptureDeviceTheStatusLineAndADialogSayWhy",
     [](DispatchWindowTest& t) {
       SetzeAudioAufnahme(&t.mikro_);
       t.mikro_.fehler = AufnahmeFehler::KeinAbspielGeraet;
     },
     [](DispatchWindowTest&) { Waehle(M::MENU_MIKRO); },
     [](DispatchWindowTest& t) {
       EXPECT_FALSE(A(M::Menu[M::MENU_MIKRO])->isChecked());
       EXPECT_EQ(t.haupt_->StatusLabel()->text().toStdString(), "No access to the OpenAL device!");
       auto* box = t.haupt_->findChild<QMessageBox*>();
       ASSERT_NE(box, nullptr);
       EXPECT_TRUE(box->isVisible());
       EXPECT_EQ(box->text().toStdString(), "No access to the OpenAL device!");
       box->accept();
       QApplication::processEvents();
       EXPECT_TRUE(t.haupt_->isEnabled());
     }},
};

class QtEingabeTest : public DispatchWindowTest, public ::testing::WithParamInterface<QtEingabe> {};

TEST_P(QtEingabeTest, ReachesTheProgram) {
  const QtEingabe& fall = GetParam();
  fall.vorher(*this);
  if (HasFatalFailure()) return;
  fall.eingabe(*this);
  fall.wirkung(*this);
}

INSTANTIATE_TEST_SUITE_P(QtEingaben, QtEingabeTest, ::testing::ValuesIn(kQtEingaben),
                         [](const ::testing::TestParamInfo<QtEingabe>& info) {
                           return std::string(info.param.name);
                         });
}  // namespace
