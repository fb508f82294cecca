// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped button pictures, toolbar strip and traffic lights: each is in the default data,
// decodes, fits every button that shows it and leaves its ground transparent, so that the
// button's own colour (selected, unselected, search state) shows through.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/png_image.h"

namespace {

// Width and height in pixels of a panel that shows a picture. A picture only has to fit inside it,
// not match it.
struct Size {
  int width, height;
};

// Each picture must fit every panel listed for it, so its largest allowed size is the smaller of
// each dimension. ButtonNote1.png, for example, is shown in 77 x 47 and 68 x 32 panels, so it may
// be at most 68 wide and 32 high.
struct Shown {
  const char* file;
  std::vector<Size> buttons;  // the panels the main window or the settings dialog shows it in
};

// Lengths 77 x 47, search grid 68 x 32, pitches 48 x 47, beams 72 x 36, staves 60 x 44,
// tie button 90 x 36, traffic light panel 40 x 100.
const std::vector<Shown>& Pictures() {
  // A function-local static, built on the first call and returned by reference after that, so the
  // test does not rebuild the table.
  static const std::vector<Shown> kPictures = {
      {"ButtonNote1.png", {{77, 47}, {68, 32}}},
      {"ButtonNote2.png", {{77, 47}, {68, 32}}},
      {"ButtonNote4.png", {{77, 47}, {68, 32}}},
      {"ButtonNote8.png", {{77, 47}, {68, 32}}},
      {"ButtonNote16.png", {{77, 47}, {68, 32}}},
      {"ButtonPause1.png", {{77, 47}}},
      {"ButtonPause2.png", {{77, 47}}},
      {"ButtonPause4.png", {{77, 47}}},
      {"ButtonPause8.png", {{77, 47}}},
      {"ButtonPause16.png", {{77, 47}}},
      {"Balken1.png", {{72, 36}}},
      {"Balken2.png", {{72, 36}}},
      {"Balken3.png", {{72, 36}}},
      {"Balken4.png", {{72, 36}}},
      {"Balken6.png", {{72, 36}}},
      {"ButtonSystemOben.png", {{60, 44}}},
      {"ButtonSystemUnten.png", {{60, 44}, {68, 32}}},
      {"ButtonSystemUntenGrau.png", {{60, 44}}},
      {"ButtonSystemObenGrau.png", {{60, 44}}},
      {"ButtonHalte.png", {{90, 36}, {68, 32}}},
      {"Button248.png", {{68, 32}}},
      {"Button3612.png", {{68, 32}}},
      {"ButtonDotted.png", {{68, 32}}},
      {"ButtonTriole.png", {{68, 32}}},
      {"ButtonZwei.png", {{68, 32}}},
      {"ButtonX8.png", {{68, 32}}},
      {"Button_C.png", {{48, 47}}},
      {"Button_D.png", {{48, 47}}},
      {"Button_E.png", {{48, 47}}},
      {"Button_F.png", {{48, 47}}},
      {"Button_G.png", {{48, 47}}},
      {"Button_A.png", {{48, 47}}},
      {"ButtonRandom.png", {{48, 47}}},
      {"ButtonPause.png", {{48, 47}, {68, 32}}},
      {"AmpelRot.png", {{40, 100}}},
      {"AmpelGelb.png", {{40, 100}}},
      {"AmpelGrun.png", {{40, 100}}},
  };
  return kPictures;
}

// An unreadable file returns an empty Image and records no failure here. A file that is read but
// does not decode records a non-fatal failure with the file name and the decoder's reason. Callers
// therefore check the result themselves before using its size or pixels.
platform::Image Load(const std::string& file) {
  const auto bytes = platform::ReadFile(std::string("data:/") + file);
  if (!bytes) return {};
  std::string error;
  platform::Image image = platform::DecodePng(*bytes, &error);
  EXPECT_TRUE(image) << file << ": " << error;
  return image;
}

// Pixels at least half covered inside the rectangle.
int InkPixels(const platform::Image& image, int x0, int y0, int w, int h) {
  // Pixels with alpha of at least 128 are counted. The rectangle is read as given, so callers keep
  // it inside the image.
  int count = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) count += image.Pixel(x, y).a >= 128;
  return count;
}

