// SPDX-License-Identifier: GPL-3.0-or-later
// The 2D canvas on cairo. Every operation sets up its own cairo state from the canvas's
// drawing state, so the canvas behaves the same on an image surface and on a PDF page.
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/files.h"

namespace platform {

namespace {

constexpr int kMaxCanvasSide = 32767;  // cairo's limit for image surfaces

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

std::string ValidUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The length comes from the lead byte: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three and
    // 11110xxx four. A continuation byte, or a lead of 0xf8 and up, gives 0 and counts as invalid.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    // The sequence must fit in the text. Leads 0xc0 and 0xc1 could only spell code points below
    // 0x80 in two bytes, which is an overlong form.
    bool ok = len > 0 && i + len <= text.size() && !(len == 2 && c < 0xc2);
    // Every byte after the lead must be a continuation byte of the form 10xxxxxx.
    for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
    if (ok && len >= 3) {
      // Reject overlong forms, surrogates and code points above U+10FFFF.
      const auto c1 = static_cast<unsigned char>(text[i + 1]);
      // E0 followed by less than A0 is an overlong three-byte form. ED followed by A0 or more
      // encodes the surrogates U+D800..U+DFFF.
      if (len == 3) ok = !(c == 0xe0 && c1 < 0xa0) && !(c == 0xed && c1 >= 0xa0);
      // F0 followed by less than 90 is overlong. F4 followed by 90 or more, and any lead above F4,
      // lies beyond U+10FFFF.
      if (len == 4) ok = !(c == 0xf0 && c1 < 0x90) && !(c == 0xf4 && c1 >= 0x90) && c <= 0xf4;
    }
    if (ok && c != 0) {
      out.append(text, i, len);
      i += len;
    } else {
      out += '?';
      ++i;
    }
  }
  return out;
}

// Builds the surface through Resize. If Resize refuses the size, the canvas has no surface and no
// context, and every drawing call returns at once.
Canvas::Canvas(int width, int height) { Resize(width, height); }

// Takes its own reference to the given surface, so the caller may release theirs. A null or
// errored surface leaves the canvas empty.
Canvas::Canvas(cairo_surface_t* target) {
  if (!target || cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) return;
  surface_ = cairo_surface_reference(target);
  cr_ = cairo_create(surface_);
  Recover();
}

Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

// Starts from the default members and reuses move assignment, so both kinds of move hand over
// surface, context and damage list in the same way.
Canvas::Canvas(Canvas&& other) noexcept { *this = std::move(other); }

// The other canvas is left with null surface, context and damage list, so its destructor releases
// nothing. Its drawing state and device scale are copied and stay as they were.
Canvas& Canvas::operator=(Canvas&& other) noexcept {
  if (this == &other) return *this;
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = std::exchange(other.surface_, nullptr);
  cr_ = std::exchange(other.cr_, nullptr);
  SetState(other.GetState());
  deviceScale_ = other.deviceScale_;
  damage_ = std::exchange(other.damage_, nullptr);
  return *this;
}

// Only image surfaces have pixels. Pixel sizes, Resize, damage and copying all ask this first, so
// a canvas on a PDF page reports 0 by 0.
bool Canvas::IsImage() const {
  return surface_ && cairo_surface_get_type(surface_) == CAIRO_SURFACE_TYPE_IMAGE;
}

int Canvas::PixelWidth() const { return IsImage() ? cairo_image_surface_get_width(surface_) : 0; }
int Canvas::PixelHeight() const { return IsImage() ? cairo_image_surface_get_height(surface_) : 0; }
// Logical size is pixels divided by the device scale, rounded. For example, 1501 pixels at scale 2
// gives lround(750.5) = 751.
int Canvas::Width() const { return static_cast<int>(std::lround(PixelWidth() / deviceScale_)); }
int Canvas::Height() const { return static_cast<int>(std::lround(PixelHeight() / deviceScale_)); }

// Accepts a scale from 1 to 8 on image canvases only. It keeps the logical size and rebuilds the
// surface at the new density, so the old contents are lost. If Resize fails, the old scale comes
// back and the old surface stays.
bool Canvas::SetDeviceScale(double scale) {
  if (!std::isfinite(scale) || scale < 1 || scale > 8 || !IsImage()) return false;
  if (scale == deviceScale_) return true;
  const int width = Width(), height = Height();
  const double vorher = deviceScale_;
  deviceScale_ = scale;
  // Resize reads deviceScale_, so the new scale must be set before this call.
  if (Resize(width, height)) return true;
  deviceScale_ = vorher;
  return false;
}

