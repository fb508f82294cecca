// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the painted bar grabbed from the canvas, for thumbnails and the quiz.
#pragma once

#include "platform/png_image.h"

// The bar's paper from its left edge up to a little past the end bar line, at most `breite`
// pixels wide (a long bar loses its start, a very long one its head room); no picture when
// the bar ends left of the paper.
platform::Image TaktFoto(int breite);
