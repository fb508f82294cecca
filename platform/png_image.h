// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for the canvas: premultiplied ARGB pixels with a handle point, decoded from PNG
// (usually a member of the default data) and encoded back to PNG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// One pixel with straight (not premultiplied) colour, 0-255 each.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// The straight-colour pixel at (x, y) of premultiplied ARGB32 rows (no bounds check).
Rgba PixelAt(const unsigned char* data, int stride, int x, int y);

// A picture. Copies share the pixels (pictures never change once made) but each copy has
// its own handle: the picture point that DrawImage places at the given position.
// A default-constructed Image is "no picture".
class Image {
 public:
  Image() = default;
  // Takes over a reference to an ARGB32 image surface; an unusable surface gives no picture.
  static Image Adopt(cairo_surface_t* surface);
  // A fully transparent picture; no picture when the size is not usable.
  static Image Blank(int width, int height);

  bool Empty() const { return !pixels_; }
  explicit operator bool() const { return !Empty(); }
  int Width() const;
  int Height() const;

  void SetHandle(double x, double y) {
    handleX_ = x;
    handleY_ = y;
  }
  double HandleX() const { return handleX_; }
  double HandleY() const { return handleY_; }

  // A version of the picture drawn at twice its size (the same handle, in its own pixels
  // twice as far from the corner), used where the picture would otherwise be enlarged: on a
  // screen of twice the density. Shared by the copies made afterwards.
  void SetTwice(const Image& twice);
  const Image* Twice() const { return twice_.get(); }

  // The pixel at (x, y); transparent outside the picture.
  Rgba Pixel(int x, int y) const;

  // Premultiplied ARGB32 rows (cairo's format, QImage::Format_ARGB32_Premultiplied).
  const unsigned char* Data() const;
  int Stride() const;
  cairo_surface_t* Surface() const;

  // The picture with every channel multiplied by colour/255, as the canvas tints pictures.
  // White gives the picture itself; the last tint is kept, since a bar draws most of its
  // pictures in one colour again and again.
  cairo_surface_t* TintedSurface(int r, int g, int b) const;
  // The tinted picture already reduced to a scale between 0 and 1 (nullptr otherwise):
  // reducing with a good filter is slow, and thumbnails draw the same pictures at the same
  // scale over and over, so the last reduction is kept.
  cairo_surface_t* ReducedSurface(int r, int g, int b, double sx, double sy) const;

 private:
  struct Pixels;
  std::shared_ptr<Pixels> pixels_;
  std::shared_ptr<const Image> twice_;
  double handleX_ = 0, handleY_ = 0;
};

// Largest picture we agree to decode; a PNG header that claims more is refused before any
// memory is taken for it.
inline constexpr int kMaxImageSide = 16384;
inline constexpr long long kMaxImagePixels = 64LL * 1024 * 1024;

// Decodes PNG bytes. On failure: no picture, and `error` (if given) says why.
Image DecodePng(const std::string& bytes, std::string* error = nullptr);

// Reads and decodes a PNG file; "data:/Note96.png" reads from the default data.
Image LoadImage(const std::string& path, std::string* error = nullptr);
// The same, with the version of twice the size beside it ("Note96@2x.png") attached where
// there is one (see Image::SetTwice).
Image LoadImageAndTwice(const std::string& path, std::string* error = nullptr);

// PNG bytes of the picture; nullopt for no picture.
std::optional<std::string> EncodePng(const Image& image);
std::optional<std::string> EncodePng(cairo_surface_t* imageSurface);

// Writes the picture as a PNG file (atomically; the data store refuses writes).
bool WritePng(const Image& image, const std::string& path, std::string* error = nullptr);

}  // namespace platform