// Replaces the surface with a new zero-filled ARGB32 surface. Nothing of the old pixels or cairo
// state carries over. When any check or the creation fails, the old surface and context stay.
bool Canvas::Resize(int width, int height) {
  if (surface_ && !IsImage()) return false;
  if (width <= 0 || height <= 0) return false;
  // Pixel sizes are rounded up. For example, 101 logical units at scale 1.5 becomes ceil(151.5) =
  // 152 pixels.
  const double pw = std::ceil(width * deviceScale_), ph = std::ceil(height * deviceScale_);
  if (pw > kMaxCanvasSide || ph > kMaxCanvasSide) return false;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pw), static_cast<int>(ph));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  // With the device scale set on the surface, drawing code works in logical units and cairo maps
  // them to pixels.
  cairo_surface_set_device_scale(surface, deviceScale_, deviceScale_);
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = surface;
  cr_ = cairo_create(surface_);
  Recover();
  return cr_ != nullptr;
}

// A cairo context in an error state refuses every later operation. Each drawing method calls this
// afterwards so that one failed call does not disable the canvas for good. If the surface itself
// has failed, the context stays null and drawing does nothing.
void Canvas::Recover() {
  if (!cr_ || cairo_status(cr_) == CAIRO_STATUS_SUCCESS) return;
  cairo_destroy(cr_);
  cr_ = nullptr;
  if (surface_ && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS) {
    cr_ = cairo_create(surface_);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
      cairo_destroy(cr_);
      cr_ = nullptr;
    }
  }
}

// A zero scale on either axis would make the drawing matrix singular, so image and text drawing
// return early on it.
bool Canvas::ScaleUsable() const { return sx_ != 0 && sy_ != 0; }

void Canvas::SetSource(cairo_t* cr) const {
  cairo_set_source_rgba(cr, color_[0] / 255.0, color_[1] / 255.0, color_[2] / 255.0, EffectiveAlpha());
}

// Fills the whole surface with an opaque colour whatever the transform, clip, alpha or blend. The
// SOURCE operator replaces pixels instead of blending over them. The whole surface is recorded as
// damaged.
void Canvas::Clear(int r, int g, int b) {
  if (!cr_) return;
  if (damage_ && IsImage())
    damage_->push_back({0, 0, PixelWidth(), PixelHeight(), Digest(0, {1.0 * r, 1.0 * g, 1.0 * b})});
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_reset_clip(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cr_, std::clamp(r, 0, 255) / 255.0, std::clamp(g, 0, 255) / 255.0,
                       std::clamp(b, 0, 255) / 255.0);
  cairo_paint(cr_);
  cairo_restore(cr_);
  Recover();
}

void Canvas::SetColor(int r, int g, int b) {
  color_[0] = static_cast<unsigned char>(std::clamp(r, 0, 255));
  color_[1] = static_cast<unsigned char>(std::clamp(g, 0, 255));
  color_[2] = static_cast<unsigned char>(std::clamp(b, 0, 255));
}

// A non-finite alpha resets to fully opaque.
void Canvas::SetAlpha(double alpha) { alpha_ = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0; }

void Canvas::SetBlend(Blend blend) { blend_ = blend; }

// A non-finite factor falls back to 1. Zero and negative factors are kept, and a negative one
// mirrors.
void Canvas::SetScale(double sx, double sy) {
  sx_ = std::isfinite(sx) ? sx : 1.0;
  sy_ = std::isfinite(sy) ? sy : 1.0;
}

void Canvas::SetFont(const Font& font) { font_ = font; }

// Only the size is scaled, not the corner. With scale 2, DrawRect(10, 10, 5, 5) fills from 10 to
// 20 on each axis.
void Canvas::DrawRect(double x, double y, double w, double h) {
  if (!cr_ || !Finite({x, y, w, h})) return;
  cairo_save(cr_);
  SetSource(cr_);
  Damage(cr_, x, y, x + w * sx_, y + h * sy_, Digest(1, {x, y, w, h}));
  cairo_rectangle(cr_, x, y, w * sx_, h * sy_);
  cairo_fill(cr_);
  cairo_restore(cr_);
  Recover();
}

