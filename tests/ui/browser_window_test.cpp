// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson browser and the information window on the offscreen platform: built with the
// main window, usable while it is disabled, the lesson page drawn beside the list with the
// name where the template puts it, filters and "OK" through the real buttons, and what
// closing the information window means to a practice run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <memory>
#include <string>

#include "bars/gesamt_takte.h"
#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/gadget_fabrik.h"
#include "base/kopiere.h"
#include "base/localization.h"
#include "platform/files.h"
#include "practice/lauf_flags.h"
#include "qt_test_helfer.h"
#include "shell/info_fenster_form.h"
#include "shell/lektionen_browser.h"
#include "shell/mdi.h"
#include "support/fake_clock.h"
#include "support/temp_home.h"
#include "ui/haupt_fenster.h"
#include "ui/html/html_view.h"
#include "ui/main_window.h"
#include "ui/qt_fabrik.h"
#include "ui/qt_gadget.h"

namespace {

using B = LektionenBrowser;

QAbstractButton* Knopf(Gadget* gadget) { return qobject_cast<QAbstractButton*>(W(gadget)); }
html::HtmlView* Ansicht(Gadget* gadget) { return dynamic_cast<html::HtmlView*>(W(gadget)); }

// Triggers a menu entry or a toolbar item as the user would.
void Loese(Gadget* gadget) {
  auto* aktion = dynamic_cast<QtAktionGadget*>(gadget);
  ASSERT_NE(aktion, nullptr);
  ASSERT_TRUE(aktion->Aktion()->isEnabled());
  aktion->Aktion()->trigger();
  QApplication::processEvents();
}

class BrowserWindowTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    EnsureApp();
    LocalizationResetForTest();
    LegeOrdnerAn();
    // The lessons' step is a built-in bar; a lesson whose bars do not load does not start.
    static const bool bibliothek = LadeGesamtDatei() > 0;
    ASSERT_TRUE(bibliothek);
    // The settings folder; the pages find their style sheet in the default data.
    platform::MakeFolders(ApiClass::AppPfad());
    SetzeUhr(&uhr_);
    B::Stufe = 0;
    AktModus = 0;
    AutoStartZeit = 0;
    fenster_ = std::make_unique<MainWindow>();
    fenster_->Verbinde();  // events go through the program's dispatch
    fenster_->Zeige();
    QApplication::processEvents();
  }
  void TearDown() override {
    fenster_.reset();
    SetzeUhr(nullptr);
    AktModus = UebungLaeuft = ErwartungenAn = TaktAnzeigen = 0;
    AutoStartZeit = 0;
    LocalizationResetForTest();
    TempHome::TearDown();
  }

  static void Lektion(const std::string& datei, const std::string& name, int level) {
    WriteText(BenutzerPfad + datei,
              "[General]\r\nName_EN=" + name + "\r\nBeschreib_EN=Viertel und Halbe.\r\nLevel=" +
                  std::to_string(level) + "\r\nSteps=1\r\n[Step 1]\r\nTakt=Takt00001.tkt\r\n");
  }
  static QImage Shot(Gadget* html) {
    QApplication::processEvents();
    return Ansicht(html)->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  FakeClock uhr_;
  std::unique_ptr<MainWindow> fenster_;
};

TEST_F(BrowserWindowTest, BrowserShowsTheLessonPageBesideTheListWhileTheMainWindowIsDisabled) {
  Lektion("a.LSN", "Rhythmus", 1);
  Lektion("b.LSN", "Probe zwei", 2);
  QWidget* browser = W(B::Fenster);
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->isHidden());

  B::Show(4);
  QApplication::processEvents();

  EXPECT_TRUE(browser->isVisible());
  EXPECT_EQ(browser->windowTitle().toStdString(), "Exercise Browser");
  EXPECT_EQ(browser->size(), QSize(820, 440));
  EXPECT_FALSE(fenster_->Fenster()->isEnabled());
  EXPECT_TRUE(browser->isEnabled()) << "the browser stays usable over the disabled main window";
  EXPECT_TRUE(qobject_cast<QPushButton*>(W(B::Button[B::BUT_OK]))->isDefault());

  auto* liste = qobject_cast<QListWidget*>(W(B::Liste));
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->count(), 2);
  EXPECT_EQ(liste->item(1)->text().toStdString(), "\xE2\x80\xA2 Probe zwei");
  EXPECT_EQ(liste->currentRow(), 0);

  html::HtmlView* view = Ansicht(B::Html);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->geometry(), QRect(385, 5, 430, 390));
  EXPECT_EQ(view->CurrentPage(), ApiClass::AppPfad() + "Lektion.html");
  const auto block = view->Document()->root()->select_one(".kursiv");
  ASSERT_TRUE(block);
  EXPECT_EQ(block->get_placement().x, 120);
  EXPECT_EQ(block->get_placement().y, 105);
  const QImage erste = Shot(B::Html);

  // The user picks the second lesson: its page replaces the first.
  liste->setCurrentRow(1);
  const QImage zweite = Shot(B::Html);
  EXPECT_EQ(AktDatei, BenutzerPfad + "b.LSN");

  // Only the name differs, and it starts at its absolute place (120, 105).
  const QRect name = DiffBox(erste, zweite);
  ASSERT_FALSE(name.isEmpty());
  EXPECT_GE(name.left(), 120);
  EXPECT_LE(name.left(), 125);
  EXPECT_GE(name.top(), 105);
  EXPECT_LE(name.top(), 113);
  EXPECT_LE(name.bottom(), 105 + 30);
}

