// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: the shipped pictures, drawing operations on single pixels, text, grabbing,
// PNG and PDF output, and the golden-picture helper.
#include "platform/canvas.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/files.h"
#include "platform/system_font.h"
#include "support/golden_image.h"
#include "support/temp_home.h"

using platform::Blend;
using platform::Canvas;
using platform::Image;
using platform::Rgba;

namespace {

// Compares each of the four channels separately, so a blend that lands on a half (243.5 for 50 %
// red over 232 grey) still matches with the default tolerance of 1; alpha defaults to fully
// opaque.
bool Near(Rgba p, int r, int g, int b, int a = 255, int tolerance = 1) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance &&
         std::abs(p.a - a) <= tolerance;
}

// An opaque white picture of the given size.
Image WhitePicture(int w, int h) {
  // Grab returns an Image separate from the canvas, so the picture outlives the canvas made here.
  Canvas c(w, h);
  c.Clear(255, 255, 255);
  return c.Grab(0, 0, w, h);
}

}  // namespace

// --- pictures of the default data -------------------------------------------------------

struct ShippedPicture {
  // The file name is appended to "data:/" when the picture is loaded.
  const char* name;
  int width, height;
  // Only pictures marked true get the pixel checks; the others are checked for size alone.
  bool whiteShape;  // white on transparent, tinted by the drawing colour
};

TEST(ShippedPictures, DecodeWithTheirSizesAsWhiteShapesOnTransparentGround) {
  const ShippedPicture table[] = {
      {"Note96.png", 37, 85, true},      {"Note48.png", 28, 85, true},
      {"Note24.png", 28, 84, true},      {"Note12.png", 46, 84, true},
      {"Note6.png", 48, 85, true},       {"Note0.png", 27, 84, true},
      {"Pause24.png", 25, 71, true},     {"Pause12.png", 25, 71, true},
      {"Pause6.png", 32, 71, true},      {"KlammerWhite.png", 27, 320, true},
      {"Schlussel.png", 53, 158, true},  {"UntereKante.png", 95, 13, false},
      {"ObereKante.png", 95, 4, false},  {"RechteKante.png", 15, 466, false},
      {"LinkeKante.png", 14, 12, false},
  };
  for (const auto& entry : table) {
    SCOPED_TRACE(entry.name);
    std::string error;
    const Image image = platform::LoadImage(std::string("data:/") + entry.name, &error);
    ASSERT_FALSE(image.Empty()) << error;
    EXPECT_EQ(image.Width(), entry.width);
    EXPECT_EQ(image.Height(), entry.height);
    if (!entry.whiteShape) continue;
    // opaque counts fully covered pixels, and coloured counts any visible pixel whose colour is
    // not white.
    int opaque = 0, coloured = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        const Rgba p = image.Pixel(x, y);
        if (p.a == 255) ++opaque;
        // Passing p.a as the expected alpha makes the comparison ignore alpha, so semi-transparent
        // edge pixels count only if their colour strays more than 2 from white.
        if (p.a > 0 && !Near(p, 255, 255, 255, p.a, 2)) ++coloured;
      }
    EXPECT_GT(opaque, 50);
    EXPECT_EQ(coloured, 0);
    // The top-left corner must be ground, not shape, which rules out a picture decoded without
    // transparency.
    EXPECT_EQ(image.Pixel(0, 0).a, 0);
  }
}

TEST(ShippedPictures, HeadsAndStemsSitWhereTheBeamedNotesPutThem) {
  // Heads are centred on the handle row 73; stems stand at 24 to 26.5 like the beams' stems.
  for (const char* name : {"Note24.png", "Note12.png", "Note6.png", "Note0.png"}) {
    SCOPED_TRACE(name);
    const Image image = platform::LoadImage(std::string("data:/") + name);
    // Column 13 lies inside the head for these four notes, so one probe pair fits them all.
    EXPECT_EQ(image.Pixel(13, 73).a, 255);  // inside the head
    EXPECT_EQ(image.Pixel(13, 60).a, 0);    // above it
  }
  for (const char* name : {"Note48.png", "Note24.png", "Note12.png", "Note6.png"}) {
    SCOPED_TRACE(name);
    const Image image = platform::LoadImage(std::string("data:/") + name);
    // Column 25 is on the stem and column 22 just left of it, so the stem is at most a few pixels
    // wide and sits at the same column in each picture.
    EXPECT_EQ(image.Pixel(25, 10).a, 255);  // the stem
    EXPECT_EQ(image.Pixel(22, 10).a, 0);
  }
  // The clef's stem runs through its handle on the G line.
  EXPECT_EQ(platform::LoadImage("data:/Schlussel.png").Pixel(27, 97).a, 255);
}

