// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog as Qt shows it, on the offscreen platform: opened from the menu over
// the disabled main window, its toolbar above the 600 x 400 client area, the pages and
// their controls where the form puts them, page changes, and a language press re-texting
// the main window, the dialog and Qt's own texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>
#include <string>

#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/kopiere.h"
#include "base/language_file.h"
#include "base/localization.h"
#include "layout_pruefung.h"
#include "platform/files.h"
#include "qt_test_helfer.h"
#include "shell/mdi.h"
#include "shell/parameter.h"
#include "support/temp_home.h"
#include "ui/haupt_fenster.h"
#include "ui/main_window.h"
#include "ui/qt_fabrik.h"
#include "ui/qt_gadget.h"
#include "ui/qt_uebersetzung.h"

namespace {

using P = Parameter;

QAbstractButton* Knopf(Gadget* gadget) { return qobject_cast<QAbstractButton*>(W(gadget)); }

void Loese(Gadget* gadget) {
  auto* aktion = dynamic_cast<QtAktionGadget*>(gadget);
  ASSERT_NE(aktion, nullptr);
  ASSERT_TRUE(aktion->Aktion()->isEnabled());
  aktion->Aktion()->trigger();
  QApplication::processEvents();
}

class SettingsDialogTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    EnsureApp();
    LocalizationResetForTest();
    ASSERT_EQ(LadeSprachen(), 3);
    LegeOrdnerAn();
    platform::MakeFolders(ApiClass::AppPfad());
    platform::CopyFile("data:/Tappwerk.Ini", ApiClass::AppPfad() + "Tappwerk.Ini");
    AktSprache = 0;
    fenster_ = std::make_unique<MainWindow>();
    fenster_->Verbinde();
    fenster_->Zeige();
    QApplication::processEvents();
  }
  void TearDown() override {
    fenster_.reset();
    SetzeQtSprache(0);
    LocalizationResetForTest();
    TempHome::TearDown();
  }

  QToolBar* Leiste() const { return qobject_cast<QToolBar*>(W(ParameterToolBar)); }

  std::unique_ptr<MainWindow> fenster_;
};

