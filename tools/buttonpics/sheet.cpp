// SPDX-License-Identifier: GPL-3.0-or-later
// Contact sheet: panel mock-ups with the program's sizes and colours, the toolbar, and each
// picture alone on the button and panel colours, at 1x and 3x (nearest pixel).
#include "sheet.h"

#include <algorithm>
#include <cstdio>

#include "ink.h"

namespace buttonpics {

namespace {

constexpr Rgb kButton = FromBytes(212, 208, 200);    // unselected picture button
constexpr Rgb kSelected = FromBytes(233, 231, 227);  // selected picture button
constexpr Rgb kPanel = FromBytes(111, 111, 111);     // editor and search group ground
constexpr Rgb kWindow = FromBytes(239, 239, 239);    // ordinary window ground
constexpr Rgb kNeutral = FromBytes(222, 222, 222), kRequired = FromBytes(200, 255, 200),
              kExcluded = FromBytes(255, 200, 200);

using Surfaces = std::map<std::string, cairo_surface_t*>;

void Rect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  cairo_rectangle(cr, x, y, w, h);
  SetColour(cr, c);
  cairo_fill(cr);
}

// A picture panel: its ground with the picture centred on whole pixels.
void PictureButton(cairo_t* cr, const Surfaces& s, const std::string& file, double x, double y, int w, int h,
                   Rgb ground) {
  Rect(cr, x, y, w, h, ground);
  auto it = s.find(file);
  if (it == s.end()) return;
  const int pw = cairo_image_surface_get_width(it->second), ph = cairo_image_surface_get_height(it->second);
  cairo_set_source_surface(cr, it->second, x + (w - pw) / 2, y + (h - ph) / 2);
  cairo_paint(cr);
}

void Label(cairo_t* cr, double x, double y, const std::string& text, Rgb c = FromBytes(40, 40, 40)) {
  cairo_set_font_face(cr, FontFace(Face::SansBold));
  cairo_set_font_size(cr, 12);
  SetColour(cr, c);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// The editor's and the search's picture groups, laid out as the main window lays them out.
cairo_surface_t* MockPanels(const Surfaces& s) {
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 820, 322);
  cairo_t* cr = cairo_create(out);
  Rect(cr, 0, 0, 820, 322, kWindow);
  const char* values[] = {"1", "2", "4", "8", "16"};
  // Length pictures: notes, and rests as shown when the rest is chosen.
  for (int row = 0; row < 2; ++row) {
    const double y = 8 + row * 56;
    Rect(cr, 8, y, 400, 50, kPanel);
    for (int i = 0; i < 5; ++i)
      PictureButton(cr, s, std::string(row == 0 ? "ButtonNote" : "ButtonPause") + values[i] + ".png",
                    8 + 80 * i, y, 77, 47, i == 0 ? kSelected : kButton);
  }
  // Pitches, random and rest.
  const char* pitches[] = {"Button_C.png", "Button_D.png", "Button_E.png",     "Button_F.png",
                           "Button_G.png", "Button_A.png", "ButtonRandom.png", "ButtonPause.png"};
  Rect(cr, 8, 120, 400, 50, kPanel);
  for (int i = 0; i < 8; ++i)
    PictureButton(cr, s, pitches[i], 8 + 50 * i, 120, 48, 47, i == 2 ? kSelected : kButton);
  // Beam groupings.
  const char* beams[] = {"Balken1.png", "Balken2.png", "Balken3.png", "Balken4.png", "Balken6.png"};
  Rect(cr, 8, 176, 370, 41, kPanel);
  for (int i = 0; i < 5; ++i)
    PictureButton(cr, s, beams[i], 8 + 74 * i, 176, 72, 36, i == 1 ? kSelected : kButton);
  // Stave buttons for either choice, and the tie button.
  const char* staves[2][2] = {{"ButtonSystemOben.png", "ButtonSystemUntenGrau.png"},
                              {"ButtonSystemObenGrau.png", "ButtonSystemUnten.png"}};
  for (int pair = 0; pair < 2; ++pair)
    for (int b = 0; b < 2; ++b) {
      const double x = 8 + pair * 80, y = 226 + b * 44;
      Rect(cr, x, y, 60, 44, FromBytes(90, 90, 90));
      PictureButton(cr, s, staves[pair][b], x + 1, y + 1, 58, 42, pair == b ? kSelected : kButton);
    }
  Rect(cr, 180, 230, 90, 36, FromBytes(90, 90, 90));
  PictureButton(cr, s, "ButtonHalte.png", 181, 231, 88, 34, kButton);
  // The search pictures in their three states.
  const char* search[] = {"ButtonNote1.png",  "ButtonNote2.png", "ButtonNote4.png",       "ButtonNote8.png",
                          "ButtonNote16.png", "ButtonPause.png", "ButtonTriole.png",      "ButtonDotted.png",
                          "ButtonHalte.png",  "ButtonZwei.png",  "ButtonSystemUnten.png", "Button248.png",
                          "Button3612.png",   "ButtonX8.png"};
  const int pos[14][2] = {{0, 0},    {70, 0},   {140, 0},  {210, 0}, {280, 0}, {0, 34},   {70, 34},
                          {140, 34}, {210, 34}, {280, 34}, {0, 68},  {70, 68}, {140, 68}, {210, 68}};
  Rect(cr, 430, 8, 352, 105, kPanel);
  for (int k = 0; k < 14; ++k) {
    const Rgb ground = k == 2 || k == 11 ? kRequired : k == 7 || k == 5 ? kExcluded : kNeutral;
    PictureButton(cr, s, search[k], 432 + pos[k][0], 10 + pos[k][1], 68, 32, ground);
  }
  // The traffic lights on the settings dialog's ground.
  const char* lights[] = {"AmpelRot.png", "AmpelGelb.png", "AmpelGrun.png"};
  for (int i = 0; i < 3; ++i) PictureButton(cr, s, lights[i], 440 + 50 * i, 130, 40, 100, kWindow);
  cairo_destroy(cr);
  return out;
}

void PaintScaled(cairo_t* cr, cairo_surface_t* src, double x, double y, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
}

// One picture on both grounds at 1x and 3x; returns the height used.
double PictureCell(cairo_t* cr, cairo_surface_t* pic, const std::string& name, double x, double y) {
  const int w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
  Label(cr, x, y + 12, name + "  " + std::to_string(w) + "x" + std::to_string(h));
  double cx = x;
  const double top = y + 18;
  for (Rgb ground : {kButton, kPanel}) {
    Rect(cr, cx, top, w + 8, h + 8, ground);
    PaintScaled(cr, pic, cx + 4, top + 4, 1);
    cx += w + 14;
  }
  for (Rgb ground : {kButton, kPanel}) {
    Rect(cr, cx, top, 3 * w + 12, 3 * h + 12, ground);
    PaintScaled(cr, pic, cx + 6, top + 6, 3);
    cx += 3 * w + 18;
  }
  return 18 + 3 * h + 12 + 14;
}

}  // namespace