// The radii are absolute values, so a negative scale mirrors the box about x, y. A zero radius
// returns before cairo_scale, since scaling by zero would put the context in error.
void Canvas::DrawOval(double x, double y, double w, double h) {
  if (!cr_ || !Finite({x, y, w, h})) return;
  const double rx = std::fabs(w * sx_) / 2, ry = std::fabs(h * sy_) / 2;
  if (rx == 0 || ry == 0) return;
  cairo_save(cr_);
  SetSource(cr_);
  Damage(cr_, x, y, x + w * sx_, y + h * sy_, Digest(2, {x, y, w, h}));
  cairo_save(cr_);
  cairo_translate(cr_, x + w * sx_ / 2, y + h * sy_ / 2);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr_);  // the path stays in place; only the unit circle needed the scale
  cairo_fill(cr_);
  cairo_restore(cr_);
  Recover();
}

void Canvas::DrawLine(double x1, double y1, double x2, double y2) {
  if (!cr_ || !Finite({x1, y1, x2, y2})) return;
  // The end point is the start plus the scaled difference, so the line turns about its first
  // point.
  const double ex = x1 + (x2 - x1) * sx_, ey = y1 + (y2 - y1) * sy_;
  cairo_save(cr_);
  SetSource(cr_);
  // The box grows by one at its far edges to cover the one-pixel line width.
  Damage(cr_, std::min(x1, ex), std::min(y1, ey), std::max(x1, ex) + 1, std::max(y1, ey) + 1,
         Digest(3, {x1, y1, x2, y2}));
  if (ex == x1 && ey == y1) {
    cairo_rectangle(cr_, x1, y1, 1, 1);  // cairo draws no cap on a zero-length line
    cairo_fill(cr_);
  } else {
    // From pixel centre to pixel centre with square caps: both end pixels are covered.
    cairo_set_line_width(cr_, 1.0);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    cairo_move_to(cr_, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr_, ex + 0.5, ey + 0.5);
    cairo_stroke(cr_);
  }
  cairo_restore(cr_);
  Recover();
}

void Canvas::DrawImage(const Image& image, double x, double y) {
  if (!cr_ || image.Empty() || !ScaleUsable() || !Finite({x, y})) return;
  // Where a picture would come out larger than its pixels (on a dense canvas), its version of
  // twice the size is drawn at half the scale instead, so it stays sharp.
  const Image* bild = &image;
  double k = 1;  // pixels of `bild` per pixel of the picture
  // For example, scale 1 on a canvas with device scale 2 gives 2 > 1, so the double-size picture
  // is used with k = 2 and drawn at bx = 0.5.
  if (image.Twice() && std::max(std::fabs(sx_), std::fabs(sy_)) * deviceScale_ > 1) {
    bild = image.Twice();
    k = 2;
  }
  const double bx = sx_ / k, by = sy_ / k, d = deviceScale_;
  cairo_save(cr_);
  if (cairo_surface_t* reduced = bild->ReducedSurface(color_[0], color_[1], color_[2], bx * d, by * d)) {
    // Reduced to the canvas's pixels: drawn pixel for pixel.
    cairo_translate(cr_, x - image.HandleX() * sx_, y - image.HandleY() * sy_);
    // Undoing the device scale makes one pixel of the reduced surface cover one surface pixel. Its
    // damage box is therefore given in its own pixel size.
    cairo_scale(cr_, 1 / d, 1 / d);
    Damage(cr_, 0, 0, cairo_image_surface_get_width(reduced), cairo_image_surface_get_height(reduced),
           ImageDigest(image, x, y));
    cairo_set_source_surface(cr_, reduced, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
  } else {
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, bx, by);
    cairo_translate(cr_, -image.HandleX() * k, -image.HandleY() * k);
    // Clip to the picture and pad its edges, so a stretched picture keeps sharp borders
    // instead of fading out over one source pixel.
    cairo_rectangle(cr_, 0, 0, bild->Width(), bild->Height());
    cairo_clip(cr_);
    Damage(cr_, 0, 0, bild->Width(), bild->Height(), ImageDigest(image, x, y));
    cairo_set_source_surface(cr_, bild->TintedSurface(color_[0], color_[1], color_[2]), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  }
  // The canvas alpha is applied to the whole picture in one paint.
  cairo_paint_with_alpha(cr_, EffectiveAlpha());
  cairo_restore(cr_);
  Recover();
}

// Returns false when there is no font, and then text draws nothing and measures 0. Callers wrap it
// in save and restore, so the font setup does not outlast the call.
bool Canvas::UseFont(cairo_t* cr) const {
  if (font_.Empty()) return false;
  cairo_set_font_face(cr, font_.Face());
  cairo_set_font_size(cr, font_.PixelSize());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // Unhinted outlines and metrics: text keeps its shape and width at every scale.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  return true;
}

// y is the top of the line: moving down by the ascent puts the baseline there. The text is scaled
// about x, y. Invalid UTF-8 is replaced first, since cairo_show_text needs valid UTF-8.
void Canvas::DrawText(const std::string& text, double x, double y) {
  if (!cr_ || text.empty() || !ScaleUsable() || !Finite({x, y})) return;
  cairo_save(cr_);
  if (UseFont(cr_)) {
    SetSource(cr_);
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, sx_, sy_);
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    cairo_move_to(cr_, 0, fe.ascent);
    const std::string gueltig = ValidUtf8(text);
    // Text extents are measured only when damage is being recorded. The box uses the ink extents
    // from the same origin.
    if (damage_) {
      cairo_text_extents_t te;
      cairo_text_extents(cr_, gueltig.c_str(), &te);
      Damage(cr_, te.x_bearing, fe.ascent + te.y_bearing, te.x_bearing + te.width,
             fe.ascent + te.y_bearing + te.height,
             Digest(5, {x, y, static_cast<double>(std::hash<std::string>{}(gueltig))}));
    }
    cairo_show_text(cr_, gueltig.c_str());
  }
  cairo_restore(cr_);
  Recover();
}

