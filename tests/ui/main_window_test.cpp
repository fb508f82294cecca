// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt main window on the offscreen platform: title, menus and toolbar (in German too,
// and after a change of language), the panels where the window size puts them and where
// anchoring keeps them, a screenshot with canvas and panels, the events its widgets
// report, and the 250 Hz tick with repaints gathered to the screen's pace.
#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <string>
#include <vector>

#include "base/gadget_fabrik.h"
#include "base/kopiere.h"
#include "base/language_file.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "layout_pruefung.h"
#include "platform/audio_out.h"
#include "platform/canvas.h"
#include "qt_test_helfer.h"
#include "shell/mdi.h"
#include "sound/sound_typ.h"
#include "support/fake_clock.h"
#include "support/temp_home.h"
#include "ui/haupt_fenster.h"
#include "ui/leinwand_widget.h"
#include "ui/qt_fabrik.h"
#include "ui/qt_gadget.h"

namespace {

// Runs the event loop until the condition holds or the time is up.

QColor Farbe(const QImage& bild, int x, int y) { return bild.pixelColor(x, y); }

class MainWindowTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    EnsureApp();
    LocalizationResetForTest();
    LegeOrdnerAn();
  }
  void TearDown() override {
    SetzeEreignisHook(nullptr);
    SetzeTaktHook(nullptr);
    SetzeZeichenHook(nullptr);
    SetzeUhr(nullptr);
    SetzeAudioAusgabe(nullptr);
    LocalizationResetForTest();
    TempHome::TearDown();
  }

  static std::vector<std::string> MenueTexte(QMenuBar* leiste) {
    std::vector<std::string> texte;
    for (QAction* a : leiste->actions()) texte.push_back(a->text().toStdString());
    return texte;
  }
};

TEST_F(MainWindowTest, BuildsWithTitleMenusToolbarAndClientSize) {
  MainWindow fenster;
  fenster.Zeige();
  HauptFenster* haupt = fenster.Fenster();
  ASSERT_NE(haupt, nullptr);
  EXPECT_EQ(haupt->windowTitle().toStdString(), "Tappwerk (Version 4.3.10)");
  EXPECT_EQ(haupt->Innen()->size(), QSize(990, 440));

  EXPECT_EQ(MenueTexte(haupt->menuBar()),
            (std::vector<std::string>{"&File   ", "&Edit   ", "&Themes   ", "&Options   "}));
  auto* datei = qobject_cast<QMenu*>(W(Mdi::Menu[Mdi::MENU_FILE]));
  ASSERT_NE(datei, nullptr);
  EXPECT_EQ(datei->actions().size(), 11);  // seven entries and the sub-menu, four separators
  EXPECT_EQ(datei->actions()[1]->text().toStdString(), "&Open" + std::string(19, ' '));
  EXPECT_EQ(datei->actions()[2]->menu(), W(Mdi::Menu[Mdi::MENU_RECENT]));
  EXPECT_TRUE(datei->actions()[3]->isSeparator());
  EXPECT_TRUE(datei->actions()[1]->isEnabled());  // Open starts a practice run
  EXPECT_TRUE(datei->menuAction()->isEnabled());

  QList<QToolBar*> leisten = haupt->findChildren<QToolBar*>();
  ASSERT_EQ(leisten.size(), 1);
  const QList<QAction*> items = leisten[0]->actions();
  ASSERT_EQ(items.size(), 20);
  EXPECT_EQ(leisten[0]->iconSize(), QSize(48, 48));
  EXPECT_EQ(items[0]->toolTip().toStdString(), "Close");
  EXPECT_EQ(items[10]->toolTip().toStdString(), "Metronome on/off");
  EXPECT_EQ(items[15]->toolTip().toStdString(), "Save as... (Ctrl+S)");
  for (int i = 0; i < 20; ++i) {
    EXPECT_FALSE(items[i]->icon().isNull()) << i;
    EXPECT_EQ(items[i]->isCheckable(), i >= 9 && i <= 11) << i;
    if (i <= 15) {
      // Idle offers the lesson browser for practice and for the quiz, the drum editor, the
      // PDF score and the settings.
      EXPECT_EQ(items[i]->isEnabled(), i == 1 || i == 2 || i == 3 || i == 4 || i == 13) << i;
    }
  }

  // The status line is the window's.
  SetzeStatusText("{{Open}}");
  EXPECT_EQ(haupt->StatusLabel()->text().toStdString(), "Open");
}

