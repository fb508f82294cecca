// SPDX-License-Identifier: GPL-3.0-or-later
// "tappwerk screenshot OUT.png [--open FILE]": starts the program without a display, opens
// a lesson or bar as File > Open would, lets it run a moment and saves a picture of the
// whole main window, so its look can be checked anywhere.
#pragma once

// argv is the whole command line ("tappwerk", "screenshot", ...). 0 when the picture was
// written; 1 when FILE cannot be opened or the picture cannot be written (one line on
// stderr); 2 for a wrong command line.
int RunScreenshotCommand(int argc, char** argv);