// Returns the advance width (where following text would start), not the ink width, scaled by |sx|.
// A mirrored scale therefore never gives a negative width.
double Canvas::TextWidth(const std::string& text) {
  if (!cr_ || text.empty()) return 0;
  double width = 0;
  cairo_save(cr_);
  if (UseFont(cr_)) {
    cairo_text_extents_t te;
    cairo_text_extents(cr_, ValidUtf8(text).c_str(), &te);
    width = te.x_advance * std::fabs(sx_);
  }
  cairo_restore(cr_);
  Recover();
  return width;
}

// Ascent plus descent of the font, the same for any text, scaled by |sy|.
double Canvas::TextHeight() {
  if (!cr_) return 0;
  double height = 0;
  cairo_save(cr_);
  if (UseFont(cr_)) {
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    height = (fe.ascent + fe.descent) * std::fabs(sy_);
  }
  cairo_restore(cr_);
  Recover();
  return height;
}

// Copies a width by height region, taken from offset x, y, into a new image. SOURCE copies alpha
// instead of blending it. Parts beyond the canvas stay as Image::Blank left them. Flushing before
// and after keeps both surfaces' memory current.
Image Canvas::Grab(int x, int y, int width, int height) {
  if (!cr_ || !IsImage()) return {};
  Image grabbed = Image::Blank(width, height);
  if (grabbed.Empty()) return {};
  cairo_surface_flush(surface_);
  cairo_t* cr = cairo_create(grabbed.Surface());
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, surface_, -x, -y);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(grabbed.Surface());
  return grabbed;
}

bool Canvas::WritePng(const std::string& path, std::string* error) {
  if (!cr_ || !IsImage()) {
    if (error) *error = "only a picture canvas can be written as PNG";
    return false;
  }
  cairo_surface_flush(surface_);
  const auto bytes = EncodePng(surface_);
  if (!bytes) {
    if (error) *error = "the canvas could not be encoded as PNG";
    return false;
  }
  // The flushed pixels are encoded and written through WriteFileAtomic. Every failure sets the
  // error text when error is not null.
  return WriteFileAtomic(path, *bytes, error);
}

// Covers drawing state only: colour, alpha, blend, scale and font. Surface, device scale and
// damage list are not part of it.
Canvas::State Canvas::GetState() const {
  State s;
  std::memcpy(s.color, color_, sizeof color_);
  s.alpha = alpha_;
  s.blend = blend_;
  s.sx = sx_;
  s.sy = sy_;
  s.font = font_;
  return s;
}

void Canvas::SetState(const State& state) {
  std::memcpy(color_, state.color, sizeof color_);
  alpha_ = state.alpha;
  blend_ = state.blend;
  sx_ = state.sx;
  sy_ = state.sy;
  font_ = state.font;
}

// Equal kind, figures and state give an equal value. Kinds in use: 0 clear, 1 rect, 2 oval, 3
// line, 4 image, 5 text. The font face enters by its address, so two faces loaded separately
// differ even when they are alike.
unsigned long long Canvas::Digest(int kind, std::initializer_list<double> values) const {
  // FNV-1a over the operation, its figures and the drawing state it uses.
  unsigned long long h = 1469598103934665603ull;
  const auto mische = [&h](const void* data, size_t size) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  mische(&kind, sizeof kind);
  for (double v : values) mische(&v, sizeof v);
  mische(color_, sizeof color_);
  const double zustand[] = {EffectiveAlpha(), sx_, sy_, font_.PixelSize(), deviceScale_};
  mische(zustand, sizeof zustand);
  const void* face = font_.Face();
  mische(&face, sizeof face);
  return h;
}