TEST_F(MainWindowTest, TextsAreGermanWithGermanActiveAndFollowAChangeOfLanguage) {
  ASSERT_EQ(LadeSprachen(), 3);
  AktSprache = 1;
  {
    MainWindow fenster;
    HauptFenster* haupt = fenster.Fenster();
    EXPECT_EQ(MenueTexte(haupt->menuBar()),
              (std::vector<std::string>{"&Datei   ", "&Bearbeiten   ", "&Themen   ", "&Optionen   "}));
    EXPECT_EQ(Mdi::Menu[Mdi::MENU_UNDO]->Text(), "Rückgängig");
    EXPECT_EQ(Mdi::Menu[Mdi::MENU_OPEN]->Text(), "Öffnen" + std::string(19, ' '));
    EXPECT_EQ(Mdi::Menu[Mdi::MENU_ABOUT]->Text(), "Info über Tappwerk");
    EXPECT_EQ(haupt->findChildren<QToolBar*>()[0]->actions()[0]->toolTip().toStdString(), "Schließen");
    EXPECT_EQ(static_cast<QPushButton*>(W(Mdi::Button[Mdi::BUT_TYP]))->text().toStdString(), "Normal");
    EXPECT_EQ(static_cast<QLabel*>(W(Mdi::SliderText[Mdi::SLID_TEMPO]))->text().toStdString(), "Tempo");
  }

  AktSprache = 0;
  MainWindow fenster;
  EXPECT_EQ(Mdi::Menu[Mdi::MENU_EXIT]->Text(), "Exit");
  AktSprache = 1;
  // The next tick notices the change and shows every text again.
  ASSERT_TRUE(Warte([] { return Mdi::Menu[Mdi::MENU_EXIT]->Text() == "Beenden"; }));
  EXPECT_EQ(MenueTexte(fenster.Fenster()->menuBar())[0], "&Datei   ");
  EXPECT_EQ(static_cast<QLabel*>(W(Mdi::SliderText[Mdi::SLID_DRUM_ZAHL]))->text().toStdString(), "Taktart ");
  // Tips follow the language too.
  EXPECT_EQ(
      W(Mdi::Button[Mdi::BUT_SONST])->toolTip().toStdString(),
      "<p>Haltebogen: bindet die nächste Note (oder die ausgewählte) an die Note gleicher Tonhöhe davor</p>");
  EXPECT_EQ(fenster.Fenster()->windowTitle().toStdString(), "Tappwerk (Version 4.3.10)");
}

// At the smallest window every command of the toolbar is on it, in each language: none
// hides behind the overflow chevron.
TEST_F(MainWindowTest, EveryToolbarCommandShowsAtTheSmallestWindowInEachLanguage) {
  ASSERT_EQ(LadeSprachen(), 3);
  for (int sprache : {0, 1, 2}) {
    AktSprache = sprache;
    MainWindow fenster;
    fenster.Zeige();
    HauptFenster* haupt = fenster.Fenster();
    haupt->resize(1020, haupt->height());
    QToolBar* leiste = haupt->findChildren<QToolBar*>()[0];
    ASSERT_TRUE(Warte([&] { return haupt->isVisible() && leiste->width() > 0 && leiste->width() <= 1020; }));
    QApplication::processEvents();
    for (int i = 0; i <= Mdi::TOOL_SAVE; ++i) {
      QWidget* knopf = leiste->widgetForAction(leiste->actions()[i]);
      ASSERT_NE(knopf, nullptr) << sprache << " " << i;
      EXPECT_TRUE(knopf->isVisible()) << sprache << " " << i;
      EXPECT_LE(knopf->geometry().right(), leiste->width()) << sprache << " " << i;
    }
    auto* chevron = leiste->findChild<QWidget*>("qt_toolbar_ext_button");
    EXPECT_TRUE(chevron == nullptr || !chevron->isVisible()) << sprache;
  }
  AktSprache = 0;
}