TEST(ShippedPictures, MissingOrBrokenPicturesGiveAnErrorNotACrash) {
  std::string error;
  EXPECT_TRUE(platform::LoadImage("data:/NoSuchPicture.png", &error).Empty());
  // The error text names the missing file, so a caller can report which picture failed.
  EXPECT_NE(error.find("NoSuchPicture.png"), std::string::npos);

  const std::string good = *platform::ReadFile("data:/Note96.png");
  ASSERT_FALSE(platform::DecodePng(good).Empty());

  // Half the bytes keep a valid header but cut off the image data.
  std::string truncated = good.substr(0, good.size() / 2);
  std::string corrupted = good;
  // XOR-ing a 30-byte span past the header changes the stored data, and the decoder has to notice.
  for (size_t i = 60; i < 90 && i < corrupted.size(); ++i)
    corrupted[i] = static_cast<char>(corrupted[i] ^ 0x5a);
  std::string huge = good;  // a header claiming 100000 x 100000 pixels
  // In a PNG the IHDR width and height are big-endian 32-bit fields at byte offsets 16 and 20, so
  // both are overwritten here.
  for (int i : {16, 20}) {
    huge[i] = 0, huge[i + 1] = 0x01, huge[i + 2] = static_cast<char>(0x86),
    huge[i + 3] = static_cast<char>(0xa0);
  }
  for (const std::string& bytes :
       {std::string(), std::string("not a picture"), good.substr(0, 20), truncated, corrupted, huge}) {
    error.clear();
    EXPECT_TRUE(platform::DecodePng(bytes, &error).Empty());
    EXPECT_FALSE(error.empty());
  }
}

// --- drawing on pixels -------------------------------------------------------------------

TEST(CanvasDrawing, LinesCoverBothEndPixels) {
  struct Case {
    double x1, y1, x2, y2;
    std::vector<std::pair<int, int>> covered, clear;
  };
  const Case cases[] = {
      {10, 10, 20, 10, {{10, 10}, {15, 10}, {20, 10}}, {{9, 10}, {21, 10}, {15, 9}, {15, 11}}},
      {20, 10, 10, 10, {{10, 10}, {20, 10}}, {{9, 10}, {21, 10}}},
      {5, 3, 5, 12, {{5, 3}, {5, 12}}, {{5, 2}, {5, 13}, {4, 8}, {6, 8}}},
      {7, 7, 7, 7, {{7, 7}}, {{6, 7}, {8, 7}, {7, 6}, {7, 8}}},
  };
  for (const Case& c : cases) {
    Canvas canvas(32, 32);
    canvas.SetColor(0, 0, 0);
    canvas.DrawLine(c.x1, c.y1, c.x2, c.y2);
    // covered pixels must be fully opaque, so both end pixels are part of the line; the pixels in
    // clear, one step beyond each end and to each side, must stay untouched.
    for (auto [x, y] : c.covered)
      EXPECT_EQ(canvas.Pixel(x, y).a, 255) << c.x1 << "," << c.y1 << " at " << x << "," << y;
    for (auto [x, y] : c.clear)
      EXPECT_EQ(canvas.Pixel(x, y).a, 0) << c.x1 << "," << c.y1 << " at " << x << "," << y;
  }
  // A diagonal reaches into both end pixels and no further.
  Canvas diagonal(16, 16);
  // On a diagonal the end pixels are only partly covered by antialiasing, so the check asks for
  // more than half coverage rather than full opacity.
  diagonal.DrawLine(0, 0, 10, 10);
  EXPECT_GT(diagonal.Pixel(0, 0).a, 128);
  EXPECT_GT(diagonal.Pixel(10, 10).a, 128);
  EXPECT_EQ(diagonal.Pixel(11, 11).a, 0);
  // The scale stretches a line away from its start.
  Canvas scaled(32, 16);
  // With x scaled by 2 the start stays at 4 and the end moves to 4 + (9 - 4) * 2 = 14; pixel 14 is
  // covered and 15 is not.
  scaled.SetScale(2, 1);
  scaled.DrawLine(4, 5, 9, 5);
  EXPECT_EQ(scaled.Pixel(14, 5).a, 255);
  EXPECT_EQ(scaled.Pixel(15, 5).a, 0);
}