// A picture is identified by the addresses of its object and its surface, not by its pixels.
unsigned long long Canvas::ImageDigest(const Image& image, double x, double y) const {
  const void* bild = &image;
  const void* pixel = image.Surface();
  return Digest(4, {x, y, static_cast<double>(reinterpret_cast<uintptr_t>(bild)),
                    static_cast<double>(reinterpret_cast<uintptr_t>(pixel))});
}

// All four corners go through the current matrix, so a rotated or mirrored box still yields its
// full bounding box. The caller must have applied the drawing's transform first. Non-finite boxes
// are dropped, and the rest are clamped to the surface, with empty ones dropped.
void Canvas::Damage(cairo_t* cr, double x1, double y1, double x2, double y2, unsigned long long what) {
  if (!damage_ || !IsImage()) return;
  double xs[4] = {x1, x2, x1, x2}, ys[4] = {y1, y1, y2, y2};
  double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    l = std::min(l, xs[i]);
    r = std::max(r, xs[i]);
    t = std::min(t, ys[i]);
    b = std::max(b, ys[i]);
  }
  if (!Finite({l, t, r, b})) return;
  // Device units to pixels, and two pixels around for antialiased edges and rounding.
  const double d = deviceScale_;
  // For example, l = 10.3 at scale 2 gives floor(20.6) - 2 = 18.
  const int px1 = std::max(0, static_cast<int>(std::floor(l * d)) - 2);
  const int py1 = std::max(0, static_cast<int>(std::floor(t * d)) - 2);
  const int px2 = std::min(PixelWidth(), static_cast<int>(std::ceil(r * d)) + 2);
  const int py2 = std::min(PixelHeight(), static_cast<int>(std::ceil(b * d)) + 2);
  if (px2 <= px1 || py2 <= py1) return;
  damage_->push_back({px1, py1, px2 - px1, py2 - py1, what});
}

// Pixel sizes are compared, so equal logical sizes at different device scales do not match.
bool Canvas::SameSize(const Canvas& other) const {
  return IsImage() && other.IsImage() && PixelWidth() == other.PixelWidth() &&
         PixelHeight() == other.PixelHeight();
}

bool Canvas::CopyFrom(const Canvas& source) {
  // A single rectangle covering every pixel. Its digest field is not read by the copy.
  return CopyFrom(source, {{0, 0, PixelWidth(), PixelHeight(), 0}});
}

// Copies rows straight between the surfaces' memory, 4 bytes per pixel. It needs equal pixel size
// and stride and refuses to copy onto itself. Rectangles are clamped to the surface and empty ones
// skipped. Marking the surface dirty afterwards makes cairo notice the changed bytes.
bool Canvas::CopyFrom(const Canvas& source, const std::vector<PixelRect>& rects) {
  if (!SameSize(source) || this == &source) return false;
  cairo_surface_flush(source.surface_);
  cairo_surface_flush(surface_);
  const unsigned char* von = cairo_image_surface_get_data(source.surface_);
  unsigned char* nach = cairo_image_surface_get_data(surface_);
  const int stride = Stride();
  if (!von || !nach || stride != cairo_image_surface_get_stride(source.surface_)) return false;
  for (const PixelRect& r : rects) {
    const int x1 = std::clamp(r.x, 0, PixelWidth()), x2 = std::clamp(r.x + r.w, 0, PixelWidth());
    const int y1 = std::clamp(r.y, 0, PixelHeight()), y2 = std::clamp(r.y + r.h, 0, PixelHeight());
    if (x2 <= x1 || y2 <= y1) continue;
    for (int y = y1; y < y2; ++y) {
      std::memcpy(nach + y * stride + 4 * x1, von + y * stride + 4 * x1, 4 * static_cast<size_t>(x2 - x1));
    }
  }
  cairo_surface_mark_dirty(surface_);
  return true;
}

// Flushing first puts pending drawing into memory. A non-image canvas gives null.
const unsigned char* Canvas::Data() {
  if (!IsImage()) return nullptr;
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

int Canvas::Stride() const { return IsImage() ? cairo_image_surface_get_stride(surface_) : 0; }

Rgba Canvas::Pixel(int x, int y) {
  // A non-image canvas or a point outside the surface gives a default Rgba.
  if (!IsImage() || x < 0 || y < 0 || x >= PixelWidth() || y >= PixelHeight()) return {};
  return PixelAt(Data(), Stride(), x, y);
}

}  // namespace platform