TEST_F(MainWindowTest, PanelsSitWhereTheWindowSizeSaysAndKeepToTheBottomEdge) {
  MainWindow fenster;
  fenster.Zeige();
  HauptFenster* haupt = fenster.Fenster();
  // Bottom panels: y by the client height 440, x -2, 2000 wide.
  struct Ort {
    int panel, y, h;
  };
  for (const Ort& o : std::vector<Ort>{{Mdi::PAN_EDIT, 270, 170},
                                       {Mdi::PAN_DRUM, 340, 100},
                                       {Mdi::PAN_SPIEL, 380, 60},
                                       {Mdi::PAN_LESSON, 300, 140},
                                       {Mdi::PAN_PDF, 321, 118}}) {
    QWidget* panel = W(Mdi::Panel[o.panel]);
    EXPECT_EQ(panel->parentWidget(), haupt->Innen());
    EXPECT_EQ(panel->geometry(), QRect(-2, o.y, o.panel == Mdi::PAN_PDF ? 994 : 2000, o.h)) << o.panel;
    EXPECT_TRUE(panel->isHidden()) << o.panel;  // idle shows none
  }
  EXPECT_EQ(W(Mdi::Slider[Mdi::SLID_SUCH_PDF])->geometry(), QRect(368, 312, 254, 18));
  EXPECT_TRUE(W(Mdi::Combo[Mdi::COMBO_INSTR])->isHidden());
  // Inside a bordered panel coordinates start within the border.
  QWidget* tempo = W(Mdi::Slider[Mdi::SLID_TEMPO]);
  EXPECT_EQ(tempo->pos(),
            QPoint(10, 10) + static_cast<QFrame*>(W(Mdi::Panel[Mdi::PAN_SPIEL]))->contentsRect().topLeft());
  EXPECT_TRUE(qobject_cast<QSlider*>(tempo));
  EXPECT_TRUE(qobject_cast<QScrollBar*>(W(Mdi::Slider[Mdi::SLID_SUCH_ZIEL])));

  // 100 pixels wider and higher: panels keep their distance to the bottom, the right
  // scroll bar moves right and both vertical ones grow, the canvas stays as it was.
  haupt->resize(haupt->size() + QSize(100, 100));
  ASSERT_TRUE(Warte([&] { return haupt->Innen()->size() == QSize(1090, 540); }));
  EXPECT_EQ(W(Mdi::Panel[Mdi::PAN_SPIEL])->geometry(), QRect(-2, 480, 2000, 60));
  EXPECT_EQ(W(Mdi::Panel[Mdi::PAN_EDIT])->geometry(), QRect(-2, 370, 2000, 170));
  EXPECT_EQ(W(Mdi::Slider[Mdi::SLID_SUCH_QUELLE])->geometry(), QRect(0, 0, 18, 400));
  EXPECT_EQ(W(Mdi::Slider[Mdi::SLID_SUCH_ZIEL])->geometry(), QRect(1072, 0, 18, 400));
  EXPECT_EQ(W(Mdi::Leinwand)->geometry(), QRect(0, 0, 2000, 1000));
  EXPECT_EQ(W(Mdi::Combo[Mdi::COMBO_INSTR])->geometry(), QRect(111, 111, 158, 30));
}

