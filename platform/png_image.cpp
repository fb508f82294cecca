// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for the canvas: PNG decoding through cairo's reader on a memory stream, PNG
// encoding, pixel access and the tinted copies the canvas draws.
#include "platform/png_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/files.h"

namespace platform {

// Shared by every copy of an Image, so the surface and both cached copies are destroyed once, when
// the last copy goes. The caches are mutable because the const TintedSurface and ReducedSurface
// fill them.
struct Image::Pixels {
  cairo_surface_t* surface = nullptr;
  // The last tinted copy and its colour, packed as 0xRRGGBB.
  mutable cairo_surface_t* tinted = nullptr;
  mutable std::uint32_t tint = 0;
  // The last reduced copy, its tint and its scale.
  mutable cairo_surface_t* reduced = nullptr;
  mutable std::uint32_t reducedTint = 0;
  mutable double reducedX = 0, reducedY = 0;

  ~Pixels() {
    if (tinted) cairo_surface_destroy(tinted);
    if (reduced) cairo_surface_destroy(reduced);
    if (surface) cairo_surface_destroy(surface);
  }
};

namespace {

// Adopt accepts only error-free ARGB32 image surfaces of positive size, so later calls to Width,
// Data and Stride can treat pixels_->surface as such a surface without checking again.
bool IsUsableImageSurface(cairo_surface_t* surface) {
  return surface && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
         cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE &&
         cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32 &&
         cairo_image_surface_get_width(surface) > 0 && cairo_image_surface_get_height(surface) > 0;
}

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// Reads the four bytes at `at` as one big-endian number; the caller makes sure they exist. For
// example, bytes 00 00 01 00 give 256.
std::uint32_t BigEndian32(const std::string& bytes, size_t at) {
  std::uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// Checks the signature and the size in the IHDR chunk, so that a header claiming a huge
// picture is refused before the decoder asks for the memory.
bool CheckPngHeader(const std::string& bytes, std::string* error) {
  // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length, its type "IHDR"
  // at offset 12, the width at 16 and the height at 20, so 24 bytes are needed before either side
  // can be read.
  static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
    SetError(error, "not a PNG picture");
    return false;
  }
  if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) {
    SetError(error, "broken PNG picture (no header)");
    return false;
  }
  const std::uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
  // The product is taken in long long so that it cannot wrap. For example, 16384 x 16384 passes
  // the side limit but gives 268435456 pixels, over the 67108864 allowed, while 8192 x 8192 is
  // exactly the limit and is accepted.
  if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide ||
      static_cast<long long>(w) * h > kMaxImagePixels) {
    SetError(error, "PNG picture of unsupported size " + std::to_string(w) + " x " + std::to_string(h));
    return false;
  }
  return true;
}

// A position in `bytes` that never passes its end, so the subtraction in ReadFromString cannot
// wrap.
struct ReadCursor {
  const std::string* bytes;
  size_t at;
};

cairo_status_t ReadFromString(void* closure, unsigned char* data, unsigned int length) {
  auto* cursor = static_cast<ReadCursor*>(closure);
  // A request that reaches past the end fails whole rather than being filled short, and cairo then
  // reports the picture as broken.
  if (cursor->bytes->size() - cursor->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, cursor->bytes->data() + cursor->at, length);
  cursor->at += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// An ARGB32 copy of any image surface (cairo's PNG reader gives RGB24 for opaque pictures).
cairo_surface_t* ToArgb32(cairo_surface_t* source) {
  const int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(copy);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  return copy;
}

}  // namespace

// Adopt owns the reference in every case: an unusable surface is destroyed here. Flushing makes
// any pending drawing visible to direct reads through Data.
Image Image::Adopt(cairo_surface_t* surface) {
  Image image;
  if (!IsUsableImageSurface(surface)) {
    if (surface) cairo_surface_destroy(surface);
    return image;
  }
  cairo_surface_flush(surface);
  image.pixels_ = std::make_shared<Pixels>();
  image.pixels_->surface = surface;
  return image;
}

