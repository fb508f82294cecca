// SPDX-License-Identifier: GPL-3.0-or-later
// The traffic light of the MIDI input test: red (no contact), yellow (MIDI active), green
// (note received); the lit lamp glows, the other two are dark.
#include <cmath>

#include "ink.h"
#include "picture.h"

namespace buttonpics {

namespace {

constexpr int kW = 34, kH = 92;  // shown centred in a 40 x 100 panel

struct Lamp {
  Rgb lit, dark;
};
constexpr Lamp kLamps[3] = {
    {FromBytes(236, 52, 40), FromBytes(92, 40, 38)},
    {FromBytes(250, 200, 40), FromBytes(96, 84, 36)},
    {FromBytes(70, 200, 70), FromBytes(38, 80, 44)},
};

void Light(cairo_t* cr, int litIndex) {
  // Housing: a dark rounded box with a lighter rim.
  RoundedRect(cr, 1.5, 1.5, kW - 3, kH - 3, 8);
  FillOutline(cr, FromBytes(58, 62, 68), 1.5, FromBytes(30, 32, 36));
  const double r = 11.5, cx = kW / 2.0;
  for (int i = 0; i < 3; ++i) {
    const double cy = 17 + i * 29;
    const Lamp& lamp = kLamps[i];
    const bool lit = i == litIndex;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    if (lit) {
      // A lit lamp: bright in the middle, deeper at the rim, with a small reflection.
      cairo_pattern_t* g = cairo_pattern_create_radial(cx - 3, cy - 3, 1, cx, cy, r);
      cairo_pattern_add_color_stop_rgb(g, 0, std::min(1.0, lamp.lit.r + 0.25),
                                       std::min(1.0, lamp.lit.g + 0.25), std::min(1.0, lamp.lit.b + 0.25));
      cairo_pattern_add_color_stop_rgb(g, 1, lamp.lit.r * 0.85, lamp.lit.g * 0.85, lamp.lit.b * 0.85);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
    } else {
      SetColour(cr, lamp.dark);
      cairo_fill_preserve(cr);
    }
    SetColour(cr, FromBytes(24, 26, 30));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (lit) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx - 3.5, cy - 4, 2.6, 0, 2 * M_PI);
      SetColour(cr, colour::kWhite, 0.75);
      cairo_fill(cr);
    }
  }
}

}  // namespace

std::vector<Picture> SignalPictures() {
  constexpr Slot kPanel{40, 100};
  return {
      {"AmpelRot.png", kW, kH, false, false, {kPanel}, [](cairo_t* cr) { Light(cr, 0); }},
      {"AmpelGelb.png", kW, kH, false, false, {kPanel}, [](cairo_t* cr) { Light(cr, 1); }},
      {"AmpelGrun.png", kW, kH, false, false, {kPanel}, [](cairo_t* cr) { Light(cr, 2); }},
  };
}

}  // namespace buttonpics