TEST_F(BrowserWindowTest, FilterButtonsAndOkLeadIntoTheRunWhichStartsWhenTheInformationCloses) {
  Lektion("a.LSN", "Rhythmus", 1);
  Loese(Mdi::Werkzeug[Mdi::TOOL_NACH]);  // the practice icon
  ASSERT_TRUE(W(B::Fenster)->isVisible());
  EXPECT_EQ(B::Modus, 4);
  html::HtmlView* view = Ansicht(B::Html);
  auto* liste = qobject_cast<QListWidget*>(W(B::Liste));

  Knopf(B::Button[B::BUT_EXP])->click();
  EXPECT_EQ(liste->count(), 0);
  EXPECT_EQ(view->CurrentPage(), ApiClass::AppPfad() + "Lektion.html") << "the page stays";
  EXPECT_TRUE(Knopf(B::Button[B::BUT_EXP])->isChecked());
  EXPECT_FALSE(Knopf(B::Button[B::BUT_ALL])->isChecked());
  Knopf(B::Button[B::BUT_ANF])->click();
  EXPECT_EQ(liste->count(), 1);

  Knopf(B::Button[B::BUT_OK])->click();
  QApplication::processEvents();
  EXPECT_TRUE(W(B::Fenster)->isHidden());
  EXPECT_EQ(AktModus, 4);
  // The run shows its lesson information first, again over the disabled main window.
  QWidget* info = W(InfoFenster::Fenster);
  EXPECT_TRUE(info->isVisible());
  EXPECT_TRUE(info->isEnabled());
  EXPECT_FALSE(fenster_->Fenster()->isEnabled());
  EXPECT_EQ(Ansicht(InfoFenster::Html)->CurrentPage(), ApiClass::AppPfad() + "Lektion.html");
  EXPECT_EQ(AutoStartZeit, 0);

  uhr_.ms = 5000;
  Knopf(InfoFenster::Button[InfoFenster::BUT_OK])->click();
  EXPECT_EQ(AutoStartZeit, 5300);
  EXPECT_TRUE(info->isHidden());
  EXPECT_TRUE(fenster_->Fenster()->isEnabled());
}

TEST_F(BrowserWindowTest, HelpAndAboutFromTheMenuAndClosingOutsideARunStartsNothing) {
  Loese(Mdi::Menu[Mdi::MENU_ABOUT]);
  QWidget* info = W(InfoFenster::Fenster);
  QApplication::processEvents();
  ASSERT_TRUE(info->isVisible());
  EXPECT_EQ(info->size(), QSize(640, 440));
  EXPECT_EQ(Ansicht(InfoFenster::Html)->CurrentPage(), ApiClass::AppPfad() + "info.html");
  EXPECT_TRUE(Ansicht(InfoFenster::Html)->Document()->root()->select_one("img"));

  // The close box.
  info->close();
  EXPECT_TRUE(info->isHidden());
  EXPECT_TRUE(fenster_->Fenster()->isEnabled());
  EXPECT_EQ(AutoStartZeit, 0);

  // Enter presses "OK".
  Loese(Mdi::Menu[Mdi::MENU_HELP]);
  EXPECT_EQ(Ansicht(InfoFenster::Html)->CurrentPage(), ApiClass::AppPfad() + "anleitung.html");
  EXPECT_TRUE(Ansicht(InfoFenster::Html)->Document()->root()->select_one("h2"));
  EXPECT_FALSE(fenster_->Fenster()->isEnabled());
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(info, &enter);
  EXPECT_TRUE(info->isHidden());
  EXPECT_TRUE(fenster_->Fenster()->isEnabled());
  EXPECT_EQ(AutoStartZeit, 0);

  // The quiz icon opens the browser; its close box hides it and starts nothing.
  Loese(Mdi::Werkzeug[Mdi::TOOL_VIER]);
  EXPECT_TRUE(W(B::Fenster)->isVisible());
  EXPECT_EQ(B::Modus, 5);
  W(B::Fenster)->close();
  EXPECT_TRUE(W(B::Fenster)->isHidden());
  EXPECT_TRUE(fenster_->Fenster()->isEnabled());
  EXPECT_EQ(AktModus, 0);
}

}  // namespace