TEST(ButtonPictures, EachIsShippedFitsItsButtonsAndKeepsItsGroundClear) {
  for (const Shown& shown : Pictures()) {
    SCOPED_TRACE(shown.file);
    ASSERT_TRUE(platform::FileExists(std::string("data:/") + shown.file));
    const platform::Image image = Load(shown.file);
    ASSERT_TRUE(image);
    for (const Size& button : shown.buttons) {
      EXPECT_LE(image.Width(), button.width);
      EXPECT_LE(image.Height(), button.height);
    }
    // Without this lower bound, a fully transparent picture would pass the corner checks that
    // follow.
    EXPECT_GT(InkPixels(image, 0, 0, image.Width(), image.Height()), 20) << "nothing drawn";
    const int right = image.Width() - 1, bottom = image.Height() - 1;
    // Only the four corner pixels are sampled, and each must be fully transparent. An alpha of 1
    // already fails.
    for (auto [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}})
      EXPECT_EQ(image.Pixel(x, y).a, 0) << "corner " << x << "," << y << " is not transparent";
  }
}

TEST(ButtonPictures, GreyStavesAreGreyAndColouredStavesAreNot) {
  // The pressed stave button shows the coloured picture, the other one the grey picture.
  auto Saturated = [](const platform::Image& image) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        const platform::Rgba p = image.Pixel(x, y);
        const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
        // A pixel counts when it is at least half opaque and its channels spread by more than 60.
        // For example, (200, 100, 100) spreads by 100 and counts, while (120, 120, 125) spreads by
        // 5 and does not.
        count += p.a >= 128 && hi - lo > 60;
      }
    return count;
  };
  for (const char* file : {"ButtonSystemOben.png", "ButtonSystemUnten.png"})
    EXPECT_GT(Saturated(Load(file)), 20) << file;
  for (const char* file : {"ButtonSystemObenGrau.png", "ButtonSystemUntenGrau.png"})
    EXPECT_EQ(Saturated(Load(file)), 0) << file;
}

TEST(ButtonPictures, ToolbarStripHasTwentyIconsWithTheUnusedPlacesEmpty) {
  const platform::Image strip = Load("toolbar.png");
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip.Width(), 960);
  // The 960 x 48 strip gives 20 square places of 48 px. Place i spans x from 48 * i to 48 * i +
  // 47.
  ASSERT_EQ(strip.Height(), 48);
  for (int i = 0; i < 20; ++i) {
    // Places 5, 12 and 16 to 19 must hold no ink at all. Every other place needs more than 150 of
    // its 2304 pixels.
    const bool unused = i == 5 || i == 12 || i >= 16;
    const int ink = InkPixels(strip, 48 * i, 0, 48, 48);
    if (unused)
      EXPECT_EQ(ink, 0) << "icon " << i << " should be empty";
    else
      EXPECT_GT(ink, 150) << "icon " << i << " is missing";
  }
}

TEST(ButtonPictures, SettingsStripHasTheGearInAndOutWithTheOtherPlacesEmpty) {
  const platform::Image strip = Load("toolbar2.png");
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip.Width(), 480);
  ASSERT_EQ(strip.Height(), 48);
  const platform::Image haupt = Load("toolbar.png");
  for (int i = 0; i < 10; ++i) {
    const int ink = InkPixels(strip, 48 * i, 0, 48, 48);
    // Of the ten places, only 0, 2 and 3 carry an icon. The rest must be empty.
    if (i == 0 || i == 2 || i == 3)
      EXPECT_GT(ink, 150) << "icon " << i << " is missing";
    else
      EXPECT_EQ(ink, 0) << "icon " << i << " should be empty";
  }
  // The gear is the main toolbar's settings icon.
  int anders = 0;
  // Only alpha is compared, so the gear must have the same shape as place 13 of toolbar.png (x
  // from 624 to 671), while its colours may differ.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) anders += strip.Pixel(x, y).a != haupt.Pixel(13 * 48 + x, y).a;
  EXPECT_EQ(anders, 0);
}

}  // namespace
