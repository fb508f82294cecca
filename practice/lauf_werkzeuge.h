// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's run controls: play, stop, next bar, listen (melody), drums, metronome and
// the end of the run.
#pragma once

// Handles a toolbar item of the run controls (TOOL_PLAY, TOOL_STOP, TOOL_NEXT, TOOL_HOER,
// TOOL_DRUM, TOOL_METRO, TOOL_EXIT). 1 when it was one of them, 0 for any other item.
int LaufWerkzeug(int item);
