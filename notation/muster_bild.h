// SPDX-License-Identifier: GPL-3.0-or-later
// Thumbnails of the bar library: one bar painted small and photographed, the background
// loading that makes them in slices of a few milliseconds per timer tick while the window
// is idle or in the bar search, and pictures made on demand for the steps of a lesson.
#pragma once

#include <string>

#include "platform/png_image.h"

// The thumbnail of the bar file at `pfad` (built-in names are served from the library
// whatever the folder): the bar at scale 4 on a transparent ground, and below it a band of
// 12 pixels with its name (a built-in bar's number). No picture when the file is missing or
// not a bar.
platform::Image MusterBildErstellen(const std::string& pfad);

// How long one tick may spend on thumbnails.
inline constexpr double kMusterScheibeMs = 3.0;

// Makes thumbnails until `budgetMs` of the clock have passed (always at least one), while
// the window is idle or in the bar search: the built-in bars 1..600 first, then, when asked
// for (BenutzerMusterPhase), the user's numbered bars found in their folder. The loading
// uses the bar buffer and the layout, so a run, the editors and the score view hold it.
// While the built-in ones are made, the status line says how far it got and why
// "Create exercise" is not offered yet; after the last one the menu entry is offered.
void LadeMusterImHintergrund(double budgetMs = kMusterScheibeMs);

// True while thumbnails are still to be made: the tick keeps its full pace until then.
bool MusterLadenOffen();

// Makes the missing thumbnails of the current lesson's steps now: bars saved under a name
// of their own, and numbered ones the loading has not reached. Only in the bar search (it
// uses the bar buffer); a bar that cannot be read keeps its empty place.
void MusterFuerLektion();

// The loading back to the start (no thumbnail made yet).
void MusterLadenResetForTest();
// The built-in bar the loading reached (0 before the first, 600 when done).
int MusterLadenStand();
