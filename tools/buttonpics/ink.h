// SPDX-License-Identifier: GPL-3.0-or-later
// The palette and the small drawing helpers every picture shares: colours, rounded shapes,
// filled-and-outlined shapes and text in the shipped Liberation fonts.
#pragma once

#include <cairo.h>

#include <string>

namespace buttonpics {

struct Rgb {
  double r = 0, g = 0, b = 0;
};
constexpr Rgb FromBytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// One small palette for everything: ink for the notation, and a few flat colours with a
// light and a dark tone each for the toolbar.
namespace colour {
inline constexpr Rgb kInk = FromBytes(26, 26, 30);         // engraved notation
inline constexpr Rgb kOutline = FromBytes(44, 48, 56);     // outlines of toolbar shapes
inline constexpr Rgb kAccent = FromBytes(28, 92, 196);     // the chosen stave
inline constexpr Rgb kGreyInk = FromBytes(118, 118, 118);  // notation shown as inactive
inline constexpr Rgb kFaint = FromBytes(160, 160, 160);    // the other stave
inline constexpr Rgb kBlue = FromBytes(56, 112, 196);
inline constexpr Rgb kBlueLight = FromBytes(132, 176, 230);
inline constexpr Rgb kGreen = FromBytes(70, 156, 40);
inline constexpr Rgb kGreenLight = FromBytes(140, 214, 92);
inline constexpr Rgb kRed = FromBytes(206, 44, 36);
inline constexpr Rgb kRedLight = FromBytes(240, 112, 96);
inline constexpr Rgb kYellow = FromBytes(246, 196, 60);
inline constexpr Rgb kYellowLight = FromBytes(252, 226, 140);
inline constexpr Rgb kWood = FromBytes(156, 98, 44);
inline constexpr Rgb kWoodLight = FromBytes(214, 158, 92);
inline constexpr Rgb kSkin = FromBytes(250, 214, 176);
inline constexpr Rgb kWhite = FromBytes(250, 250, 248);
inline constexpr Rgb kPaper = FromBytes(236, 236, 232);
inline constexpr Rgb kGrey = FromBytes(176, 180, 184);
inline constexpr Rgb kGreyDark = FromBytes(112, 116, 122);
}  // namespace colour

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Adds a rectangle with rounded corners to the current path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Fills the current path with `fill`, then strokes it with the outline colour.
void FillOutline(cairo_t* cr, Rgb fill, double lineWidth = 1.5, Rgb outline = colour::kOutline);

// The shipped text faces (Liberation, from fonts-liberation); nullptr when missing.
enum class Face { SerifBold, SerifBoldItalic, SansBold };
cairo_font_face_t* FontFace(Face face);

// Adds the text's outline to the path so that its ink box is centred on (cx, cy) and its
// ink height is `height` pixels. Returns false when the font is missing.
bool CentredText(cairo_t* cr, Face face, const std::string& text, double cx, double cy, double height);

}  // namespace buttonpics
