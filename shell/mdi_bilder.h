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

// The traffic lights of the settings dialog's input test: red (no contact), yellow (MIDI
// active), green (note received). A gadget shows AmpelBilder[i] as picture kAmpelBild + i.
inline constexpr int kAmpelBild = 100;
extern platform::Image AmpelBilder[3];

// Loads every button picture and the traffic lights from the default data. Returns how many could not be
// loaded; their entries stay empty (the button then shows no picture) and their file names go to `fehlend`.
int LadeButtonBilder(std::vector<std::string>* fehlend = nullptr);

// The picture of a button index (or of a traffic light, from kAmpelBild on); an empty
// picture for an index outside the tables.
const platform::Image& ButtonBild(int index);

// Cuts a strip into `anzahl` square icons of `kante` pixels, left to right. Icons the
// strip does not cover (or all, for no strip) come out empty.
std::vector<platform::Image> SchneideStreifen(const platform::Image& streifen, int kante, int anzahl);
