// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the main window's picture buttons (ButtonBilder) and the toolbar icons
// cut from their strip.
#pragma once

#include <string>
#include <vector>

#include "platform/png_image.h"

inline constexpr int kButtonBilderAnzahl = 50;

// Indexed as the buttons ask for them (SetPicture); unused entries stay empty.
extern platform::Image ButtonBilder[kButtonBilderAnzahl];

// Loads every button picture from the default data. Returns how many could not be loaded;
// their entries stay empty (the button then shows no picture) and their file names go to
// `fehlend`.
int LadeButtonBilder(std::vector<std::string>* fehlend = nullptr);

// The picture of a button index; an empty picture for an index outside the table.
const platform::Image& ButtonBild(int index);

// Cuts a strip into `anzahl` square icons of `kante` pixels, left to right. Icons the
// strip does not cover (or all, for no strip) come out empty.
std::vector<platform::Image> SchneideStreifen(const platform::Image& streifen, int kante, int anzahl);
