// SPDX-License-Identifier: GPL-3.0-or-later
// The progress page on the offscreen platform: opened from the Options menu over the
// disabled main window, its chart widget showing the three sample runs of a lesson as the
// reviewed picture does, and closed by its button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <memory>
#include <string>

#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/kopiere.h"
#include "base/localization.h"
#include "platform/files.h"
#include "practice/lauf_flags.h"
#include "practice/uebungs_chronik.h"
#include "qt_test_helfer.h"
#include "shell/fortschritt_seite.h"
#include "shell/mdi.h"
#include "support/beispiel_chronik.h"
#include "support/fake_clock.h"
#include "support/golden_image.h"
#include "support/temp_home.h"
#include "ui/main_window.h"
#include "ui/qt_gadget.h"

namespace {

using F = FortschrittSeite;

// Fixture that puts a sample practice history under a fake clock into a temporary home and shows
// the main window over it.
class ProgressWindowTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    EnsureApp();
    LocalizationResetForTest();
    LegeOrdnerAn();
    platform::MakeFolders(ApiClass::AppPfad());
    SetzeUhr(&uhr_);
    AktModus = 0;
    AutoStartZeit = 0;
    // Each sample entry must be stored before the main window is made, so the progress page has
    // the runs to chart.
    for (const ChronikEintrag& e : BeispielChronik()) ASSERT_TRUE(ChronikAnhaengen(e));
    fenster_ = std::make_unique<MainWindow>();
    fenster_->Verbinde();
    fenster_->Zeige();
    QApplication::processEvents();
  }
  // Undoes SetUp in reverse: the window goes first, while the clock and globals it may still read
  // are set.
  void TearDown() override {
    fenster_.reset();
    SetzeUhr(nullptr);
    AktModus = UebungLaeuft = ErwartungenAn = TaktAnzeigen = 0;
    AutoStartZeit = 0;
    LocalizationResetForTest();
    TempHome::TearDown();
  }

  FakeClock uhr_;
  std::unique_ptr<MainWindow> fenster_;
};

TEST_F(ProgressWindowTest, OptionsProgressShowsTheChartsOfTheLessonPractisedLast) {
  auto* eintrag = dynamic_cast<QtAktionGadget*>(Mdi::Menu[Mdi::MENU_FORTSCHRITT]);
  ASSERT_NE(eintrag, nullptr);
  ASSERT_TRUE(eintrag->Aktion()->isEnabled());
  EXPECT_EQ(eintrag->Aktion()->shortcut().toString().toStdString(), "Ctrl+G");
  eintrag->Aktion()->trigger();
  // The menu action opens the page through the event loop, so the test waits rather than checking
  // at once.
  ASSERT_TRUE(Warte([] { return W(F::Fenster)->isVisible(); }));
  EXPECT_FALSE(W(Mdi::Fenster)->isEnabled());
  EXPECT_EQ(qobject_cast<QComboBox*>(W(F::Lektion))->currentText().toStdString(), "Grundlagen");

  QWidget* diagramm = W(F::Diagramm);
  // The chart must have exactly the picture size, or the comparison with the stored picture cannot
  // match.
  ASSERT_EQ(diagramm->size(), QSize(F::kBildBreite, F::kBildHoehe));
  // Lets pending paint events run so the grab shows the finished chart.
  QApplication::processEvents();
  const std::string bild = root_ + "/seite.png";
  // The grab goes to a PNG in the temporary home and is read back through platform::DecodePng
  // before the comparison.
  ASSERT_TRUE(diagramm->grab().toImage().save(QString::fromStdString(bild), "PNG"));
  const std::optional<std::string> bytes = platform::ReadFile(bild);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(MatchesGolden(platform::DecodePng(*bytes), SourcePath("tests/shell/golden/fortschritt.png")));

  qobject_cast<QAbstractButton*>(W(F::Button[F::BUT_ZU]))->click();
  // Closing also goes through the event loop; the main window is enabled again once the page is
  // gone.
  ASSERT_TRUE(Warte([] { return !W(F::Fenster)->isVisible(); }));
  EXPECT_TRUE(W(Mdi::Fenster)->isEnabled());
}

}  // namespace
