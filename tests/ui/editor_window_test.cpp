// SPDX-License-Identifier: GPL-3.0-or-later
// The bar editor in the real window on the offscreen platform: its pictures and buttons
// clicked, a note selected on the canvas and changed, undo and redo by their menu entries
// and keys, and the question that keeps an unsaved bar when the window is closed.

// clang-format off
// Before Qt, whose "slots" keyword would otherwise rewrite the fake's member of that name.
#include "qt_programm_test.h"
// clang-format on

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bars/modus_flags.h"
#include "bars/noten_zeile.h"
#include "bars/save_typ.h"
#include "base/datei_auswahl.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "notation/bild_element.h"
#include "notation/geometrie.h"
#include "practice/lauf_flags.h"
#include "practice/schuss_typ.h"
#include "qt_test_helfer.h"
#include "shell/editor_form.h"
#include "shell/mdi.h"
#include "shell/startup.h"
#include "sound/sound_typ.h"
#include "support/fake_clock.h"
#include "support/fake_file_dialog.h"
#include "support/temp_home.h"
#include "ui/haupt_fenster.h"
#include "ui/main_window.h"
#include "ui/qt_fabrik.h"
#include "ui/qt_gadget.h"

namespace {

using M = Mdi;

void Bild(int button) {
  QWidget* w = W(M::Button[button]);
  Druecke(w, w->rect().center());
}

void Klicke(int button) {
  static_cast<QAbstractButton*>(W(M::Button[button]))->click();
  QApplication::processEvents();
}

std::vector<int> Laengen() {
  std::vector<int> laengen;
  for (int i = 4; i < ZeilenAnzahl; ++i) {
    NoteTyp n;
    if (LiesNotenZeile(TaktZeilen[i], n)) laengen.push_back(n.Lang);
  }
  return laengen;
}

// Answers the question that the next modal box asks with the button of that text.
void Antworte(const QString& knopf) {
  QTimer::singleShot(50, [knopf] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons()) {
      if (b->text() == knopf) {
        b->click();
        return;
      }
    }
    ADD_FAILURE() << "no button " << knopf.toStdString();
    box->reject();
  });
}

class EditorWindowTest : public QtProgrammTest {
 protected:
  void VorDemFenster() override { EditorForm::ResetForTest(); }
  void NachDemFenster() override { EditorForm::ResetForTest(); }
};