bool WriteSheet(const std::vector<Picture>& pictures, const Surfaces& rendered, const std::string& path) {
  constexpr int kWidth = 2500;
  cairo_surface_t* mock = MockPanels(rendered);
  auto toolbar = rendered.find("toolbar.png");

  // Height: mock-ups at 1x and 3x, the toolbar at 1x on two grounds and its icons at 3x,
  // then the picture cells in rows.
  const int mockH = cairo_image_surface_get_height(mock);
  double y = 0;
  const int cellsPerRow = 4;
  const double cellW = kWidth / cellsPerRow;
  int rows = 0, inRow = 0;
  for (const Picture& p : pictures)
    if (p.file != "toolbar.png" && rendered.count(p.file) && inRow++ % cellsPerRow == 0) ++rows;
  const int height = 40 + mockH + 30 + 3 * mockH + 30 + 2 * 60 + 30 + 4 * (3 * 48 + 20) + 30 + rows * 330;

  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height);
  cairo_t* cr = cairo_create(sheet);
  Rect(cr, 0, 0, kWidth, height, FromBytes(250, 250, 250));
  Label(cr, 10, 20, "Panels as the main window shows them (1x), then enlarged 3x");
  PaintScaled(cr, mock, 10, 30, 1);
  PaintScaled(cr, mock, 10, 40 + mockH, 3);
  y = 50 + 4 * mockH;
  if (toolbar != rendered.end()) {
    Label(cr, 10, y + 12, "toolbar.png at 1x on a window ground and on the panel grey; icons at 3x");
    y += 20;
    for (Rgb ground : {kWindow, kPanel}) {
      Rect(cr, 10, y, 980, 56, ground);
      PaintScaled(cr, toolbar->second, 20, y + 4, 1);
      y += 60;
    }
    // The icons at 3x, ten to a row.
    for (Rgb ground : {kWindow, kPanel})
      for (int half = 0; half < 2; ++half) {
        Rect(cr, 10, y, 10 * 3 * 48 + 20, 3 * 48 + 10, ground);
        cairo_save(cr);
        cairo_rectangle(cr, 10, y, 10 * 3 * 48 + 20, 3 * 48 + 10);
        cairo_clip(cr);
        PaintScaled(cr, toolbar->second, 20 - half * 10 * 3 * 48, y + 5, 3);
        cairo_restore(cr);
        y += 3 * 48 + 20;
      }
  }
  y += 20;
  int column = 0;
  double rowHeight = 0;
  for (const Picture& p : pictures) {
    auto it = rendered.find(p.file);
    if (p.file == "toolbar.png" || it == rendered.end()) continue;
    rowHeight = std::max(rowHeight, PictureCell(cr, it->second, p.file, 10 + column * cellW, y));
    if (++column == cellsPerRow) {
      column = 0;
      y += rowHeight;
      rowHeight = 0;
    }
  }
  cairo_destroy(cr);
  // Cut the sheet off below the last row.
  const int used = std::min(height, static_cast<int>(y + rowHeight + 10));
  cairo_surface_t* whole = sheet;
  sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, used);
  cr = cairo_create(sheet);
  cairo_set_source_surface(cr, whole, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(whole);
  const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
  if (!ok) std::fprintf(stderr, "buttonpics: cannot write %s\n", path.c_str());
  cairo_surface_destroy(sheet);
  cairo_surface_destroy(mock);
  return ok;
}

}  // namespace buttonpics
