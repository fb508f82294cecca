// SPDX-License-Identifier: GPL-3.0-or-later
// Painting a tie: a soft arc bending downwards, thick in the middle and thin at the ends,
// built from many small translucent ovals.
#pragma once

#include "platform/canvas.h"

// The arc from (x, y) over the width b, in the canvas's colour, as the ovals themselves.
void MaleHalteBogen(platform::Canvas& leinwand, int x, int y, int b);

// The same arc from a picture made once per width and scale and kept: the ovals cost
// milliseconds per tie, and the bar is repainted many times a second.
void MaleHalteBogenGepuffert(platform::Canvas& leinwand, int x, int y, int b);
