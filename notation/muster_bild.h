// SPDX-License-Identifier: GPL-3.0-or-later
// Thumbnails of the bar library: one bar painted small and photographed, and the
// background loading that makes one thumbnail per timer tick while the window is idle or
// in the bar search.
#pragma once

#include <cstdint>
#include <string>

#include "platform/png_image.h"

// The thumbnail of the bar file at `pfad` (built-in names are served from the library
// whatever the folder): the bar at scale 4 with its name above it, on a transparent
// ground. No picture when the file is missing or not a bar.
platform::Image MusterBildErstellen(const std::string& pfad);

// One more built-in thumbnail (bars 1..600), at most one per millisecond. After the last
// the status line says so, "Create exercise" is offered and the user's thumbnails start.
void LadeNaechstesMuster();
// One more thumbnail of the user's bars 0..399 while BenutzerMusterPhase asks for them.
void LadeNaechstesBenutzerMuster();

// The loading counters back to the start (no thumbnail made yet).
void MusterLadenResetForTest();
// The built-in bar the loading reached (0 before the first, 601 when done).
int MusterLadenStand();
