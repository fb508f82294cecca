// SPDX-License-Identifier: GPL-3.0-or-later
// The program's numbered drawing colours (tap ratings, forgotten notes, quiz fields, and the
// greys and near-black of the bar's texts).
#pragma once

#include "platform/canvas.h"

// The colour of code `index` into r, g, b; false (and nothing changed) for an unknown code.
bool FarbeVonCode(int index, int* r, int* g, int* b);

// Sets the canvas colour to that of code `index`; an unknown code leaves it unchanged.
void SetzeFarbCode(platform::Canvas& leinwand, int index);