TEST_F(SettingsDialogTest, OpensOverTheDisabledMainWindowWithItsToolbarAndPages) {
  QWidget* dialog = W(ParameterFenster);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isHidden());
  Loese(Mdi::Menu[Mdi::MENU_PARA]);
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_FALSE(fenster_->Fenster()->isEnabled());
  EXPECT_TRUE(dialog->isEnabled());
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Program settings");

  // The toolbar lies above the client area, which keeps 600 x 400.
  QToolBar* leiste = Leiste();
  ASSERT_NE(leiste, nullptr);
  EXPECT_EQ(leiste->iconSize(), QSize(48, 48));
  EXPECT_EQ(leiste->geometry().top(), 0);
  EXPECT_EQ(fenster_->Fabrik().InnenBreite(ParameterFenster), 600);
  EXPECT_EQ(fenster_->Fabrik().InnenHoehe(ParameterFenster), 400);
  EXPECT_EQ(dialog->size(), QSize(600, 400 + leiste->height()));
  const QList<QAction*> items = leiste->actions();
  ASSERT_EQ(items.size(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(items[i]->isEnabled(), i == 0 || i == 2 || i == 3) << i;
  EXPECT_EQ(items[2]->toolTip().toStdString(), "Input Source");

  // Pages and controls at their places in the client area, inside borders and group boxes.
  QWidget* allgemein = W(P::Panel[P::PAN_ALLG]);
  EXPECT_EQ(allgemein->geometry(), QRect(-2, 0, 604, 350));
  EXPECT_EQ(allgemein->parentWidget()->geometry().top(), leiste->height());
  EXPECT_EQ(W(P::Button[P::BUT_OK])->geometry(), QRect(370, 360, 100, 28));
  EXPECT_TRUE(qobject_cast<QPushButton*>(W(P::Button[P::BUT_OK]))->isDefault());
  auto* gruppe = qobject_cast<QGroupBox*>(W(P::Panel[P::PAN_ALLG2]));
  ASSERT_NE(gruppe, nullptr);
  EXPECT_EQ(gruppe->title().toStdString(), "General");
  QWidget* haken = W(P::Button[P::BUT_LAENGE]);
  ASSERT_NE(qobject_cast<QCheckBox*>(haken), nullptr);
  const QPoint innen = gruppe->contentsRect().topLeft();
  EXPECT_GT(innen.y(), 5) << "children start below the title";
  EXPECT_EQ(haken->geometry(), QRect(innen + QPoint(10, 5), QSize(270, 24)));
  EXPECT_TRUE(allgemein->isVisible());
  EXPECT_FALSE(W(P::Panel[P::PAN_MIDI_IN])->isVisible());
  fenster_->Fenster()->grab();  // the main window behind
  dialog->grab().save(QString::fromStdString(root_ + "/settings_general.png"));

  // The user ticks "Show length of notes": written at once.
  haken->setFocus();
  Knopf(P::Button[P::BUT_LAENGE])->click();
  IniClass::UpdateIniFile("");
  EXPECT_EQ(IniClass::Lesen("", "MIDI", "NotenLang"), "1");

  // IN shows the input page with the red light.
  items[2]->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(allgemein->isVisible());
  EXPECT_TRUE(W(P::Panel[P::PAN_MIDI_IN])->isVisible());
  EXPECT_TRUE(W(P::Panel[P::PAN_AMPEL])->isVisible());
  EXPECT_EQ(MidiTestAn, 1);
  dialog->grab().save(QString::fromStdString(root_ + "/settings_in.png"));
  items[3]->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(W(P::Panel[P::PAN_MIDI_OUT])->isVisible());
  dialog->grab().save(QString::fromStdString(root_ + "/settings_out.png"));

  Knopf(P::Button[P::BUT_OK])->click();
  QApplication::processEvents();
  EXPECT_TRUE(dialog->isHidden());
  EXPECT_TRUE(fenster_->Fenster()->isEnabled());

  // Escape is Cancel: what was ticked since the dialog opened goes back.
  Loese(Mdi::Menu[Mdi::MENU_PARA]);
  ASSERT_TRUE(dialog->isVisible());
  Knopf(P::Button[P::BUT_LAENGE])->click();
  IniClass::UpdateIniFile("");
  ASSERT_EQ(IniClass::Lesen("", "MIDI", "NotenLang"), "0");
  QTest::keyClick(dialog, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(dialog->isHidden());
  EXPECT_TRUE(fenster_->Fenster()->isEnabled());
  IniClass::UpdateIniFile("");
  EXPECT_EQ(IniClass::Lesen("", "MIDI", "NotenLang"), "1");
  EXPECT_TRUE(Knopf(P::Button[P::BUT_LAENGE])->isChecked());
}

TEST_F(SettingsDialogTest, TheLanguageButtonReTextsEveryWindowAndQtsOwnTexts) {
  Loese(Mdi::Werkzeug[Mdi::TOOL_PARA]);
  ASSERT_TRUE(W(ParameterFenster)->isVisible());
  auto menue = [] { return Mdi::Menu[Mdi::MENU_FILE]->Text(); };
  auto qt = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(); };
  EXPECT_EQ(qt(), "Cancel");

  struct Sprache {
    std::string datei, titel, gruppe, abbrechen, standard;
  };
  const std::vector<Sprache> runde = {
      {"Datei   ", "Programmeinstellungen", "Allgemein", "Abbrechen", "Systemstandard"},
      {"", "", "", "Zrušit", "Výchozí systému"},
      {"File   ", "Program settings", "General", "Cancel", "System default"},
  };
  for (const Sprache& s : runde) {
    const int vorher = AktSprache;
    Knopf(P::Button[P::BUT_SPRACHE])->click();
    ASSERT_EQ(AktSprache, (vorher + 1) % 3);
    // The next tick shows every text again.
    ASSERT_TRUE(Warte([&] { return qt() == s.abbrechen; })) << qt();
    if (!s.datei.empty()) {
      EXPECT_EQ(menue(), s.datei);
      EXPECT_EQ(fenster_->Fenster()->menuBar()->actions()[0]->text().remove('&').toStdString(), s.datei);
      EXPECT_EQ(W(ParameterFenster)->windowTitle().toStdString(), s.titel);
      EXPECT_EQ(qobject_cast<QGroupBox*>(W(P::Panel[P::PAN_ALLG2]))->title().toStdString(), s.gruppe);
    } else {
      EXPECT_NE(menue(), "File   ");
      EXPECT_NE(menue(), "Datei   ");
    }
    // The device lists speak the language too.
    EXPECT_EQ(qobject_cast<QComboBox*>(W(P::Combo[P::COMB_AUDIO_OUT]))->itemText(0).toStdString(),
              s.standard);
    IniClass::UpdateIniFile("");
    EXPECT_EQ(IniClass::Value("", "Allgemein", "Sprache"), AktSprache);
  }
}

// Every page in every language: each control and caption shows whole, inside its group
// and its page, and no caption lies over a slider's ticks or another control.
TEST_F(SettingsDialogTest, EveryControlAndCaptionShowsWholeInTheThreeLanguages) {
  Loese(Mdi::Menu[Mdi::MENU_PARA]);
  QWidget* dialog = W(ParameterFenster);
  ASSERT_TRUE(dialog->isVisible());
  const QList<QAction*> items = Leiste()->actions();
  for (int sprache = 0; sprache < 3; ++sprache) {
    if (sprache > 0) {
      Knopf(P::Button[P::BUT_SPRACHE])->click();
      ASSERT_EQ(AktSprache, sprache);
      const std::string titel = W(ParameterFenster)->windowTitle().toStdString();
      ASSERT_TRUE(Warte([&] { return W(ParameterFenster)->windowTitle().toStdString() != titel; }));
    }
    for (int seite : {P::PAN_ALLG, P::PAN_MIDI_IN, P::PAN_MIDI_OUT}) {
      items[seite]->trigger();
      QApplication::processEvents();
      dialog->grab().save(QString::fromStdString(root_ + "/settings_" + std::to_string(sprache) + "_" +
                                                 std::to_string(seite) + ".png"));
      for (const std::string& fehler : layout_pruefung::Fehler(dialog))
        ADD_FAILURE() << "language " << sprache << ", page " << seite << ": " << fehler;
    }
  }
}

}  // namespace
