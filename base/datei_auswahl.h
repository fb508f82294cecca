// SPDX-License-Identifier: GPL-3.0-or-later
// The one file dialog of the program, and the current file it proposes.
#pragma once

#include <string>

// The current file: the last chosen path, and the proposal of the next dialog.
extern std::string AktDatei;

// The user's bar thumbnails: 0 nothing to do, 1 to be made again, 2 being made. A dialog
// for saving a bar asks for them again, so a newly saved bar gets its thumbnail.
extern int BenutzerMusterPhase;

// Kind bits: 1 lesson, 2 bar, 4 drum pattern, 8 PDF, 16 PNG picture (the path proposes a
// name in the user's folder). save: 0 open, 1 save.
// Returns the chosen path, "" when cancelled.
std::string DateiAuswahl(const std::string& path, int kind, int save);

// The upper-cased extension of a path without the dot ("" when there is none).
std::string GrossEndung(const std::string& path);
