// SPDX-License-Identifier: GPL-3.0-or-later
// Loads TrueType fonts with FreeType from memory and hands them to cairo as font faces.
// The font bytes and the FreeType face live exactly as long as cairo's font face.
#include "platform/canvas_font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "platform/files.h"

namespace platform {

namespace {

// One FreeType library for the whole run; the program only uses it on the main thread.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

// What cairo's font face keeps alive: the bytes FreeType reads from, and the face itself.
struct LoadedFace {
  std::string bytes;
  FT_Face face = nullptr;
  ~LoadedFace() {
    if (face) FT_Done_Face(face);
  }
};

const cairo_user_data_key_t kLoadedFaceKey{};

void DestroyLoadedFace(void* data) { delete static_cast<LoadedFace*>(data); }

}  // namespace

Font LoadFont(const std::string& path, double pixelSize, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return Font{};
  };
  if (!(pixelSize > 0) || !std::isfinite(pixelSize)) return fail("unusable font size");
  FT_Library library = Library();
  if (!library) return fail("FreeType could not be started");
  auto bytes = ReadFile(path);
  if (!bytes) return fail("font not found: " + path);

  auto loaded = std::make_unique<LoadedFace>();
  loaded->bytes = std::move(*bytes);
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(loaded->bytes.data()),
                         static_cast<FT_Long>(loaded->bytes.size()), 0, &loaded->face) != 0) {
    loaded->face = nullptr;
    return fail("not a usable font: " + path);
  }
  if (!FT_IS_SCALABLE(loaded->face)) return fail("not a scalable font: " + path);

  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(loaded->face, 0);
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    return fail("cairo cannot use the font: " + path);
  }
  if (cairo_font_face_set_user_data(face, &kLoadedFaceKey, loaded.get(), DestroyLoadedFace) !=
      CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    return fail("cairo cannot use the font: " + path);
  }
  loaded.release();  // now owned by the font face

  Font font;
  font.face_ = std::shared_ptr<cairo_font_face_t>(face, cairo_font_face_destroy);
  font.pixelSize_ = pixelSize;
  return font;
}

}  // namespace platform