TEST(CanvasDrawing, ColourAlphaAndBlendModeOnAPixel) {
  Canvas canvas(8, 8);
  canvas.Clear(232, 232, 232);
  EXPECT_TRUE(Near(canvas.Pixel(3, 3), 232, 232, 232));

  canvas.SetColor(255, 0, 0);
  canvas.SetAlpha(0.5);
  canvas.SetBlend(Blend::kAlpha);
  canvas.DrawRect(0, 0, 4, 8);
  // The red is 0.5 * 255 + 0.5 * 232 = 243.5, which rounds to 244, and green and blue are 0.5 *
  // 232 = 116.
  EXPECT_TRUE(Near(canvas.Pixel(1, 1), 244, 116, 116)) << int(canvas.Pixel(1, 1).r);

  canvas.SetBlend(Blend::kSolid);  // alpha is ignored
  canvas.DrawRect(4, 0, 4, 8);
  EXPECT_TRUE(Near(canvas.Pixel(5, 1), 255, 0, 0));

  canvas.SetColor(300, -20, 128);  // clamped
  // Each channel is clamped to 0..255 on its own, and the colour keeps full alpha.
  EXPECT_EQ(canvas.Color(), (Rgba{255, 0, 128, 255}));
  canvas.SetAlpha(7);
  // An alpha above 1 is stored as 1.
  EXPECT_EQ(canvas.Alpha(), 1.0);

  canvas.Clear(10, 20, 30);  // whatever the drawing state
  EXPECT_TRUE(Near(canvas.Pixel(5, 1), 10, 20, 30));
}

TEST(CanvasDrawing, RectanglesAndOvalsHonourScaleAndNegativeSizes) {
  Canvas canvas(40, 40);
  canvas.SetColor(0, 0, 0);
  // A height of -1 extends the rectangle upwards from y 10, so it fills row 9 and leaves row 10
  // empty.
  canvas.DrawRect(10, 10, 5, -1);  // the row above y 10
  EXPECT_EQ(canvas.Pixel(12, 9).a, 255);
  EXPECT_EQ(canvas.Pixel(12, 10).a, 0);

  canvas.SetScale(0.5, 0.5);  // sizes halved, position kept
  // At half scale the 10 by 10 rectangle becomes 5 by 5 from (20, 20), so it covers 20..24 and
  // pixel 25 stays empty.
  canvas.DrawRect(20, 20, 10, 10);
  EXPECT_EQ(canvas.Pixel(20, 20).a, 255);
  EXPECT_EQ(canvas.Pixel(24, 24).a, 255);
  EXPECT_EQ(canvas.Pixel(25, 25).a, 0);

  Canvas oval(20, 20);
  oval.DrawOval(0, 0, 20, 20);
  // The oval fills its centre and leaves the corners of its bounding box untouched.
  EXPECT_EQ(oval.Pixel(10, 10).a, 255);
  EXPECT_EQ(oval.Pixel(0, 0).a, 0);
  EXPECT_EQ(oval.Pixel(19, 19).a, 0);
}

TEST(CanvasDrawing, PicturesAreTintedPlacedByTheirHandleAndScaled) {
  Image white = WhitePicture(4, 4);
  white.SetHandle(2, 2);
  Canvas canvas(40, 20);
  canvas.Clear(255, 255, 255);

  canvas.SetColor(1, 1, 1);
  // The handle (2, 2) is placed on (10, 10), so the 4 by 4 picture starts at 8.
  canvas.DrawImage(white, 10, 10);  // covers 8 .. 11
  EXPECT_TRUE(Near(canvas.Pixel(8, 8), 1, 1, 1));
  EXPECT_TRUE(Near(canvas.Pixel(11, 11), 1, 1, 1));
  EXPECT_TRUE(Near(canvas.Pixel(12, 12), 255, 255, 255));
  EXPECT_TRUE(Near(canvas.Pixel(7, 7), 255, 255, 255));

  canvas.SetColor(255, 0, 0);
  canvas.SetScale(2, 2);  // the handle scales too: covers 16 .. 23
  // The handle becomes (4, 4) and the picture 8 by 8, so it starts at 20 - 4 = 16 in x and 10 - 4
  // = 6 in y.
  canvas.DrawImage(white, 20, 10);
  EXPECT_TRUE(Near(canvas.Pixel(16, 6), 255, 0, 0));
  EXPECT_TRUE(Near(canvas.Pixel(23, 13), 255, 0, 0));
  EXPECT_TRUE(Near(canvas.Pixel(24, 10), 255, 255, 255));

  canvas.SetScale(0.5, 0.5);       // reduced pictures are kept: a new colour must still show
  // At half scale the handle becomes (1, 1) and the picture 2 by 2, so it starts at (29, 4).
  canvas.DrawImage(white, 30, 5);  // covers 29 .. 30
  EXPECT_TRUE(Near(canvas.Pixel(29, 4), 255, 0, 0));
  EXPECT_TRUE(Near(canvas.Pixel(30, 5), 255, 0, 0));
  EXPECT_TRUE(Near(canvas.Pixel(31, 5), 255, 255, 255));
  canvas.SetColor(0, 255, 0);
  // Drawing again at the same reduced size with a new colour must use the new tint, not the one
  // from the earlier draw.
  canvas.DrawImage(white, 30, 5);
  EXPECT_TRUE(Near(canvas.Pixel(29, 4), 0, 255, 0));

  canvas.SetScale(1, 1);
  canvas.SetColor(0, 0, 255);
  canvas.SetBlend(Blend::kAlpha);
  canvas.SetAlpha(0.5);
  canvas.DrawImage(white, 32, 10);
  // Blue at half alpha over white gives 0.5 * 255 = 127.5 in red and green, which rounds to 128,
  // and blue stays 255.
  EXPECT_TRUE(Near(canvas.Pixel(32, 10), 128, 128, 255));

  // A transparent picture leaves the canvas as it was.
  canvas.SetAlpha(1);
  // The blank picture is fully transparent, so even at alpha 1 nothing changes.
  canvas.DrawImage(Image::Blank(4, 4), 2, 2);
  EXPECT_TRUE(Near(canvas.Pixel(2, 2), 255, 255, 255));
}

