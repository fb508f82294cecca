// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: the steps that need no window, run once before the main window.
#pragma once

#include <ctime>
#include <string>

// Runs the start once: names the program, seeds the random generator, creates the
// folders, copies the default files on a first start or on request, stamps LastStart,
// loads the language files and selects the language of setting Sprache (on a first start,
// or without a stored one, the desktop locale's, which is then stored), and copies the
// standard lessons. A second call returns 0 at once. Otherwise 1 when everything went
// well, -1 when a default file could not be copied, the settings could not be written, or
// a picture or the font could not be loaded (StartFehler() says what; the start goes on
// regardless).
int StarteProgramm();

// What went wrong during the start, as a localized text; "" when nothing did.
std::string StartFehler();

// The LastStart stamp of a calendar time in local time: "13 Dec 2026 14:05:09".
std::string StartZeitText(std::time_t zeit);

// Lets a test run the start again.
void StartResetForTest();
