// SPDX-License-Identifier: GPL-3.0-or-later
// Golden-picture comparison: premultiplied pixels compared channel by channel; a red-on-grey
// diff picture shows where they differ.
#include "support/golden_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

bool UpdateRequested() {
  const char* v = std::getenv("TAPPWERK_UPDATE_GOLDEN");
  return v && std::strcmp(v, "1") == 0;
}

// Returns the largest absolute difference over the four bytes of two pixel words, from 0 to 255;
// for example 0xff102030 against 0xff10202a gives 6, since only the low byte differs.
int ChannelDiff(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8)
    worst = std::max(worst,
                     std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
  return worst;
}

// Reads the pixel at (x, y) as one raw 32-bit word, stepping rows by the stride. memcpy makes no
// assumption about alignment, and both pictures are read the same way, so the byte order of the
// channels never changes a comparison.
std::uint32_t PixelWord(const platform::Image& image, int x, int y) {
  std::uint32_t v;
  std::memcpy(&v, image.Data() + static_cast<size_t>(y) * image.Stride() + 4 * static_cast<size_t>(x), 4);
  return v;
}

// Grey, faded copy of the golden picture with the differing pixels in red.
platform::Image DiffPicture(const platform::Image& golden, const platform::Image& actual, int channel) {
  // Takes its size from the golden picture; MatchesGolden only calls this once both pictures have
  // the same width and height.
  platform::Image diff = platform::Image::Blank(golden.Width(), golden.Height());
  cairo_surface_t* s = diff.Surface();
  // Flushes before the raw bytes are written, and marks the surface dirty afterwards, so cairo
  // neither overwrites nor misses the new pixels.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < golden.Height(); ++y)
    for (int x = 0; x < golden.Width(); ++x) {
      const std::uint32_t g = PixelWord(golden, x, y), a = PixelWord(actual, x, y);
      const int d = ChannelDiff(g, a);
      std::uint32_t out;
      if (d > channel) {
        // The red deepens with the difference: d = 9 gives 137, and any d of 127 or more gives
        // 255.
        const std::uint32_t red = 128 + std::min(127, d);
        out = 0xff000000u | (red << 16);
      } else {
        const platform::Rgba p = golden.Pixel(x, y);
        // Weights the channels 3:6:1, then adds the transparent part as white. Opaque white gives
        // 255 + 0 = 255, and alpha 0 gives 0 + 255 = 255.
        const int lum = (p.r * 3 + p.g * 6 + p.b) / 10 * p.a / 255 + (255 - p.a);
        // Moves the grey three quarters of the way to white: lum 0 becomes 255 - 63 = 192, and lum
        // 255 stays 255.
        const std::uint32_t faded = 255 - (255 - lum) / 4;
        out = 0xff000000u | (faded << 16) | (faded << 8) | faded;
      }
      std::memcpy(data + static_cast<size_t>(y) * stride + 4 * static_cast<size_t>(x), &out, 4);
    }
  cairo_surface_mark_dirty(s);
  return diff;
}

std::filesystem::path SourceRoot() { return std::filesystem::path(TAPPWERK_SOURCE_DIR); }

}  // namespace

std::string GoldenOutputPath(const std::string& goldenPath, const std::string& suffix) {
  namespace fs = std::filesystem;
  const fs::path golden = fs::absolute(goldenPath).lexically_normal();
  fs::path relative = golden.lexically_relative(SourceRoot().lexically_normal());
  // A golden picture outside the source tree yields a relative path starting with "..", so only
  // its file name is mirrored.
  if (relative.empty() || *relative.begin() == "..") relative = golden.filename();
  // Drops ".png", so the suffix ".actual.png" turns quarters.png into quarters.actual.png.
  relative.replace_extension();
  return (fs::path(TAPPWERK_TEST_OUTPUT_DIR) / relative).string() + suffix;
}

std::string SourcePath(const std::string& relative) { return (SourceRoot() / relative).string(); }

::testing::AssertionResult MatchesGolden(const platform::Image& actual, const std::string& goldenPath,
                                         GoldenTolerance tolerance) {
  if (actual.Empty()) return ::testing::AssertionFailure() << "no picture to compare with " << goldenPath;
  const std::string actualPath = GoldenOutputPath(goldenPath, ".actual.png");
  const std::string diffPath = GoldenOutputPath(goldenPath, ".diff.png");
  std::error_code ec;
  // Outputs from an earlier failing run are removed first, so they cannot outlive a pass. Errors
  // are collected in ec and ignored.
  std::filesystem::remove(actualPath, ec);
  std::filesystem::remove(diffPath, ec);
  std::filesystem::create_directories(std::filesystem::path(actualPath).parent_path(), ec);

  // Only an exact "1" in TAPPWERK_UPDATE_GOLDEN counts. In that case the golden picture is
  // overwritten and the comparison still fails.
  if (UpdateRequested()) {
    std::string error;
    if (!platform::WritePng(actual, goldenPath, &error))
      return ::testing::AssertionFailure() << "cannot write golden picture " << goldenPath << ": " << error;
    return ::testing::AssertionFailure() << "golden picture rewritten: " << goldenPath
                                         << " (look at it; a run with TAPPWERK_UPDATE_GOLDEN=1 never passes)";
  }

  std::string error;
  const platform::Image golden = platform::LoadImage(goldenPath, &error);
  if (golden.Empty()) {
    platform::WritePng(actual, actualPath);
    return ::testing::AssertionFailure()
           << "no golden picture (" << error << "); the actual one is in " << actualPath;
  }
  if (golden.Width() != actual.Width() || golden.Height() != actual.Height()) {
    platform::WritePng(actual, actualPath);
    return ::testing::AssertionFailure()
           << "size " << actual.Width() << " x " << actual.Height() << " differs from the golden "
           << golden.Width() << " x " << golden.Height() << "; see " << actualPath;
  }
  long long differing = 0;
  int worst = 0;
  for (int y = 0; y < golden.Height(); ++y)
    for (int x = 0; x < golden.Width(); ++x) {
      const int d = ChannelDiff(PixelWord(golden, x, y), PixelWord(actual, x, y));
      worst = std::max(worst, d);
      // Counts each pixel whose worst channel exceeds the tolerance. worst is kept only for the
      // message.
      if (d > tolerance.channel) ++differing;
    }
  // With 100 x 100 pixels and fraction 0.001, up to 10 differing pixels pass and 11 fail.
  const double share =
      static_cast<double>(differing) / (static_cast<double>(golden.Width()) * golden.Height());
  if (share <= tolerance.fraction) return ::testing::AssertionSuccess();
  platform::WritePng(actual, actualPath);
  platform::WritePng(DiffPicture(golden, actual, tolerance.channel), diffPath);
  return ::testing::AssertionFailure()
         << differing << " pixels differ from " << goldenPath << " (worst channel " << worst << "); see "
         << actualPath << " and " << diffPath;
}
