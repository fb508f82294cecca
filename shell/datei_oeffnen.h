// SPDX-License-Identifier: GPL-3.0-or-later
// A bar or lesson handed to the program from outside (the command line, a double-click on
// the desktop), opened for practice as File > Open would open it.
#pragma once

#include <string>

// Starts practising the bar (.tkt) or lesson (.LSN, .LSNA). A file that is missing,
// unreadable or of another kind is not opened: a message says why and the window stays idle.
bool OeffneDatei(const std::string& pfad);
