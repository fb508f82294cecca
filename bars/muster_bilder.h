// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnails of the bar library, one per bar file, and the rule that finds a bar's
// thumbnail from its file name.
#pragma once

#include <string>

#include "platform/png_image.h"

inline constexpr int kMusterAnzahl = 1000;
// Built-in bar n has its thumbnail at n (1..600); the user's own bar n at 600 + n (0..399).
inline constexpr int kBenutzerMusterAnfang = 600;

// An entry without a picture has no thumbnail (yet).
extern platform::Image MusterBilder[kMusterAnzahl];

// The thumbnail index of a bar file name: the number from its ninth character on, plus 600
// unless characters 5 to 8 (the owner code) are "0000". The empty name gives 600. May lie
// outside the table for names that are not bar names.
int MusterIndex(const std::string& dateiName);

// True for the names the table serves: a built-in bar ("Takt0000" + number) or one of the
// user's numbered bars ("Takt" + owner code + number), the number below the table's end.
// Any other bar (saved under a name of its own, or numbered by another installation) has
// its thumbnail kept under its name.
bool HatMusterPlatz(const std::string& dateiName);

// The thumbnail of a bar file name; nullptr when there is none.
const platform::Image* MusterVon(const std::string& dateiName);

// Keeps a thumbnail for the bar file name: in the table or under its name.
void SetzeMuster(const std::string& dateiName, const platform::Image& bild);

// Forgets the thumbnails kept by name (the bars may have been saved anew).
void EigeneMusterVergessen();

// Forgets every thumbnail.
void MusterBilderLeeren();