TEST_F(MainWindowTest, ScreenshotShowsCanvasAndPanelInPlace) {
  MainWindow fenster;
  fenster.Zeige();
  HauptFenster* haupt = fenster.Fenster();
  ASSERT_TRUE(Warte([&] { return fenster.Leinwand()->Gezeichnet() > 0; }));

  // Idle: the plain grey canvas fills the client area.
  QImage innen = haupt->Innen()->grab().toImage();
  EXPECT_EQ(Farbe(innen, 500, 200), QColor(232, 232, 232));
  EXPECT_EQ(Farbe(innen, 980, 430), QColor(232, 232, 232));
  haupt->grab().save(QString::fromStdString(root_ + "/mainwin_idle.png"));

  // The editor panel as the bar editor will show it.
  Mdi::Panel[Mdi::PAN_EDIT]->SetVisible(true);
  QApplication::processEvents();
  innen = haupt->Innen()->grab().toImage();
  EXPECT_TRUE(haupt->grab().save(QString::fromStdString(root_ + "/mainwin_editor.png")));
  EXPECT_EQ(Farbe(innen, 500, 200), QColor(232, 232, 232));  // canvas above the panel
  auto* noten = static_cast<QFrame*>(W(Mdi::Panel[Mdi::PAN_NOTEN]));
  const QPoint gruppe = noten->mapTo(haupt->Innen(), noten->contentsRect().topLeft());
  // Between two length pictures the group's dark ground shows; the whole note is lit.
  EXPECT_EQ(Farbe(innen, gruppe.x() + 78, gruppe.y() + 20), QColor(111, 111, 111));
  EXPECT_EQ(Farbe(innen, gruppe.x() + 1, gruppe.y() + 1), QColor(233, 231, 227));
  EXPECT_EQ(Farbe(innen, gruppe.x() + 81, gruppe.y() + 1), QColor(212, 208, 200));
  // The whole-note picture is drawn on it: some pixel of the button is dark.
  bool tinte = false;
  for (int y = 0; y < 47 && !tinte; ++y) {
    for (int x = 0; x < 77 && !tinte; ++x)
      tinte = Farbe(innen, gruppe.x() + x, gruppe.y() + y).lightness() < 80;
  }
  EXPECT_TRUE(tinte);
  // The beam group lies under the borderless group of the other editor controls, which
  // hides nothing between its own children.
  auto* balken = static_cast<QFrame*>(W(Mdi::Panel[Mdi::PAN_BALKEN]));
  const QPoint b = balken->mapTo(haupt->Innen(), balken->contentsRect().topLeft());
  EXPECT_EQ(Farbe(innen, b.x() + 73, b.y() + 10), QColor(111, 111, 111));
  EXPECT_EQ(Farbe(innen, b.x() + 75, b.y() + 1), QColor(233, 231, 227));
  QWidget* oben =
      haupt->Innen()->childAt(W(Mdi::Button[Mdi::BUT_BALK + 2])->mapTo(haupt->Innen(), QPoint(3, 3)));
  EXPECT_EQ(oben, W(Mdi::Button[Mdi::BUT_BALK + 2]));  // and takes the clicks
  Mdi::Panel[Mdi::PAN_EDIT]->SetVisible(false);

  // Each mode's panel, shown alone, covers the canvas from its top edge down.
  struct Modus {
    int panel, y;
    const char* name;
  };
  const QColor grund = haupt->palette().color(QPalette::Window);
  for (const Modus& m : std::vector<Modus>{{Mdi::PAN_SPIEL, 380, "practice"},
                                           {Mdi::PAN_DRUM, 340, "drums"},
                                           {Mdi::PAN_LESSON, 300, "search"},
                                           {Mdi::PAN_PDF, 321, "score"}}) {
    SCOPED_TRACE(m.name);
    Mdi::Panel[m.panel]->SetVisible(true);
    QApplication::processEvents();
    innen = haupt->Innen()->grab().toImage();
    haupt->grab().save(QString::fromStdString(root_ + "/mainwin_" + m.name + ".png"));
    EXPECT_EQ(Farbe(innen, 985, m.y - 3), QColor(232, 232, 232));
    EXPECT_EQ(Farbe(innen, 985, m.y + 4), grund);
    Mdi::Panel[m.panel]->SetVisible(false);
  }
}

