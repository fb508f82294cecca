// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and the font the bar is drawn with, loaded once at start from the default
// data: the picture table Bilder (by element kind), the paper's edges, and "times.ttf".
#pragma once

#include <string>
#include <vector>

#include "platform/canvas_font.h"
#include "platform/png_image.h"

inline constexpr int kBilderAnzahl = 20;

// Slots 0-5 notes, 12-14 rests, 18 brace, 19 clef, each with its handle; the others stay
// empty.
extern platform::Image Bilder[kBilderAnzahl];

// The four edge pictures around the paper.
struct PapierKanten {
  platform::Image Unten, Oben, Rechts, Links;
};
extern PapierKanten Kanten;

// The 52-point text font.
extern platform::Font Schrift;

// Loads every picture and the font from DatenPfad. Returns the file names that could not be
// loaded (empty when all went well); what is missing is simply not drawn.
std::vector<std::string> LadeNotenBilder();
