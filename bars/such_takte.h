// SPDX-License-Identifier: GPL-3.0-or-later
// The bar search: every library bar tested against the search criteria, the found bars
// listed, the strips' scroll ranges set, and the result written as the automatic lesson
// "Search.LSNA".
#pragma once

#include <string>

inline constexpr int kSuchPlaetze = 1000;  // positions 1..999; 0 unused
inline constexpr int kEingebauteSuche = 600;
inline constexpr int kBenutzerSuche = 399;  // user bars 1..399; 400 and above are never searched

// Found bar file names (no folder) at positions 1..SuchAnzahl; "" elsewhere.
extern std::string SuchErgebnis[kSuchPlaetze];
extern int SuchAnzahl;

// Runs the search and everything that follows from it (first SuchHaken.SucheBeginnt, which
// ends a running score export). Returns SuchAnzahl.
int SucheTakte();

// Total heights of the two strips: the result strip (every found bar with a thumbnail,
// its height + 5) and the lesson strip (every step, its thumbnail's height + 5 or 85
// without one, padded with 85 to 100 places).
int ErgebnisLeistenHoehe();
int LektionsLeistenHoehe();

// The height of the strips on screen: the main window's client height less the panel.
int SuchSichtHoehe();

// Sets a strip's scroll bar to scroll `gesamt` pixels through a view of `sicht`.
void SetzeLeistenBereich(int slider, int sicht, int gesamt);

// The path of the automatic lesson the search writes.
std::string SuchLektionPfad();