TEST_F(EditorWindowTest, ABarIsBuiltSelectedChangedUndoneAndKeptWhenTheWindowCloses) {
  A(M::Menu[M::MENU_EDIT])->trigger();
  QApplication::processEvents();
  ASSERT_EQ(AktModus, 1);
  ASSERT_TRUE(W(M::Panel[M::PAN_EDIT])->isVisible());
  QAction* speichern = A(M::Menu[M::MENU_SAVE]);
  EXPECT_FALSE(speichern->isEnabled());

  Bild(M::BUT_LANG + 2);  // quarter
  for (int i = 0; i < 4; ++i) Klicke(M::BUT_SONST + 1);
  EXPECT_EQ(Laengen(), (std::vector<int>{24, 24, 24, 24}));
  EXPECT_TRUE(speichern->isEnabled());

  // The second note, clicked on the canvas, becomes an eighth.
  int x = -1;
  for (const BildElement& e : BildListe) {
    if (e.OriginalPos == 24) x = static_cast<int>(e.X);
  }
  ASSERT_GE(x, 0);
  Druecke(W(M::Leinwand), QPoint(x, static_cast<int>(10 * Massstab)));
  ASSERT_EQ(AuswahlPos, 24);
  Bild(M::BUT_LANG + 3);
  EXPECT_EQ(Laengen(), (std::vector<int>{24, 12, 24, 24}));
  EXPECT_FALSE(speichern->isEnabled());

  QAction* rueck = A(M::Menu[M::MENU_UNDO]);
  QAction* vor = A(M::Menu[M::MENU_REDO]);
  EXPECT_EQ(rueck->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Z")}));
  EXPECT_EQ(vor->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
  ASSERT_TRUE(rueck->isEnabled());
  rueck->trigger();
  QApplication::processEvents();
  EXPECT_EQ(Laengen(), (std::vector<int>{24, 24, 24, 24}));
  EXPECT_TRUE(speichern->isEnabled());
  ASSERT_TRUE(vor->isEnabled());
  vor->trigger();
  QApplication::processEvents();
  EXPECT_EQ(Laengen(), (std::vector<int>{24, 12, 24, 24}));

  // Closing the window asks; "Cancel" keeps the window and the bar.
  Antworte("Cancel");
  EXPECT_FALSE(haupt_->close());
  QApplication::processEvents();
  EXPECT_TRUE(haupt_->isVisible());
  EXPECT_EQ(AktModus, 1);
  EXPECT_EQ(Laengen(), (std::vector<int>{24, 12, 24, 24}));

  // Leaving the editor: "Discard" lets it go.
  Antworte("Discard");
  A(M::Menu[M::MENU_CLOSE])->trigger();
  QApplication::processEvents();
  EXPECT_EQ(AktModus, 0);
  EXPECT_FALSE(rueck->isEnabled());
}

// What keeps `w` from showing whole: an ancestor up to the window's client area that cuts
// it off, or a text wider than its room; empty when it shows whole.
std::string Abgeschnitten(QWidget* w, QWidget* innen) {
  for (QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
    const QRect in(w->mapTo(a, QPoint(0, 0)), w->size());
    if (!a->rect().contains(in)) return std::string("cut off by ") + a->metaObject()->className();
    if (a == innen) break;
  }
  QString text;
  int platz = w->contentsRect().width();
  if (auto* label = qobject_cast<QLabel*>(w)) text = label->text().trimmed();
  if (auto* knopf = qobject_cast<QPushButton*>(w)) {
    text = knopf->text();
    platz -= 8;  // the button's frame
  }
  if (w->fontMetrics().horizontalAdvance(text) > platz) return "text '" + text.toStdString() + "' too wide";
  return "";
}

// At the smallest window every control of the editor panel shows whole, texts and all, in
// each language, and each one but the labels tells in a tip what it does.
TEST_F(EditorWindowTest, TheEditorPanelShowsWholeWithATipOnEveryControl) {
  A(M::Menu[M::MENU_EDIT])->trigger();
  QApplication::processEvents();
  ASSERT_EQ(AktModus, 1);
  ASSERT_EQ(haupt_->Innen()->width(), 1020);
  std::vector<std::pair<std::string, Gadget*>> bedienung;
  auto reihe = [&](const std::string& name, int von, int anzahl) {
    for (int i = 0; i < anzahl; ++i) bedienung.push_back({name + std::to_string(i), M::Button[von + i]});
  };
  reihe("length ", M::BUT_LANG, 5);
  reihe("pitch ", M::BUT_NOTE, 8);
  reihe("kind ", M::BUT_TYP, 3);
  reihe("beam ", M::BUT_BALK, 5);
  reihe("tie, insert, delete, new ", M::BUT_SONST, 4);
  reihe("stave ", M::BUT_SYSTEM_1, 2);
  bedienung.push_back({"2 bars", M::Button[M::BUT_ZWEI]});
  bedienung.push_back({"beats", M::Slider[M::SLID_ZAHL]});
  bedienung.push_back({"beat unit", M::Slider[M::SLID_NENN]});
  const std::vector<std::pair<std::string, Gadget*>> beschriftung = {
      {"metre caption", M::SliderText[M::SLID_ZAHL]},
      {"beats shown", M::SliderAnzeige[M::SLID_ZAHL]},
      {"beat unit shown", M::SliderAnzeige[M::SLID_NENN]}};
  for (const int sprache : {0, 1, 2}) {
    AktSprache = sprache;
    const std::string einfuegen = Lokalisiere("{{Insert}}");
    ASSERT_TRUE(Warte([&] { return M::Button[M::BUT_SONST + 1]->Text() == einfuegen; }));
    for (const auto& [name, gadget] : bedienung) {
      SCOPED_TRACE(name + " in language " + std::to_string(sprache));
      QWidget* w = W(gadget);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(Abgeschnitten(w, haupt_->Innen()), "");
      const std::string tip = w->toolTip().toStdString();
      EXPECT_GT(tip.size(), 20u);
      EXPECT_EQ(tip.find("{{"), std::string::npos);
    }
    for (const auto& [name, gadget] : beschriftung) {
      SCOPED_TRACE(name + " in language " + std::to_string(sprache));
      EXPECT_EQ(Abgeschnitten(W(gadget), haupt_->Innen()), "");
    }
  }
  // A stave button that changes its picture keeps its own tip.
  Klicke(M::BUT_SYSTEM_2);
  EXPECT_NE(W(M::Button[M::BUT_SYSTEM_2])
                ->toolTip()
                .toStdString()
                .find(Lokalisiere("{{Notes go into the lower stave: a bar for two hands}}")),
            std::string::npos);
}

}  // namespace
