// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic lessons "New.LSNA" (the newest bar five times) and "Last5.LSNA" (the five
// newest bars, newest first) in the settings folder.
#pragma once

#include <string>

// Brings both up to date after the bar file `taktName` (no folder) was saved. Only their
// Takt entries change. 1 when both were written; 0 when a write was refused (the reason
// is in IniClass::LetzterFehler()).
int AktualisiereAutoLektionen(const std::string& taktName);

// A bar save notes the bar in the settings folder before the bar file is put in place and
// forgets it once both lessons are up to date. A save cut short between the two (a crash, a
// kill) leaves the note behind, and the next start brings the lessons up to date from it.
void MerkeGespeichertenTakt(const std::string& taktPfad);
void VergissGespeichertenTakt();
// Brings the lessons up to date for a noted bar that is in place. A lesson that already
// leads with the bar is not moved again. 1 when nothing was left to do or it was done.
int HoleAutoLektionenNach();
