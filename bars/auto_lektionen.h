// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic lessons "New.LSNA" (the newest bar five times) and "Last5.LSNA" (the five
// newest bars, newest first) in the settings folder.
#pragma once

#include <string>

// Brings both up to date after the bar file `taktName` (no folder) was saved. Only their
// Takt entries change. 1 when both were written; 0 when a write was refused (the reason
// is in IniClass::LetzterFehler()).
int AktualisiereAutoLektionen(const std::string& taktName);