// A track bar's caption sits under its ticks, in each language, and the bar has the
// height its ticks need.
TEST_F(MainWindowTest, SliderCaptionsLieClearOfTheirTicks) {
  ASSERT_EQ(LadeSprachen(), 3);
  MainWindow fenster;
  fenster.Zeige();
  for (int sprache = 0; sprache < 3; ++sprache) {
    AktSprache = sprache;
    fenster.Fabrik().Relokalisiere();
    int geprueft = 0;
    for (int i = 0; i < 30; ++i) {
      auto* spur = qobject_cast<QSlider*>(W(Mdi::Slider[i]));
      if (!spur || !Mdi::SliderText[i]) continue;
      ++geprueft;
      const QWidget* text = W(Mdi::SliderText[i]);
      const QRect schrift = layout_pruefung::Sichtbar(text);
      EXPECT_FALSE(schrift.intersects(spur->geometry()))
          << "language " << sprache << ": '" << Mdi::SliderText[i]->Text() << "' over its slider";
      EXPECT_LE(spur->sizeHint().height(), spur->height()) << i;
      EXPECT_LE(layout_pruefung::TextBreite(text), text->width())
          << "language " << sprache << ": '" << Mdi::SliderText[i]->Text() << "' cut";
    }
    EXPECT_GE(geprueft, 4);
  }
  AktSprache = 0;
}

TEST_F(MainWindowTest, CanvasShowsWhatThePaintingHookDraws) {
  MainWindow fenster;
  fenster.Zeige();
  SetzeZeichenHook([](platform::Canvas& bild) {
    bild.Clear(232, 232, 232);
    bild.SetColor(200, 30, 40);
    bild.DrawRect(100, 50, 60, 40);
  });
  fenster.Leinwand()->JetztZeichnen();
  QApplication::processEvents();
  const QImage innen = fenster.Fenster()->Innen()->grab().toImage();
  EXPECT_EQ(Farbe(innen, 120, 60), QColor(200, 30, 40));
  EXPECT_EQ(Farbe(innen, 90, 60), QColor(232, 232, 232));
}

