// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's mode switch (Mdi::StartAls) as the practice run reaches it, to go idle
// at the end of a run or a quiz. The window above installs it; without a window nothing
// switches.
#pragma once

using ModusWechselFunktion = int (*)(int modus, int frage);

void SetzeModusWechsel(ModusWechselFunktion wechsel);
// Calls the installed mode switch; 0 when none is installed.
int WechsleModus(int modus, int frage);
