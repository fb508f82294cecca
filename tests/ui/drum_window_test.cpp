// SPDX-License-Identifier: GPL-3.0-or-later
// The drum editor in the real window on the offscreen platform: opened by its toolbar
// icon, cells clicked on the canvas, a row's instrument chosen in the pop-up combo box,
// and the painted grid showing the hits.

// clang-format off
// Before Qt, whose "slots" keyword would otherwise rewrite the fake's member of that name.
#include "qt_programm_test.h"
// clang-format on

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <functional>
#include <memory>

#include "bars/modus_flags.h"
#include "base/datei_auswahl.h"
#include "base/localization.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "practice/lauf_flags.h"
#include "practice/schuss_typ.h"
#include "qt_test_helfer.h"
#include "shell/drum_editor.h"
#include "shell/mdi.h"
#include "shell/startup.h"
#include "sound/drums.h"
#include "sound/sound_typ.h"
#include "support/fake_clock.h"
#include "support/temp_home.h"
#include "ui/haupt_fenster.h"
#include "ui/main_window.h"
#include "ui/qt_fabrik.h"
#include "ui/qt_gadget.h"

namespace {

using M = Mdi;

QPoint Zelle(int spalte, int zeile) {
  const int w = DrumEditor::ZellBreite();
  return {kDrumLinks + kDrumNamenBreite + spalte * w + w / 2,
          kDrumOben + (zeile + 1) * kDrumZeilenHoehe + 12};
}

class DrumWindowTest : public QtProgrammTest {
 protected:
  void VorDemFenster() override { DrumEditor::ResetForTest(); }
  void NachDemFenster() override { DrumEditor::ResetForTest(); }
};

TEST_F(DrumWindowTest, TheToolbarIconOpensTheGridWhoseCellsAndRowsTakeClicks) {
  ASSERT_TRUE(M::Werkzeug[M::TOOL_DRUMS]->Enabled());
  static_cast<QtAktionGadget*>(M::Werkzeug[M::TOOL_DRUMS])->Aktion()->trigger();
  QApplication::processEvents();
  ASSERT_EQ(AktModus, 10);
  EXPECT_TRUE(W(M::Panel[M::PAN_DRUM])->isVisible());

  QWidget* leinwand = W(M::Leinwand);
  for (int spalte = 0; spalte < 8; ++spalte) Druecke(leinwand, Zelle(spalte, 2));  // hi-hat on every eighth
  Druecke(leinwand, Zelle(2, 1));
  Druecke(leinwand, Zelle(6, 1));
  Druecke(leinwand, Zelle(6, 1), Qt::RightButton);  // taken back
  for (int spalte = 0; spalte < 8; ++spalte) EXPECT_EQ(DrumGrid[spalte][2], 7) << spalte;
  EXPECT_EQ(DrumGrid[2][1], 7);
  EXPECT_EQ(DrumGrid[6][1], 0);
  EXPECT_EQ(DrumEvents.size(), 9u);

  // The painted cell shows the level's blue; an empty beat column its grey.
  ASSERT_TRUE(Warte([&] {
    const auto p = Leinwand().Pixel(Zelle(2, 1).x() + 10, Zelle(2, 1).y());
    return p.r == 97 && p.g == 168 && p.b == 248;
  })) << "no hit painted";
  const auto leer = Leinwand().Pixel(Zelle(4, 0).x(), Zelle(4, 0).y());
  EXPECT_EQ((std::vector<int>{leer.r, leer.g, leer.b}), (std::vector<int>{108, 114, 132}));

  // A row label opens the instrument chooser over it; choosing sets the row's key.
  Druecke(leinwand, QPoint(kDrumLinks + 40, kDrumOben + 2 * kDrumZeilenHoehe + 12));
  auto* combo = qobject_cast<QComboBox*>(W(M::Combo[M::COMBO_INSTR]));
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(combo->isVisible());
  EXPECT_EQ(combo->currentIndex(), 38 - 35);
  EXPECT_EQ(combo->geometry().topLeft(), QPoint(kDrumLinks + 1, kDrumOben + 2 * kDrumZeilenHoehe + 2));
  emit combo->activated(40 - 35);
  QApplication::processEvents();
  EXPECT_FALSE(combo->isVisible());
  EXPECT_EQ(DrumInstrumente[1], 40);
  // Leaving with changes asks first: the tests of the question live with the headless form.
  DrumEditor::ResetForTest();
}

}  // namespace
