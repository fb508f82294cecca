// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the score (flags, rests, clef, brace): black shapes on a transparent
// ground in the "daten/" folder of the default data, loaded on first use and kept.
#include <map>
#include <string>

#include "base/api_class.h"
#include "platform/png_image.h"
#include "score/pdf_intern.h"

void PdfBild(cairo_t* cr, const char* name) {
  static std::map<std::string, platform::Image> bilder;
  auto it = bilder.find(name);
  if (it == bilder.end()) it = bilder.emplace(name, platform::LoadImage(DatenPfad + name)).first;
  const platform::Image& bild = it->second;
  if (bild.Empty()) return;  // the default data lacks it: the element stays blank
  cairo_set_source_surface(cr, bild.Surface(), 0, 0);
  cairo_paint(cr);
}
