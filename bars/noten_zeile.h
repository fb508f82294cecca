// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing single Note lines without touching AktNote or NotenFelder.
#pragma once

#include <string>

#include "bars/save_typ.h"

// 1 when the line's key is "Note".
int IstNotenZeile(const std::string& zeile);

// 1 when the line is a Note line with six fields; they go to `note`.
int LiesNotenZeile(const std::string& zeile, NoteTyp& note);

// "Note=" + the six fields joined by "|".
std::string NotenZeile(const NoteTyp& note);

// The value clamped to the int range: sums of hand-edited positions and lengths.
int Begrenzt(long long wert);
