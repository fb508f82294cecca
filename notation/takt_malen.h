// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the current bar as the main window shows it: grey ground, the paper with its
// shadowed edges, the staff lines, and the bar's picture elements.
#pragma once

#include "platform/canvas.h"

// Paints the bar on the current canvas (Leinwand()): what stands (MaleTaktGrund), then
// while a lesson is practised what moves, the cursor and the taps (MaleTaktTreffer).
void MaleTakt();
void MaleTaktGrund();
void MaleTaktTreffer();

// Only the staff lines of the laid-out bar, on the current canvas (for pictures of a bar).
void MaleNotenlinien();

// The size of a canvas that holds the painted bar at the current scale with a margin, as
// the command line and the tests use it.
int TaktBildBreite();
int TaktBildHoehe();

// A new canvas of that size with the current bar painted on it; the current target stays
// what it was.
platform::Canvas MaleTaktBild();