Image Image::Blank(int width, int height) {
  // If cairo cannot make the surface, Adopt gets an error surface and gives no picture.
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return {};
  return Adopt(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

void Image::SetTwice(const Image& twice) {
  // Passing an empty picture removes the larger version. Otherwise it is kept behind a pointer, so
  // copies made later share it.
  twice_ = twice.Empty() ? nullptr : std::make_shared<const Image>(twice);
}

int Image::Width() const { return pixels_ ? cairo_image_surface_get_width(pixels_->surface) : 0; }
int Image::Height() const { return pixels_ ? cairo_image_surface_get_height(pixels_->surface) : 0; }
const unsigned char* Image::Data() const {
  return pixels_ ? cairo_image_surface_get_data(pixels_->surface) : nullptr;
}
int Image::Stride() const { return pixels_ ? cairo_image_surface_get_stride(pixels_->surface) : 0; }
cairo_surface_t* Image::Surface() const { return pixels_ ? pixels_->surface : nullptr; }

Rgba Image::Pixel(int x, int y) const {
  if (!pixels_ || x < 0 || y < 0 || x >= Width() || y >= Height()) return {};
  return PixelAt(Data(), Stride(), x, y);
}

// memcpy reads the pixel as one native 32-bit word, which is how cairo stores ARGB32, with alpha
// in the top byte. Each channel is divided back by alpha with rounding. For example, a = 128 and c
// = 64 give (16320 + 64) / 128 = 128. The min with 255 caps a channel stored above its alpha.
Rgba PixelAt(const unsigned char* data, int stride, int x, int y) {
  std::uint32_t argb;
  std::memcpy(&argb, data + static_cast<size_t>(y) * stride + 4 * static_cast<size_t>(x), 4);
  Rgba p;
  p.a = static_cast<std::uint8_t>(argb >> 24);
  if (p.a == 0) return p;
  auto straight = [&](std::uint32_t c) {
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + p.a / 2) / p.a));
  };
  p.r = straight((argb >> 16) & 0xff);
  p.g = straight((argb >> 8) & 0xff);
  p.b = straight(argb & 0xff);
  return p;
}

// Multiplying premultiplied channels by a factor of at most 1 keeps each one no larger than alpha,
// so the result is still valid premultiplied ARGB. For example, channel 200 with r = 128 gives
// 25600 / 255 = 100. The surface returned belongs to the picture and is replaced by the next tint
// that differs.
cairo_surface_t* Image::TintedSurface(int r, int g, int b) const {
  if (!pixels_) return nullptr;
  r = std::clamp(r, 0, 255);
  g = std::clamp(g, 0, 255);
  b = std::clamp(b, 0, 255);
  if (r == 255 && g == 255 && b == 255) return pixels_->surface;
  // Packing is done after clamping, so out-of-range values that clamp alike share one cache entry.
  const std::uint32_t key = (static_cast<std::uint32_t>(r) << 16) | (g << 8) | b;
  if (pixels_->tinted && pixels_->tint == key) return pixels_->tinted;

  const int w = Width(), h = Height(), stride = Stride();
  cairo_surface_t* tinted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(tinted) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(tinted);
    return pixels_->surface;  // better untinted than nothing
  }
  // Flushing before the data is written directly, and marking the surface dirty afterwards, keeps
  // cairo's view of the pixels in step.
  cairo_surface_flush(tinted);
  unsigned char* out = cairo_image_surface_get_data(tinted);
  const int outStride = cairo_image_surface_get_stride(tinted);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(Data() + static_cast<size_t>(y) * stride);
    auto* dst = reinterpret_cast<std::uint32_t*>(out + static_cast<size_t>(y) * outStride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = src[x];
      const std::uint32_t pr = ((p >> 16) & 0xff) * r / 255, pg = ((p >> 8) & 0xff) * g / 255,
                          pb = (p & 0xff) * b / 255;
      dst[x] = (p & 0xff000000u) | (pr << 16) | (pg << 8) | pb;
    }
  }
  cairo_surface_mark_dirty(tinted);
  // The old copy is dropped only once the new one exists, so a failure above leaves the cache as
  // it was.
  if (pixels_->tinted) cairo_surface_destroy(pixels_->tinted);
  pixels_->tinted = tinted;
  pixels_->tint = key;
  return tinted;
}

