// SPDX-License-Identifier: GPL-3.0-or-later
// The bar as it stands, kept as a picture: while nothing it is made of changes, a frame
// takes its pixels back where the last frame's cursor and markers were and paints only
// those anew. What it is made of (bar, layout, scale, selection, mode, canvas size and
// density, and every event of the user) is compared frame by frame; any change paints it
// afresh.
#pragma once

#include "base/gadget_fabrik.h"

// Paints the bar on the current canvas (Leinwand()) exactly as MaleTakt does, using the
// kept picture where it still holds; says what changed.
LeinwandAenderung MaleTaktMitStehbild();

// The canvas was painted by other means: the next frame starts from a fresh copy.
void StehbildVergessen();

// How many times the standing part was painted (for tests).
long StehbildGemalt();
