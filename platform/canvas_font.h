// SPDX-License-Identifier: GPL-3.0-or-later
// A TrueType font for the canvas, loaded with FreeType from any readable path (usually
// "data:/times.ttf") and used at a fixed pixel size.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace platform {

// Copies share the loaded face. A default-constructed Font is "no font".
class Font {
 public:
  Font() = default;

  bool Empty() const { return !face_; }
  explicit operator bool() const { return !Empty(); }

  // Size of the em in pixels at drawing scale 1 (the "52 point" font is 52 pixels).
  double PixelSize() const { return pixelSize_; }
  cairo_font_face_t* Face() const { return face_.get(); }

 private:
  friend Font LoadFont(const std::string&, double, std::string*);
  std::shared_ptr<cairo_font_face_t> face_;
  double pixelSize_ = 0;
};

// Loads the font file. On failure: no font, and `error` (if given) says why.
Font LoadFont(const std::string& path, double pixelSize, std::string* error = nullptr);

}  // namespace platform
