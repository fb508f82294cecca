// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout after a change of its size or of the mode's panel: minimum
// size, canvas placement, the bar laid out for the new scale, and the sound stopped.
#pragma once

// The smallest main window (as a whole, with its menu, tool and status bars).
inline constexpr int kMinFensterBreite = 1020;
inline constexpr int kMinFensterHoehe = 500;

void LayoutAnpassen();