cairo_surface_t* Image::ReducedSurface(int r, int g, int b, double sx, double sy) const {
  // Written so that NaN scales also fail the test and give nullptr.
  if (!pixels_ || !(sx > 0 && sx <= 1 && sy > 0 && sy <= 1)) return nullptr;
  const std::uint32_t key = (static_cast<std::uint32_t>(std::clamp(r, 0, 255)) << 16) |
                            (static_cast<std::uint32_t>(std::clamp(g, 0, 255)) << 8) |
                            static_cast<std::uint32_t>(std::clamp(b, 0, 255));
  // The scales must match exactly as doubles for the cached copy to be used.
  if (pixels_->reduced && pixels_->reducedTint == key && pixels_->reducedX == sx && pixels_->reducedY == sy)
    return pixels_->reduced;
  // This may replace the single tinted copy that the picture keeps.
  cairo_surface_t* source = TintedSurface(r, g, b);
  // Rounding up keeps the whole picture. For example, width 96 at sx = 0.3 gives 28.8, so 29
  // pixels, and the result is never smaller than 1.
  const int w = std::max(1, static_cast<int>(std::ceil(Width() * sx)));
  const int h = std::max(1, static_cast<int>(std::ceil(Height() * sy)));
  cairo_surface_t* reduced = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(reduced) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(reduced);
    return nullptr;
  }
  cairo_t* cr = cairo_create(reduced);
  cairo_scale(cr, sx, sy);
  // The rectangle is in picture coordinates because of the scale. PAD repeats the border pixels,
  // so the partly covered last column and row are not faded toward transparent.
  cairo_rectangle(cr, 0, 0, Width(), Height());
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(reduced);
  if (pixels_->reduced) cairo_surface_destroy(pixels_->reduced);
  pixels_->reduced = reduced;
  pixels_->reducedTint = key;
  pixels_->reducedX = sx;
  pixels_->reducedY = sy;
  return reduced;
}

// On failure, cairo's PNG reader returns an error surface rather than null, and that surface must
// still be destroyed.
Image DecodePng(const std::string& bytes, std::string* error) {
  if (!CheckPngHeader(bytes, error)) return {};
  ReadCursor cursor{&bytes, 0};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadFromString, &cursor);
  const cairo_status_t status = cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    SetError(error, std::string("broken PNG picture: ") + cairo_status_to_string(status));
    return {};
  }
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    cairo_surface_t* argb = ToArgb32(surface);
    cairo_surface_destroy(surface);
    surface = argb;
  }
  Image image = Image::Adopt(surface);
  // Only an unusable result from the conversion can reach this, since the header and status checks
  // already passed.
  if (image.Empty()) SetError(error, "PNG picture could not be converted");
  return image;
}

Image LoadImage(const std::string& path, std::string* error) {
  const auto bytes = ReadFile(path);
  if (!bytes) {
    SetError(error, "picture not found: " + path);
    return {};
  }
  std::string why;
  Image image = DecodePng(*bytes, &why);
  // The reason is prefixed with the path, so a caller that shows `error` can tell which picture
  // failed.
  if (image.Empty()) SetError(error, path + ": " + why);
  return image;
}

Image LoadImageAndTwice(const std::string& path, std::string* error) {
  Image image = LoadImage(path, error);
  const size_t punkt = path.rfind('.');
  if (image.Empty() || punkt == std::string::npos) return image;
  const std::string twice = path.substr(0, punkt) + "@2x" + path.substr(punkt);
  if (FileExists(twice)) image.SetTwice(LoadImage(twice));
  return image;
}

std::optional<std::string> EncodePng(cairo_surface_t* imageSurface) {
  if (!imageSurface || cairo_surface_status(imageSurface) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  std::string bytes;
  // cairo hands the encoded bytes to AppendToString piece by piece, so `bytes` holds the whole
  // file once this returns success.
  if (cairo_surface_write_to_png_stream(imageSurface, AppendToString, &bytes) != CAIRO_STATUS_SUCCESS)
    return std::nullopt;
  return bytes;
}

std::optional<std::string> EncodePng(const Image& image) {
  if (image.Empty()) return std::nullopt;
  return EncodePng(image.Surface());
}

bool WritePng(const Image& image, const std::string& path, std::string* error) {
  const auto bytes = EncodePng(image);
  if (!bytes) {
    SetError(error, "no picture to write");
    return false;
  }
  // Encoding happens first, so nothing is written when there is no picture.
  return WriteFileAtomic(path, *bytes, error);
}

}  // namespace platform
