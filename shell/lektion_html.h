// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's information page: its name and description in the user's language, put into
// the page template and written as "Lektion.html" in the settings folder.
#pragma once

#include <string>

#include "bars/lektion.h"  // LeseLokal

// One localized template line with its placeholder filled from the lesson `name` (a file
// in BenutzerPfad): {001} the lesson's name, {002} its description.
std::string LektionsZeileFuellen(const std::string& zeile, const std::string& name);

// Writes "Lektion.html" for the lesson `name` in BenutzerPfad: narrow template for breit 0,
// wide one otherwise. 1 when the page was written; 0 leaves the old page as it was.
int HtmlAusLektion(const std::string& name, int breit);

// Where the lesson page goes: ApiClass::AppPfad() + "Lektion.html".
std::string LektionsSeite();