TEST(CanvasDrawing, BadInputLeavesTheCanvasUsable) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Canvas canvas(10, 10);
  canvas.SetColor(0, 0, 0);
  // A NaN position, an infinite end point and a zero scale must each draw nothing; the loop below
  // checks that every pixel is still transparent.
  canvas.DrawRect(nan, 0, 5, 5);
  canvas.DrawLine(0, 0, std::numeric_limits<double>::infinity(), 3);
  canvas.SetScale(0, 0);
  canvas.DrawImage(WhitePicture(2, 2), 1, 1);
  canvas.DrawText("x", 1, 1);
  canvas.DrawOval(0, 0, 5, 5);
  canvas.SetScale(1, 1);
  canvas.DrawImage(Image(), 1, 1);  // no picture
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(canvas.Pixel(x, y).a, 0);
  // After all the bad calls, ordinary drawing still works and the canvas still reports Ok.
  canvas.DrawRect(2, 2, 1, 1);
  EXPECT_TRUE(canvas.Ok());
  EXPECT_EQ(canvas.Pixel(2, 2).a, 255);

  // A zero width and an overly large width both give a canvas that is not Ok.
  EXPECT_FALSE(Canvas(0, 10).Ok());
  EXPECT_FALSE(Canvas(40000, 10).Ok());
}

// --- text --------------------------------------------------------------------------------

class CanvasText : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // Every text test needs the font, so a failed load stops the test in SetUp.
    font_ = platform::LoadFont("data:/times.ttf", 52, &error);
    ASSERT_FALSE(font_.Empty()) << error;
  }
  platform::Font font_;
};

TEST_F(CanvasText, RendersInkAndMeasuresWidth) {
  Canvas canvas(200, 80);
  canvas.Clear(255, 255, 255);
  canvas.SetColor(0, 0, 0);
  canvas.SetFont(font_);
  // The text is drawn at (10, 5); the loop then finds how many pixels are dark and where the ink
  // starts.
  canvas.DrawText("34", 10, 5);
  int ink = 0, top = 80, left = 200;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 200; ++x)
      if (canvas.Pixel(x, y).r < 128) {
        ++ink;
        top = std::min(top, y);
        left = std::min(left, x);
      }
  EXPECT_GT(ink, 200);
  EXPECT_GE(left, 10);
  // The top limits show that the y coordinate is the top of the line box and not the baseline: the
  // ink starts more than 5 below it and within one font size of it.
  EXPECT_GT(top, 5 + 5);  // digits start below the top of the line box
  EXPECT_LT(top, 5 + 52);

  const double four = canvas.TextWidth("4");
  EXPECT_GT(four, 10);
  // Widths of the same glyph add up, so "44" measures exactly twice "4".
  EXPECT_NEAR(canvas.TextWidth("44"), 2 * four, 0.01);
  EXPECT_GT(canvas.TextHeight(), 52);
  EXPECT_LT(canvas.TextHeight(), 70);
  canvas.SetScale(0.5, 0.5);
  // TextWidth follows the canvas scale: at half scale "4" is half as wide.
  EXPECT_NEAR(canvas.TextWidth("4"), four / 2, 0.01);
  EXPECT_EQ(canvas.TextWidth(""), 0);
}

TEST_F(CanvasText, MalformedTextAndMissingFontsDoNoHarm) {
  Canvas canvas(100, 60);
  canvas.SetFont(font_);
  // The text holds invalid UTF-8 bytes and ends in a cut sequence; drawing it must not break the
  // canvas, which the rectangle below shows.
  canvas.DrawText(
      "a\xff\xfe"
      "b\xc3",
      0, 0);
  // A cut three-byte UTF-8 sequence still measures wider than 0.
  EXPECT_GT(canvas.TextWidth("\xe2\x82"), 0);  // drawn as "?"
  canvas.DrawRect(90, 50, 2, 2);
  EXPECT_EQ(canvas.Pixel(90, 50).a, 255);

  std::string error;
  EXPECT_TRUE(platform::LoadFont("data:/no-such-font.ttf", 52, &error).Empty());
  EXPECT_FALSE(error.empty());
  // A file that is not a font, and a size of 0, both give an empty font.
  EXPECT_TRUE(platform::LoadFont("data:/Tappwerk.Ini", 52, &error).Empty());
  EXPECT_TRUE(platform::LoadFont("data:/times.ttf", 0, &error).Empty());

  Canvas noFont(20, 20);  // text without a font draws nothing
  noFont.DrawText("x", 0, 0);
  EXPECT_EQ(noFont.TextWidth("x"), 0);
}

