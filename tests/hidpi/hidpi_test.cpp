// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen of twice the density (QT_SCALE_FACTOR=2, offscreen): the
// canvas has twice the pixels of its widget, and a bar painted on it is the reviewed picture
// at 2x, sharp rather than enlarged. This program's one QApplication is made at that scale.

// clang-format off
// Before Qt, whose "slots" keyword would otherwise rewrite the fake's member of that name.
#include "ui/qt_programm_test.h"
// clang-format on

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QPushButton>
#include <QToolBar>
#include <cstring>
#include <memory>
#include <string>

#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "platform/canvas.h"
#include "practice/lauf_flags.h"
#include "practice/schuss_typ.h"
#include "shell/datei_oeffnen.h"
#include "shell/mdi.h"
#include "shell/mdi_bilder.h"
#include "shell/startup.h"
#include "sound/sound_typ.h"
#include "support/fake_clock.h"
#include "support/golden_image.h"
#include "support/temp_home.h"
#include "ui/haupt_fenster.h"
#include "ui/leinwand_widget.h"
#include "ui/main_window.h"
#include "ui/qt_fabrik.h"

namespace {

// Set before the application object exists, which reads it once.
const bool kDoppelteDichte = [] { return qputenv("QT_SCALE_FACTOR", "2"); }();

// The canvas's pixels as a picture of their own (Grab would give drawing units).
platform::Image Pixel(platform::Canvas& c) {
  platform::Image bild = platform::Image::Blank(c.PixelWidth(), c.PixelHeight());
  if (bild.Empty()) return bild;
  cairo_surface_t* ziel = bild.Surface();
  cairo_surface_flush(ziel);
  const unsigned char* von = c.Data();
  unsigned char* nach = cairo_image_surface_get_data(ziel);
  for (int y = 0; y < c.PixelHeight(); ++y)
    std::memcpy(nach + y * bild.Stride(), von + y * c.Stride(), static_cast<size_t>(c.PixelWidth()) * 4);
  cairo_surface_mark_dirty(ziel);
  return bild;
}

class HiDpiTest : public QtProgrammTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kDoppelteDichte);
    QtProgrammTest::SetUp();
  }
};

TEST_F(HiDpiTest, TheCanvasHasTwiceThePixelsOfItsWidget) {
  LeinwandWidget* widget = fenster_->Leinwand();
  ASSERT_EQ(widget->devicePixelRatioF(), 2.0);
  widget->JetztZeichnen();
  platform::Canvas& c = Leinwand();
  EXPECT_EQ(c.DeviceScale(), 2.0);
  EXPECT_EQ(c.Width(), widget->width());
  EXPECT_EQ(c.PixelWidth(), 2 * widget->width());
  EXPECT_EQ(c.PixelHeight(), 2 * widget->height());
  // What the widget shows has the canvas's pixels, not half of them.
  const QImage gezeigt = widget->grab().toImage();
  EXPECT_EQ(gezeigt.width(), c.PixelWidth());
}

TEST_F(HiDpiTest, ToolbarAndButtonPicturesHaveTheirVersionsOfTwiceTheSize) {
  // The toolbar's icons, cut from the strip of twice the size.
  QToolBar* leiste = fenster_->Fenster()->findChildren<QToolBar*>()[0];
  for (int item : {Mdi::TOOL_PLAY, Mdi::TOOL_PARA, Mdi::TOOL_SAVE}) {
    const QIcon icon = leiste->actions()[item]->icon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(96, 96))) << item;
    EXPECT_EQ(icon.pixmap(QSize(48, 48), 2.0).size(), QSize(96, 96)) << item;
  }
  // A picture button of the bar editor shows its picture of twice the size at the same size.
  auto* knopf = qobject_cast<QPushButton*>(QtGadgetFabrik::WidgetVon(Mdi::Button[Mdi::BUT_SONST]));
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(knopf->iconSize(), QSize(ButtonBild(21).Width(), ButtonBild(21).Height()));
  EXPECT_EQ(knopf->icon().pixmap(knopf->iconSize(), 2.0).width(), 2 * ButtonBild(21).Width());
}

TEST_F(HiDpiTest, ABarIsPaintedAtTwiceTheSizeAsReviewed) {
  const std::string bar = TaktePfad + "Takt7351001.tkt";
  WriteText(bar,
            "Format=vx-tw-v01\r\nMetrum=4|0|4\r\nRaster=24|125|0\r\nGewicht=0|0|0|0\r\n"
            "Note=0|1|12|2|0|1\r\nNote=12|1|12|2|0|1\r\nNote=24|1|24|2|0|1\r\nNote=48|1|12|4|0|1\r\n"
            "Note=60|1|12|1|0|1\r\nNote=72|2|24|0|0|1\r\n");
  ASSERT_TRUE(OeffneDatei(bar));
  fenster_->Leinwand()->JetztZeichnen();
  platform::Canvas& c = Leinwand();
  ASSERT_EQ(c.DeviceScale(), 2.0);
  EXPECT_TRUE(MatchesGolden(Pixel(c), SourcePath("tests/hidpi/golden/eighths_2x.png")));
}

}  // namespace