TEST_F(MainWindowTest, WidgetsReportTheirEvents) {
  MainWindow fenster;
  fenster.Zeige();
  std::vector<GadgetEreignis> ereignisse;
  SetzeEreignisHook([&](const GadgetEreignis& e) { ereignisse.push_back(e); });

  // A search picture is a mouse-sensitive panel.
  QWidget* bild = W(Mdi::Button[Mdi::BUT_S + 3]);
  QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 6), bild->mapToGlobal(QPointF(5, 6)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bild, &druck);
  ASSERT_EQ(ereignisse.size(), 1u);
  EXPECT_EQ(ereignisse[0].Art, EreignisArt::kMausAb);
  EXPECT_EQ(ereignisse[0].Quelle, Mdi::Button[Mdi::BUT_S + 3]);
  EXPECT_EQ(ereignisse[0].Daten, 1);
  EXPECT_EQ(ereignisse[0].X, 5);

  // Keys: a held key's repeats are not new presses.
  ereignisse.clear();
  QKeyEvent sieben(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
  QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7", true);
  QKeyEvent los(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, "7");
  QApplication::sendEvent(fenster.Fenster(), &sieben);
  QApplication::sendEvent(fenster.Fenster(), &wiederholt);
  QApplication::sendEvent(fenster.Fenster(), &los);
  ASSERT_EQ(ereignisse.size(), 2u);
  EXPECT_EQ(ereignisse[0].Art, EreignisArt::kTasteAb);
  EXPECT_EQ(ereignisse[0].Daten, '7');
  EXPECT_EQ(ereignisse[1].Art, EreignisArt::kTasteAuf);

  // A slider reports the user's moves, not the program's own settings.
  ereignisse.clear();
  Mdi::Slider[Mdi::SLID_TEMPO]->SetValue(30);
  EXPECT_TRUE(ereignisse.empty());
  static_cast<QAbstractSlider*>(W(Mdi::Slider[Mdi::SLID_TEMPO]))
      ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  ASSERT_EQ(ereignisse.size(), 1u);
  EXPECT_EQ(ereignisse[0].Quelle, Mdi::Slider[Mdi::SLID_TEMPO]);
  EXPECT_EQ(ereignisse[0].Daten, 31);
  // The stepper's arrows step its value.
  ereignisse.clear();
  auto* stepper = static_cast<QAbstractSlider*>(W(Mdi::Slider[Mdi::SLID_DRUM_ZAHL]));
  auto pfeile = stepper->findChildren<QAbstractButton*>();
  ASSERT_EQ(pfeile.size(), 2);
  pfeile[1]->click();
  EXPECT_EQ(Mdi::Slider[Mdi::SLID_DRUM_ZAHL]->Value(), 5);
  ASSERT_EQ(ereignisse.size(), 1u);
  EXPECT_EQ(ereignisse[0].Daten, 5);

  // A menu entry carries its number; a check mark can be set on it.
  ereignisse.clear();
  Mdi::Menu[Mdi::MENU_MIKRO]->SetEnabled(true);
  static_cast<QtAktionGadget*>(Mdi::Menu[Mdi::MENU_MIKRO])->Aktion()->trigger();
  ASSERT_EQ(ereignisse.size(), 1u);
  EXPECT_EQ(ereignisse[0].Art, EreignisArt::kMenueAktion);
  EXPECT_EQ(ereignisse[0].Daten, Mdi::MENU_MIKRO);
  Mdi::Menu[Mdi::MENU_MIKRO]->SetPressed(true);
  EXPECT_TRUE(Mdi::Menu[Mdi::MENU_MIKRO]->Pressed());
  EXPECT_TRUE(static_cast<QtAktionGadget*>(Mdi::Menu[Mdi::MENU_MIKRO])->Aktion()->isChecked());

  // A toolbar item is an event of the toolbar with the item's index.
  ereignisse.clear();
  Mdi::Werkzeug[Mdi::TOOL_METRO]->SetEnabled(true);
  static_cast<QtAktionGadget*>(Mdi::Werkzeug[Mdi::TOOL_METRO])->Aktion()->trigger();
  ASSERT_EQ(ereignisse.size(), 1u);
  EXPECT_EQ(ereignisse[0].Quelle, Mdi::ToolBar);
  EXPECT_EQ(ereignisse[0].Daten, Mdi::TOOL_METRO);
  EXPECT_TRUE(Mdi::Werkzeug[Mdi::TOOL_METRO]->Pressed());
  Mdi::DisableAllTools();
  EXPECT_FALSE(Mdi::Werkzeug[Mdi::TOOL_METRO]->Pressed());

  // Radio buttons: the program may press and release them.
  Mdi::Button[Mdi::BUT_TYP + 1]->SetPressed(true);
  EXPECT_TRUE(Mdi::Button[Mdi::BUT_TYP + 1]->Pressed());
  EXPECT_FALSE(Mdi::Button[Mdi::BUT_TYP]->Pressed());
  Mdi::Button[Mdi::BUT_TYP + 1]->SetPressed(false);
  EXPECT_FALSE(Mdi::Button[Mdi::BUT_TYP + 1]->Pressed());

  // Combo boxes give the chosen item's text.
  EXPECT_EQ(Mdi::Combo[Mdi::COMBO_SUCH_DRUM]->Text(), "without drums");
  Mdi::Combo[Mdi::COMBO_SUCH_DRUM]->SetSelection(3);
  EXPECT_EQ(Mdi::Combo[Mdi::COMBO_SUCH_DRUM]->Text(), "Rock");
  EXPECT_EQ(Mdi::Combo[Mdi::COMBO_RASTER]->Selection(), -1);  // nothing chosen yet
}

