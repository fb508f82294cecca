// SPDX-License-Identifier: GPL-3.0-or-later
// "tappwerk check FILE...": checks bar and lesson files as the program would read them.
#pragma once

// argv is the whole command line ("tappwerk", "check", files...). Prints one line per bar
// and a block per lesson; 0 when every file is valid, 1 when one is not, 2 without files.
int RunCheckCommand(int argc, char** argv);
