// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in bars, read once from "Gesamt.tkt" of the default data.
#pragma once

#include <string>

#include "bars/save_typ.h"

inline constexpr int kGesamtTakteAnzahl = 1000;  // bar numbers 0..999
inline constexpr int kGesamtZeilenMax = 99;      // lines a section may hold

// Lines of built-in bar n; unused entries are empty.
extern std::string GesamtTakte[kGesamtTakteAnzahl][kTaktZeilenMax];

// Fills GesamtTakte from DatenPfad + "Gesamt.tkt". A section numbered outside 0..999 or
// holding more than 99 lines is left out whole. Returns the number of bars in the table
// (sections whose first line is not empty).
int LadeGesamtDatei();
