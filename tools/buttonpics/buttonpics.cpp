// SPDX-License-Identifier: GPL-3.0-or-later
// buttonpics: draws the toolbar strips "toolbar.png" and "toolbar2.png" (the settings dialog),
// every button picture of the editor and search panels and the three traffic lights of the
// input test into the default data.
//
// Rerun after changing a picture (from the repository root):
//   cmake -S . -B build/tools -DTAPPWERK_TOOLS=ON -DTAPPWERK_GUI=OFF -DTAPPWERK_TESTS=OFF
//   -DTAPPWERK_BENCH=OFF cmake --build build/tools --target buttonpics
//   build/tools/tools/buttonpics/buttonpics data/pictures --sheet /tmp/buttonpics-sheet.png
// then look at the contact sheet (every picture in its buttons on the program's colours, at
// 1x and enlarged 3x) and commit the PNGs in data/pictures/. The target buttonpics_run
// writes the pictures without a sheet. Each picture is also written at twice its size as
// "Name@2x.png" for dense screens. The output is the same on every run.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "ink.h"
#include "picture.h"
#include "sheet.h"

namespace buttonpics {

namespace {

constexpr int kMargin = 32;  // room around the picture to catch ink drawn outside it

struct Box {
  int left, top, right, bottom;  // inclusive; right < left when there is no ink
};

Box InkBox(cairo_surface_t* s) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  Box b{w, h, -1, -1};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t px;
      std::memcpy(&px, data + y * stride + 4 * x, 4);
      if ((px >> 24) < 8) continue;  // faint anti-aliasing fringe does not count
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  return b;
}

}  // namespace

cairo_surface_t* Render(const Picture& p, int scale) {
  const int width = p.width * scale, height = p.height * scale;
  cairo_surface_t* scratch =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * kMargin, height + 2 * kMargin);
  cairo_t* cr = cairo_create(scratch);
  cairo_translate(cr, kMargin, kMargin);
  cairo_scale(cr, scale, scale);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  p.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(scratch);

  const Box ink = InkBox(scratch);
  int dx = 0, dy = 0;
  if (ink.right >= ink.left) {
    const int inkW = ink.right - ink.left + 1, inkH = ink.bottom - ink.top + 1;
    if (p.centreX) dx = (width - inkW) / 2 - (ink.left - kMargin);
    if (p.centreY) dy = (height - inkH) / 2 - (ink.top - kMargin);
    const bool fits = ink.left + dx >= kMargin && ink.right + dx < kMargin + width &&
                      ink.top + dy >= kMargin && ink.bottom + dy < kMargin + height;
    if (!fits) {
      std::fprintf(stderr, "buttonpics: %s: ink %dx%d at (%d,%d) does not fit %dx%d\n", p.file.c_str(), inkW,
                   inkH, ink.left - kMargin + dx, ink.top - kMargin + dy, p.width, p.height);
      cairo_surface_destroy(scratch);
      return nullptr;
    }
  }
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr = cairo_create(out);
  cairo_set_source_surface(cr, scratch, dx - kMargin, dy - kMargin);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  cairo_surface_flush(out);
  return out;
}

}  // namespace buttonpics

int main(int argc, char** argv) {
  using namespace buttonpics;
  if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--sheet") == 0)) {
    std::fprintf(stderr, "usage: buttonpics OUTPUT_DIR [--sheet CONTACT_SHEET.png]\n");
    return 2;
  }
  // Figures drawn without their font would be silently missing from the pictures.
  for (Face face : {Face::SerifBold, Face::SerifBoldItalic, Face::SansBold})
    if (!FontFace(face)) return 1;
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);

  std::vector<Picture> all = EditorPictures();
  for (auto& p : SignPictures()) all.push_back(p);
  for (auto& p : SignalPictures()) all.push_back(p);
  all.push_back(ToolbarPicture());
  all.push_back(Toolbar2Picture());

  std::map<std::string, cairo_surface_t*> rendered;
  int failures = 0;
  for (const Picture& p : all) {
    cairo_surface_t* s = Render(p);
    if (!s) {
      ++failures;
      continue;
    }
    const std::string path = (out / p.file).string();
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "buttonpics: cannot write %s\n", path.c_str());
      ++failures;
    }
    rendered[p.file] = s;
    // Every picture also at twice its size, for screens of twice the density.
    cairo_surface_t* doppelt = Render(p, 2);
    const std::string name = p.file.substr(0, p.file.size() - 4) + "@2x.png";
    if (!doppelt ||
        cairo_surface_write_to_png(doppelt, (out / name).string().c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "buttonpics: cannot write %s\n", name.c_str());
      ++failures;
    }
    if (doppelt) cairo_surface_destroy(doppelt);
  }
  if (argc == 4 && !WriteSheet(all, rendered, argv[3])) ++failures;
  for (auto& [name, s] : rendered) cairo_surface_destroy(s);
  return failures == 0 ? 0 : 1;
}