TEST_F(MainWindowTest, TicksAt250HzAndPaintsAtMostOncePerScreenRefresh) {
  MainWindow fenster;
  fenster.Zeige();
  EXPECT_TRUE(fenster.Takt().isActive());
  EXPECT_EQ(fenster.Takt().timerType(), Qt::PreciseTimer);

  LeinwandWidget* leinwand = fenster.Leinwand();
  ASSERT_TRUE(Warte([&] { return leinwand->Gezeichnet() > 0; }));
  const int abstand = leinwand->BildAbstandMs();

  // Fifty requests before the next painting are one painting. The counts are held against
  // the time the loop really took, with room to spare: a slow machine only makes them
  // fewer per request, never more per refresh.
  QElapsedTimer uhr;
  uhr.start();
  leinwand->JetztZeichnen();
  const long vorher = leinwand->Gezeichnet();
  for (int i = 0; i < 50; ++i) leinwand->Anfordern();
  ASSERT_TRUE(Warte([&] { return leinwand->Gezeichnet() > vorher; }));
  EXPECT_LE(leinwand->Gezeichnet() - vorher, 1 + 2 * uhr.elapsed() / abstand);
  EXPECT_LT(leinwand->Gezeichnet() - vorher, 50);

  // At rest the tick slows down and nothing is painted until an event comes.
  long ticks = 0;
  SetzeTaktHook([&] { ++ticks; });
  ASSERT_TRUE(Warte([&] { return fenster.Takt().interval() == 50; }));
  ASSERT_TRUE(Warte([&] { return ticks >= 3; }));
  const long inRuhe = leinwand->Gezeichnet();
  ticks = 0;
  ASSERT_TRUE(Warte([&] { return ticks >= 5; }));
  EXPECT_EQ(leinwand->Gezeichnet(), inRuhe);
  MeldeEreignis({EreignisArt::kMausBewegt, nullptr, 0, 10, 10});
  ASSERT_TRUE(Warte([&] { return leinwand->Gezeichnet() > inRuhe; }));

  // While sound is due, every tick runs at 250 Hz and asks for a repaint; the paintings stay
  // within one per refresh however many ticks there were (twice that, as room to spare),
  // and the ticks paint themselves: no timer of the canvas waits between them.
  SoundTyp::AddSound(1e9, 60, 1, 0, 0, 0, kKeinChannel, 1.0f);
  ASSERT_TRUE(Warte([&] { return fenster.Takt().interval() == 4; }));
  long mitBildTimer = 0;
  SetzeTaktHook([&] {
    ++ticks;
    if (leinwand->BildAngefordert()) ++mitBildTimer;
  });
  ASSERT_TRUE(Warte([&] { return ticks >= 10; }));
  ticks = 0;
  mitBildTimer = 0;
  const long start = leinwand->Gezeichnet();
  uhr.restart();
  ASSERT_TRUE(Warte([&] { return ticks >= 60; }));
  const qint64 dauer = uhr.elapsed();
  const long bilder = leinwand->Gezeichnet() - start;
  SoundListe.clear();
  EXPECT_GE(bilder, 1);
  EXPECT_LE(bilder, 2 * (dauer / abstand) + 2);
  EXPECT_EQ(mitBildTimer, 0);
}

// Three seconds at rest and the audio output rests as well (no callbacks, no wake-ups);
// as soon as anything is due it wakes, ahead of the sound.
TEST_F(MainWindowTest, TheAudioOutputRestsAfterThreeSecondsAtRestAndWakesWhenSoundIsDue) {
  struct RuhendeAudio : AudioOut {
    std::vector<std::string> Drivers() override { return {}; }
    bool SelectDriver(const std::string&) override { return true; }
    bool IsOpen() override { return true; }
    std::string CurrentDriver() override { return "test"; }
    std::string LastError() override { return {}; }
    bool LoadSample(int, const std::string&) override { return true; }
    bool HasSample(int) override { return true; }
    void ClearSamples() override {}
    TChannel Play(int, float, double, double) override { return 1; }
    void SetVolume(TChannel, float) override {}
    void StopAll() override {}
    double LatencyMs() override { return 28; }
    int ruhen = 0, wecken = 0;
    bool ruht = false;
    void Ruhen(double) override {
      ++ruhen;
      ruht = true;
    }
    void Wecken() override {
      if (ruht) ++wecken;
      ruht = false;
    }
    bool Ruht() override { return ruht; }
  } audio;
  SetzeAudioAusgabe(&audio);
  FakeClock uhr;
  SetzeUhr(&uhr);
  MainWindow fenster;
  fenster.Zeige();
  ASSERT_TRUE(Warte([&] { return fenster.Takt().interval() == 50; }));
  uhr.ms += 2900;
  QTest::qWait(200);
  EXPECT_EQ(audio.ruhen, 0);
  uhr.ms += 200;
  ASSERT_TRUE(Warte([&] { return audio.ruhen == 1; }));
  QTest::qWait(200);
  EXPECT_EQ(audio.ruhen, 1);  // once
  SoundTyp::AddSound(1e9, 60, 1, 0, 0, 0, kKeinChannel, 1.0f);
  ASSERT_TRUE(Warte([&] { return audio.wecken == 1; }));
  SoundListe.clear();
}

}  // namespace
