// SPDX-License-Identifier: GPL-3.0-or-later
// An error the user has to read: it goes into the status line and into a small window over
// the main window that stays until the user answers it, so nothing written to the status
// line later (the library loading in the background) can take it away unseen.
#pragma once

#include <string>

// Shows the (localized) text; without a main window (tests, the command line) only in the
// status line.
void MeldeFehler(const std::string& text);