// --- grabbing and output -----------------------------------------------------------------

TEST(CanvasGrab, CopiesARegionWithTransparencyOutside) {
  Canvas canvas(20, 20);
  canvas.Clear(0, 0, 255);
  canvas.SetColor(255, 0, 0);
  canvas.DrawRect(5, 5, 4, 4);

  // The grab starts one pixel before the red square, so (0, 0) is blue ground and (1, 1) is red.
  const Image part = canvas.Grab(4, 4, 6, 6);
  ASSERT_FALSE(part.Empty());
  EXPECT_EQ(part.Width(), 6);
  EXPECT_EQ(part.Height(), 6);
  EXPECT_TRUE(Near(part.Pixel(0, 0), 0, 0, 255));
  EXPECT_TRUE(Near(part.Pixel(1, 1), 255, 0, 0));
  // A grabbed image starts with its handle at 0.
  EXPECT_EQ(part.HandleX(), 0);

  // Grabbed pixels outside the canvas are transparent: corner (0, 0) maps to canvas (-2, -2), and
  // (3, 3) maps to canvas (1, 1), which is blue.
  const Image corner = canvas.Grab(-2, -2, 4, 4);
  EXPECT_EQ(corner.Pixel(0, 0).a, 0);
  EXPECT_TRUE(Near(corner.Pixel(3, 3), 0, 0, 255));

  // A zero-width region gives an empty image.
  EXPECT_TRUE(canvas.Grab(0, 0, 0, 5).Empty());

  // The grabbed picture is a copy: later drawing does not change it.
  canvas.Clear(0, 0, 0);
  EXPECT_TRUE(Near(part.Pixel(1, 1), 255, 0, 0));
}

// --- dense screens ------------------------------------------------------------------------

