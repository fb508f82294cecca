// SPDX-License-Identifier: GPL-3.0-or-later
// The bar search on the offscreen platform with real Qt mouse events: the thumbnails made
// while idle, "Create exercise", a found bar dragged into the lesson strip, and the wheel.

// clang-format off
// Before Qt, whose "slots" keyword would otherwise rewrite the fake's member of that name.
#include "qt_programm_test.h"
// clang-format on

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/muster_bilder.h"
#include "bars/such_kriterien.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "notation/geometrie.h"
#include "notation/muster_bild.h"
#include "platform/clock.h"
#include "practice/lauf_flags.h"
#include "qt_test_helfer.h"
#include "shell/mdi.h"
#include "shell/startup.h"
#include "shell/such_leisten.h"
#include "shell/takt_ziehen.h"
#include "support/fake_clock.h"
#include "support/temp_home.h"
#include "ui/leinwand_widget.h"
#include "ui/main_window.h"
#include "ui/qt_fabrik.h"
#include "ui/qt_gadget.h"

namespace {

using M = Mdi;

class SearchWindowTest : public QtProgrammTest {
 protected:
  void VorDemStart() override {
    for (int& k : Suchkriterien) k = 0;
    MusterBilderLeeren();
    MusterLadenResetForTest();
    TaktZiehenZuruecksetzen();
    LektionsListe.clear();
  }
  void NachDemFenster() override { MusterBilderLeeren(); }

  void Maus(QEvent::Type art, QPoint p, Qt::MouseButtons knoepfe) {
    QWidget* leinwand = fenster_->Leinwand();
    QMouseEvent e(art, p, leinwand->mapToGlobal(p), art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  knoepfe, Qt::NoModifier);
    QApplication::sendEvent(leinwand, &e);
  }
};

TEST_F(SearchWindowTest, CreateExerciseAndDragAFoundBarIntoTheLessonWithTheMouse) {
  QAction* erstellen = static_cast<QtAktionGadget*>(M::Menu[M::MENU_LESSON])->Aktion();
  Ticke(4 * 601);  // the pictures are made in the first ticks while idle
  ASSERT_TRUE(erstellen->isEnabled());
  EXPECT_TRUE(erstellen->statusTip().isEmpty());  // no tip once offered
  erstellen->trigger();
  QApplication::processEvents();
  ASSERT_EQ(AktModus, 11);
  EXPECT_TRUE(QtGadgetFabrik::WidgetVon(M::Slider[M::SLID_SUCH_QUELLE])->isVisible());

  const std::vector<LeistenPlatz> ergebnisse = ErgebnisPlaetze();
  ASSERT_GE(ergebnisse.size(), 3u);
  const QPoint von(100, ergebnisse[1].y + 20);
  const QPoint nach(LektionsBildX() + 100, 30);
  Maus(QEvent::MouseButtonPress, von, Qt::LeftButton);
  EXPECT_EQ(ZiehModus, 1);
  for (int i = 1; i <= 10; ++i) {
    Maus(QEvent::MouseMove, von + (nach - von) * i / 10, Qt::LeftButton);
    QApplication::processEvents();
  }
  Maus(QEvent::MouseButtonRelease, nach, Qt::NoButton);
  ASSERT_EQ(LektionsListe.size(), 1u);
  EXPECT_EQ(LektionsListe[0].Datei, "Takt00002.tkt");

  // The wheel over the results scrolls them, and the scroll bar shows it.
  auto* balken = static_cast<QScrollBar*>(QtGadgetFabrik::WidgetVon(M::Slider[M::SLID_SUCH_QUELLE]));
  QWidget* leinwand = fenster_->Leinwand();
  QWheelEvent rad(QPointF(100, 100), leinwand->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(leinwand, &rad);
  EXPECT_EQ(balken->value(), 85);
  EXPECT_EQ(ErgebnisPlaetze()[0].y, -85);

  // Dragging the scroll bar paints the strips at once, not with the next refresh.
  const long vorher = fenster_->Leinwand()->Gezeichnet();
  balken->setValue(170);
  EXPECT_EQ(fenster_->Leinwand()->Gezeichnet(), vorher + 1);
  EXPECT_EQ(ErgebnisPlaetze()[0].y, -170);
}

// A menu entry's tip is shown by its menu while the pointer rests on it, in the status line
// too, and follows the language.
TEST_F(SearchWindowTest, AMenuEntrysTipIsShownByItsMenu) {
  Gadget* eintrag = M::Menu[M::MENU_LESSON];
  QAction* aktion = static_cast<QtAktionGadget*>(eintrag)->Aktion();
  eintrag->SetEnabled(false);
  eintrag->SetTip("{{Available when the bar pictures are made, a few seconds after the start}}");
  EXPECT_EQ(aktion->toolTip().toStdString(),
            "Available when the bar pictures are made, a few seconds after the start");
  EXPECT_EQ(aktion->statusTip(), aktion->toolTip());
  QMenu* themen = nullptr;
  for (QObject* o : aktion->associatedObjects()) {
    if (auto* m = qobject_cast<QMenu*>(o)) themen = m;
  }
  ASSERT_NE(themen, nullptr);
  EXPECT_TRUE(themen->toolTipsVisible());
  AktSprache = 1;
  static_cast<QtAktionGadget*>(eintrag)->Relokalisiere();
  EXPECT_EQ(aktion->toolTip().toStdString(),
            "Verfügbar, sobald die Taktbilder erstellt sind, wenige Sekunden nach dem Start");
  AktSprache = 0;
  eintrag->SetTip("");
  EXPECT_TRUE(aktion->statusTip().isEmpty());
}

}  // namespace
