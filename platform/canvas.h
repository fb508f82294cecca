// SPDX-License-Identifier: GPL-3.0-or-later
// The 2D canvas everything is painted on: a cairo image surface (the window, the command
// line's pictures, thumbnails), or any other cairo surface such as a PDF page.
// Drawing state works like a pen plotter's: a current colour, alpha, blend mode, scale and
// font apply to every following operation.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/canvas_font.h"
#include "platform/png_image.h"

namespace platform {

// The text with every byte that is not part of a well-formed UTF-8 sequence replaced by
// "?": cairo refuses malformed text and would stop drawing altogether.
std::string ValidUtf8(const std::string& text);

// A rectangle of pixels of an image canvas, and the operation drawn there: `what` is a
// digest of the operation with everything it was drawn with, so two frames can be compared
// operation by operation.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  unsigned long long what = 0;
  bool operator==(const PixelRect&) const = default;
};

enum class Blend {
  kSolid,  // the current alpha is ignored: shapes and text are opaque
  kAlpha,  // shapes, text and pictures are mixed with what is there by the current alpha
};

class Canvas {
 public:
  // A transparent image canvas. A size of 0 or above 32767 gives a canvas that is not Ok().
  Canvas(int width, int height);
  // Draws onto an existing surface (e.g. a cairo PDF page); takes a reference to it.
  explicit Canvas(cairo_surface_t* target);
  ~Canvas();
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool Ok() const { return cr_ != nullptr; }
  // Size of an image canvas in the units everything is drawn in; 0 for other surfaces.
  int Width() const;
  int Height() const;
  // A new image surface of the new size (transparent); the drawing state is kept.
  bool Resize(int width, int height);

  // Pixels per drawing unit of an image canvas: 2 on a screen of twice the density, where
  // the same drawing comes out with twice the pixels in each direction (the surface is made
  // anew, transparent). Pictures that have a version of twice the size use it there.
  bool SetDeviceScale(double scale);
  double DeviceScale() const { return deviceScale_; }
  // Size of an image canvas in pixels (Width() and Height() times the device scale).
  int PixelWidth() const;
  int PixelHeight() const;

  // Fills the whole canvas with an opaque colour, whatever the drawing state.
  void Clear(int r, int g, int b);

  // Drawing colour, 0-255 per channel (clamped). Pictures are tinted by it: each of their
  // channels is multiplied by colour/255, so white pictures take the colour exactly.
  void SetColor(int r, int g, int b);
  void SetAlpha(double alpha);  // 0-1, clamped
  void SetBlend(Blend blend);
  // Scales what is drawn from here on about its own position: the sizes of rectangles,
  // ovals and pictures, the far end of lines relative to their start, and text.
  void SetScale(double sx, double sy);
  void SetFont(const Font& font);

  // The whole drawing state (colour, alpha, blend, scale, font), to carry over to another
  // canvas.
  struct State {
    unsigned char color[3] = {255, 255, 255};
    double alpha = 1.0;
    Blend blend = Blend::kSolid;
    double sx = 1.0, sy = 1.0;
    Font font;
  };
  State GetState() const;
  void SetState(const State& state);

  // While a list is given, every drawing operation adds the pixels it may touch (its
  // antialiased edge included) to it; null stops that.
  void TrackDamage(std::vector<PixelRect>* list) { damage_ = list; }
  // Copies the pixels of an image canvas of the same pixel size onto this one: all of them,
  // or only those inside the rectangles. False (nothing copied) when the sizes differ.
  bool CopyFrom(const Canvas& source);
  bool CopyFrom(const Canvas& source, const std::vector<PixelRect>& rects);

  Rgba Color() const { return {color_[0], color_[1], color_[2], 255}; }
  double Alpha() const { return alpha_; }
  Blend GetBlend() const { return blend_; }
  double ScaleX() const { return sx_; }
  double ScaleY() const { return sy_; }

  // Filled shapes with the top-left corner at (x, y); a negative width or height extends
  // the shape to the left or upwards.
  void DrawRect(double x, double y, double w, double h);
  void DrawOval(double x, double y, double w, double h);
  // A one-pixel line that covers both end pixels.
  void DrawLine(double x1, double y1, double x2, double y2);
  // The picture with its handle at (x, y), tinted by the colour.
  void DrawImage(const Image& image, double x, double y);
  // Text in the current font with the top-left corner of its line box at (x, y).
  // Bytes that are not UTF-8 are drawn as "?".
  void DrawText(const std::string& text, double x, double y);
  // Width of the text as DrawText would draw it now (current font and horizontal scale).
  double TextWidth(const std::string& text);
  // Height of a line of text (ascent + descent) at the current vertical scale.
  double TextHeight();

  // A copy of a part of an image canvas as a new picture (handle 0, 0); what lies outside
  // the canvas is transparent. No picture for a size of 0 or for other surfaces.
  Image Grab(int x, int y, int width, int height);
  // The canvas as a PNG file (written atomically).
  bool WritePng(const std::string& path, std::string* error = nullptr);

  // Pixel access of an image canvas, e.g. for showing it in a window, in pixels (not drawing
  // units). Data() is the premultiplied ARGB32 of cairo (QImage::Format_ARGB32_Premultiplied).
  Rgba Pixel(int x, int y);
  const unsigned char* Data();
  int Stride() const;
  cairo_surface_t* Surface() const { return surface_; }

 private:
  bool IsImage() const;
  bool ScaleUsable() const;
  void Recover();  // a cairo context in an error state refuses all further drawing
  void SetSource(cairo_t* cr) const;
  double EffectiveAlpha() const { return blend_ == Blend::kSolid ? 1.0 : alpha_; }
  bool UseFont(cairo_t* cr) const;
  // Adds the device extents of the user-space box (x1, y1)-(x2, y2) of cr's current matrix
  // to the damage list, with the operation's digest.
  void Damage(cairo_t* cr, double x1, double y1, double x2, double y2, unsigned long long what);
  unsigned long long Digest(int kind, std::initializer_list<double> values) const;
  unsigned long long ImageDigest(const Image& image, double x, double y) const;
  bool SameSize(const Canvas& other) const;

  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  unsigned char color_[3] = {255, 255, 255};
  double alpha_ = 1.0;
  Blend blend_ = Blend::kSolid;
  double sx_ = 1.0, sy_ = 1.0;
  double deviceScale_ = 1.0;
  Font font_;
  std::vector<PixelRect>* damage_ = nullptr;
};

}  // namespace platform
