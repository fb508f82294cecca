// SPDX-License-Identifier: GPL-3.0-or-later
// The criterion states of the main window's editor groups and bar search buttons.
// Entries 30..43 are search criteria: 0 ignored, 1 the bar must have it, 2 it must not.
#pragma once

inline constexpr int kSuchkriterienAnzahl = 45;

extern int Suchkriterien[kSuchkriterienAnzahl];