TEST(CanvasDensity, TwiceTheDensityDrawsTheSameShapesWithTwiceThePixels) {
  Canvas canvas(20, 10);
  // Width and Height stay in drawing units, while PixelWidth and PixelHeight are multiplied by the
  // density.
  ASSERT_TRUE(canvas.SetDeviceScale(2));
  EXPECT_EQ(canvas.Width(), 20);  // the units everything is drawn in stay
  EXPECT_EQ(canvas.Height(), 10);
  EXPECT_EQ(canvas.PixelWidth(), 40);
  EXPECT_EQ(canvas.PixelHeight(), 20);
  canvas.Clear(0, 0, 255);
  canvas.SetColor(255, 0, 0);
  canvas.DrawRect(3, 2, 2, 1);
  canvas.DrawLine(10, 5, 12, 5);  // one unit thick: two pixels, both end units covered
  // Sharp edges: every pixel is either the shape or the ground, none a blend.
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 20; ++y) {
      // The rectangle (3, 2, 2, 1) times 2 covers pixels x 6..9 and y 4..5; the line covers units
      // 10..12, which is pixels 20..25, at one unit thick, which is rows 10..11.
      const bool rect = x >= 6 && x < 10 && y >= 4 && y < 6;
      const bool line = x >= 20 && x < 26 && y >= 10 && y < 12;
      const Rgba p = canvas.Pixel(x, y);
      EXPECT_TRUE(rect || line ? Near(p, 255, 0, 0) : Near(p, 0, 0, 255)) << x << "," << y;
    }
  }
  // A resize keeps the density; a grab is the picture in drawing units.
  ASSERT_TRUE(canvas.Resize(30, 12));
  EXPECT_EQ(canvas.PixelWidth(), 60);
  // The grab is 30 wide in units even though the canvas has 60 pixels across.
  EXPECT_EQ(canvas.Grab(0, 0, 30, 12).Width(), 30);
  // A density below 1 and a NaN density are both refused, and the density already set stays.
  EXPECT_FALSE(canvas.SetDeviceScale(0.5));
  EXPECT_FALSE(canvas.SetDeviceScale(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(canvas.DeviceScale(), 2);
}

TEST(CanvasDensity, APictureThatWouldBeEnlargedUsesItsVersionOfTwiceTheSize) {
  // The plain picture is white, its version of twice the size has a black left half: which
  // one was drawn shows in the pixels.
  Image bild = WhitePicture(4, 4);
  Canvas doppelt(8, 8);
  doppelt.Clear(255, 255, 255);
  doppelt.SetColor(0, 0, 0);
  doppelt.DrawRect(0, 0, 4, 8);
  // The twice-size version is 8 by 8 with a black left half, while the plain picture is all white.
  bild.SetTwice(doppelt.Grab(0, 0, 8, 8));
  bild.SetHandle(1, 1);

  struct Fall {
    double dichte, massstab;
    bool doppeltesBild;
  };
  // In these cases the picture is drawn at density times scale: the cases with a product of 2 must
  // use the twice-size version, and those with a product of 1 the plain picture.
  for (const Fall& f : {Fall{1, 1, false}, Fall{2, 1, true}, Fall{2, 0.5, false}, Fall{1, 2, true}}) {
    SCOPED_TRACE(testing::Message() << "density " << f.dichte << ", scale " << f.massstab);
    Canvas canvas(20, 20);
    ASSERT_TRUE(canvas.SetDeviceScale(f.dichte));
    canvas.Clear(0, 0, 255);
    canvas.SetScale(f.massstab, f.massstab);
    canvas.DrawImage(bild, 5, 5);  // handle at (5, 5): the picture starts at 5 - 1 * scale
    const double links = 5 - f.massstab;
    // For density 2 and scale 1: links = 4, px = 4.5 * 2 = 9 and py = 5 * 2 = 10.
    const int px = static_cast<int>((links + 0.5) * f.dichte);  // a pixel in its left half
    const int py = static_cast<int>((links + f.massstab) * f.dichte);
    EXPECT_TRUE(f.doppeltesBild ? Near(canvas.Pixel(px, py), 0, 0, 0, 255, 8)
                                : Near(canvas.Pixel(px, py), 255, 255, 255, 255, 8));
    // Either way the picture covers the same place.
    const int ende = static_cast<int>((links + 4 * f.massstab) * f.dichte);
    EXPECT_TRUE(Near(canvas.Pixel(ende + 1, py), 0, 0, 255, 255, 8));
    EXPECT_FALSE(Near(canvas.Pixel(ende - 1, py), 0, 0, 255, 255, 8));
  }
}

class CanvasOutput : public TempHome {};

TEST_F(CanvasOutput, WritesPngAndRefusesTheDataStore) {
  Canvas canvas(12, 7);
  canvas.Clear(232, 232, 232);
  canvas.SetColor(1, 2, 3);
  canvas.DrawRect(2, 2, 3, 3);
  const std::string path = root_ + "/canvas.png";
  std::string error;
  // The written file is loaded back and compared with the canvas pixel by pixel at two points,
  // inside and outside the rectangle.
  ASSERT_TRUE(canvas.WritePng(path, &error)) << error;
  const Image back = platform::LoadImage(path);
  ASSERT_EQ(back.Width(), 12);
  EXPECT_EQ(back.Pixel(3, 3), canvas.Pixel(3, 3));
  EXPECT_EQ(back.Pixel(0, 0), canvas.Pixel(0, 0));

  // Paths in the "data:/" store cannot be written, and the failure fills the error.
  EXPECT_FALSE(canvas.WritePng("data:/canvas.png", &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(CanvasOutput, ResizeKeepsTheDrawingState) {
  Canvas canvas(10, 10);
  canvas.SetColor(9, 8, 7);
  canvas.SetScale(2, 3);
  // A resize changes only the size: the colour and scale set before it stay.
  ASSERT_TRUE(canvas.Resize(30, 20));
  EXPECT_EQ(canvas.Width(), 30);
  EXPECT_EQ(canvas.Height(), 20);
  EXPECT_EQ(canvas.Color(), (Rgba{9, 8, 7, 255}));
  EXPECT_EQ(canvas.ScaleY(), 3);
  // A negative size fails and keeps the old size.
  EXPECT_FALSE(canvas.Resize(-1, 5));
  EXPECT_EQ(canvas.Width(), 30);
}

TEST_F(CanvasOutput, DrawsOnAPdfPage) {
  std::string pdf;
  // The PDF surface writes its output through this callback, which appends every chunk to the
  // string pdf passed as the closure.
  cairo_surface_t* page = cairo_pdf_surface_create_for_stream(
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &pdf, 595, 842);
  {
    // The canvas is kept inside its own block so it is destroyed before cairo_surface_finish runs
    // on the page.
    Canvas canvas(page);
    ASSERT_TRUE(canvas.Ok());
    // A canvas drawing on a given surface reports a width of 0.
    EXPECT_EQ(canvas.Width(), 0);
    canvas.SetColor(0, 0, 0);
    canvas.DrawRect(10, 10, 100, 2);
    canvas.DrawOval(50, 50, 10, 10);
    canvas.DrawLine(0, 0, 100, 100);
    canvas.DrawImage(platform::LoadImage("data:/Note24.png"), 200, 200);
    canvas.SetFont(platform::LoadFont("data:/times.ttf", 52));
    canvas.DrawText("4", 300, 300);
    // Grab and WritePng are refused on a PDF page, but the canvas stays Ok.
    EXPECT_TRUE(canvas.Grab(0, 0, 10, 10).Empty());
    EXPECT_FALSE(canvas.WritePng(root_ + "/page.png"));
    EXPECT_TRUE(canvas.Ok());
  }
  cairo_surface_finish(page);
  EXPECT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(page);
  // rfind with position 0 checks that the output starts with the PDF header.
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_GT(pdf.size(), 1000u);
  // One A4 page carrying the picture and the embedded font of the text.
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
  // 595 by 842 points is the A4 size the surface was created with.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 595 842 ]"), std::string::npos);
  EXPECT_NE(pdf.find("/Subtype /Image"), std::string::npos);
  EXPECT_NE(pdf.find("/FontFile"), std::string::npos);
}

// --- golden pictures ---------------------------------------------------------------------

class GoldenImage : public TempHome {};

TEST_F(GoldenImage, ComparesWithToleranceAndLeavesActualAndDiffOnFailure) {
  ::unsetenv("TAPPWERK_UPDATE_GOLDEN");
  Canvas canvas(30, 20);
  canvas.Clear(255, 255, 255);
  canvas.SetColor(0, 0, 0);
  canvas.DrawRect(5, 5, 10, 10);
  const Image picture = canvas.Grab(0, 0, 30, 20);
  const std::string golden = root_ + "/bar.png";
  const std::string actual = GoldenOutputPath(golden, ".actual.png");
  const std::string diff = GoldenOutputPath(golden, ".diff.png");
  EXPECT_EQ(std::filesystem::path(actual).filename(), "bar.actual.png");
  // The output files are placed under a different directory than the golden picture.
  EXPECT_NE(std::filesystem::path(actual).parent_path(), std::filesystem::path(root_));

  // With no golden file the match fails and leaves the actual picture for inspection.
  EXPECT_FALSE(MatchesGolden(picture, golden));  // no golden picture yet
  EXPECT_TRUE(std::filesystem::exists(actual));
  ASSERT_TRUE(platform::WritePng(picture, golden));

  EXPECT_TRUE(MatchesGolden(picture, golden));
  EXPECT_FALSE(std::filesystem::exists(actual));  // stale output is removed

  // A colour of 250 on a white pixel differs by 5 in each channel, which the tolerance accepts.
  canvas.SetColor(250, 250, 250);  // one slightly different pixel is within tolerance
  canvas.DrawRect(20, 2, 1, 1);
  EXPECT_TRUE(MatchesGolden(canvas.Grab(0, 0, 30, 20), golden));

  canvas.SetColor(255, 0, 0);  // a changed block is not
  canvas.DrawRect(20, 10, 5, 5);
  EXPECT_FALSE(MatchesGolden(canvas.Grab(0, 0, 30, 20), golden));
  ASSERT_TRUE(std::filesystem::exists(actual));
  ASSERT_TRUE(std::filesystem::exists(diff));
  const Image diffPicture = platform::LoadImage(diff);
  // In the diff, changed pixels show in red and unchanged ones in grey, with equal red and green.
  EXPECT_GT(diffPicture.Pixel(22, 12).r, 127);
  EXPECT_EQ(diffPicture.Pixel(22, 12).g, 0);
  EXPECT_EQ(diffPicture.Pixel(1, 1).r, diffPicture.Pixel(1, 1).g);  // unchanged: grey

  // A picture of a different size never matches.
  EXPECT_FALSE(MatchesGolden(canvas.Grab(0, 0, 10, 10), golden));  // another size
  EXPECT_NE(SourcePath("tests/support/golden_image.h"), "");
  EXPECT_TRUE(std::filesystem::exists(SourcePath("tests/support/golden_image.h")));
  // A golden picture in the source tree leaves its output at the same place in the build.
  const std::string mirrored = GoldenOutputPath(SourcePath("tests/notation/golden/x.png"), ".diff.png");
  const std::string tail = "/test-output/tests/notation/golden/x.diff.png";
  // The output path ends in the golden picture's path inside the source tree, placed under
  // test-output and not inside the source tree itself.
  EXPECT_EQ(mirrored.substr(mirrored.size() - tail.size()), tail);
  EXPECT_EQ(mirrored.find(SourcePath("tests")), std::string::npos);
}

TEST_F(GoldenImage, UpdatingRewritesThePictureAndNeverPasses) {
  struct UpdateSwitch {
    // Setting the variable in the constructor and clearing it in the destructor limits update mode
    // to the inner block.
    UpdateSwitch() { ::setenv("TAPPWERK_UPDATE_GOLDEN", "1", 1); }
    ~UpdateSwitch() { ::unsetenv("TAPPWERK_UPDATE_GOLDEN"); }
  };
  Canvas canvas(8, 8);
  canvas.Clear(0, 0, 255);
  const std::string golden = root_ + "/update.png";
  {
    UpdateSwitch update;
    // In update mode the match reports failure even though it writes the golden picture.
    EXPECT_FALSE(MatchesGolden(canvas.Grab(0, 0, 8, 8), golden));
  }
  ASSERT_TRUE(std::filesystem::exists(golden));
  // Once update mode is off, the picture written during the update matches.
  EXPECT_TRUE(MatchesGolden(canvas.Grab(0, 0, 8, 8), golden));
}

// --- system fonts ---------------------------------------------------------------------------

TEST(SystemFonts, FindTheTextFontsByFamilyAndNoSubstituteForAMissingOne) {
  EXPECT_NE(platform::SystemFontFile("Liberation Serif").find("LiberationSerif-Regular"), std::string::npos);
  // The family is looked up regardless of case.
  EXPECT_NE(platform::SystemFontFile("liberation sans").find("LiberationSans-Regular"), std::string::npos);
  // An unknown family and an empty name both give an empty path rather than some other font.
  EXPECT_EQ(platform::SystemFontFile("No Such Family Tappwerk"), "");
  EXPECT_EQ(platform::SystemFontFile(""), "");
}

// --- frames made from a kept picture ------------------------------------------------------

// Every pixel a drawing changes lies in what the drawing reported, at either density, and
// copying those rectangles back from the picture before it gives the picture exactly.
TEST(CanvasDamage, DrawingReportsThePixelsItTouchesAndCopyingThemBackRestoresThePicture) {
  const platform::Font font = platform::LoadFont("data:/times.ttf", 52);
  ASSERT_FALSE(font.Empty());
  for (double dichte : {1.0, 2.0}) {
    SCOPED_TRACE(dichte);
    Canvas vorher(120, 80);
    ASSERT_TRUE(vorher.SetDeviceScale(dichte));
    vorher.Clear(232, 232, 232);
    vorher.SetColor(1, 1, 1);
    vorher.DrawRect(10, 10, 100, 1);  // something standing under the drawing
    Canvas bild(120, 80);
    ASSERT_TRUE(bild.SetDeviceScale(dichte));
    // bild starts as an exact pixel copy of vorher, so any difference after drawing comes from the
    // drawing below.
    ASSERT_TRUE(bild.CopyFrom(vorher));

    std::vector<platform::PixelRect> bereiche;
    // From here on each drawing call adds the pixel rectangle it touched to bereiche; passing
    // nullptr stops the tracking.
    bild.TrackDamage(&bereiche);
    bild.SetBlend(Blend::kAlpha);
    bild.SetColor(255, 0, 0);
    // The fractional positions and sizes make antialiased edges that reach into neighbouring
    // pixels, which the reported rectangles must include.
    bild.DrawOval(20.3, 30.6, 7.5, 7.5);
    bild.DrawRect(2.5, 60.25, 30, 3);
    bild.SetScale(2, 0.5);
    bild.DrawLine(40, 40, 60, 70);
    bild.SetScale(0.3, 0.3);
    bild.SetFont(font);
    bild.DrawText("12", 70, 20);
    bild.SetScale(1, 1);
    bild.DrawImage(WhitePicture(9, 5), 100.5, 70.5);
    bild.TrackDamage(nullptr);
    // The five calls, oval, rectangle, line, text and picture, give exactly five rectangles.
    ASSERT_EQ(bereiche.size(), 5u);
    EXPECT_NE(bereiche[0].what, bereiche[1].what);

    int geaendert = 0;
    for (int y = 0; y < bild.PixelHeight(); ++y) {
      for (int x = 0; x < bild.PixelWidth(); ++x) {
        const Rgba a = bild.Pixel(x, y), b = vorher.Pixel(x, y);
        if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) continue;
        ++geaendert;
        const bool gemeldet =
            std::any_of(bereiche.begin(), bereiche.end(), [&](const platform::PixelRect& r) {
              // Each changed pixel must lie inside at least one reported rectangle, with the right
              // and bottom edges excluded.
              return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            });
        EXPECT_TRUE(gemeldet) << x << "," << y;
      }
    }
    EXPECT_GT(geaendert, 100);

    // Copying back only the reported rectangles must restore the whole buffer; memcmp over Stride
    // times PixelHeight compares every byte, row padding included.
    ASSERT_TRUE(bild.CopyFrom(vorher, bereiche));
    EXPECT_EQ(
        std::memcmp(bild.Data(), vorher.Data(), static_cast<size_t>(bild.Stride()) * bild.PixelHeight()), 0);
    Canvas anders(121, 80);
    // Canvases with a different pixel size cannot be copied.
    EXPECT_FALSE(bild.CopyFrom(anders));  // only between canvases of one pixel size
  }
}
