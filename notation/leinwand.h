// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing target of the bar pictures: the main window's canvas, or for a while another
// one (a picture for the command line, a thumbnail, a test).
#pragma once

#include "platform/canvas.h"

// The current target. Without one set, the program's own canvas (made on first use, large
// enough for a bar at scale 10; the main window resizes it to its own size).
platform::Canvas& Leinwand();

// Makes `ziel` the target; nullptr goes back to the program's own canvas.
void SetzeLeinwand(platform::Canvas* ziel);
