// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's run controls: play, stop, next bar, listen (melody), drums, metronome and
// the end of the run; and what the toolbar and menus offer while a practice run plays or
// stands still.
#pragma once

// Handles a toolbar item of the run controls (TOOL_PLAY, TOOL_STOP, TOOL_NEXT, TOOL_HOER,
// TOOL_DRUM, TOOL_METRO, TOOL_EXIT). 1 when it was one of them, 0 for any other item.
int LaufWerkzeug(int item);

// Whether a practice or adjustment run goes: it plays, counts in or waits for its start.
// Then every key is a tap and play does nothing; stopped, the run only keeps its bar and hits.
bool LaufGeht();

// The toolbar and the menus follow the practice run: while it goes, stop is offered and
// play is not; stopped, play is offered, and so are the settings, Open and the Options menu.
// Does nothing outside a practice run.
void ZeigeLaufZustand();
