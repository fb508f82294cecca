// SPDX-License-Identifier: GPL-3.0-or-later
// notepics: draws the note, rest, clef, brace and paper-edge pictures of the default data.
//
// Rerun after changing a picture (from the repository root):
//   cmake -S . -B build/tools -DTAPPWERK_TOOLS=ON -DTAPPWERK_GUI=OFF -DTAPPWERK_TESTS=OFF \
//         -DTAPPWERK_BENCH=OFF
//   cmake --build build/tools --target notepics
//   build/tools/tools/notepics/notepics data/pictures --preview /tmp/notepics-preview
// (or `cmake --build build/tools --target notepics_run`, which writes the pictures only),
// each picture also at twice its size as "Name@2x.png" for dense screens,
// then look at the previews (pictures enlarged on a dark ground, and a mock bar at drawing
// scales 10 and 4) and commit the PNGs in data/pictures/. The output is the same on every run.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "pictures.h"
#include "preview.h"

namespace {

bool IsFramePicture(const std::string& file) { return file.find("Kante") != std::string::npos; }

// Scale 2 draws the picture for screens of twice the density ("Name@2x.png").
cairo_surface_t* Render(const notepics::Picture& picture, int scale = 1) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width * scale, picture.height * scale);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  picture.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--preview") == 0)) {
    std::fprintf(stderr, "usage: notepics OUTPUT_DIR [--preview PREVIEW_DIR]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);

  std::vector<notepics::Picture> all;
  for (auto part : {notepics::NotePictures(), notepics::RestPictures(), notepics::ClefPictures(),
                    notepics::FramePictures()})
    all.insert(all.end(), part.begin(), part.end());

  std::map<std::string, notepics::Rendered> rendered;
  int failures = 0;
  for (const auto& picture : all) {
    cairo_surface_t* surface = Render(picture);
    const std::string path = (out / picture.file).string();
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "notepics: cannot write %s\n", path.c_str());
      ++failures;
    }
    rendered[picture.file] = {surface, picture.handleX, picture.handleY, !IsFramePicture(picture.file)};
    // The paper's edges are stretched to any size anyway; every other picture also comes at
    // twice the size, which the program draws on dense screens.
    if (IsFramePicture(picture.file)) continue;
    cairo_surface_t* doppelt = Render(picture, 2);
    const std::string name = picture.file.substr(0, picture.file.size() - 4) + "@2x.png";
    if (cairo_surface_write_to_png(doppelt, (out / name).string().c_str()) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "notepics: cannot write %s\n", name.c_str());
      ++failures;
    }
    cairo_surface_destroy(doppelt);
  }
  if (argc == 4 && !notepics::WritePreviews(rendered, argv[3])) ++failures;
  for (auto& [name, r] : rendered) cairo_surface_destroy(r.surface);
  return failures == 0 ? 0 : 1;
}
