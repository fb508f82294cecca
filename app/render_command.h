// SPDX-License-Identifier: GPL-3.0-or-later
// "tappwerk render BAR OUT.png [--scale N] [--counting 0|1] [--elements FILE]": paints a bar
// into a PNG picture exactly as the main window paints it, headless.
#pragma once

// argv is the whole command line ("tappwerk", "render", ...). 0 when the picture (and the
// element list) was written; 1 for a bar that cannot be loaded or a file that cannot be
// written (one line on stderr); 2 for a wrong command line.
int RunRenderCommand(int argc, char** argv);
