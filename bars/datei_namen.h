// SPDX-License-Identifier: GPL-3.0-or-later
// File name helpers for bar and lesson files.
#pragma once

#include <string>

// The part after the last directory separator (the whole text when there is none).
std::string NurDateiName(const std::string& pfad);

// The text after the last "." of the path, exactly as written ("" when there is none).
std::string Endung(const std::string& pfad);

// 1 when the name is a plain file name: no directory separator of any platform and no "..".
// Names read from lesson files must pass, so a lesson cannot reach outside the folders.
int IstReinerDateiName(const std::string& name);

// Lessons store bar and drum file names as values of their section files, where "[" and
// "]" mark sections and a line break ends the value. A name holding one of them would
// break every file that lists it: such a name is refused where it is chosen. Returns the
// status-line message for the path's file name, "" when the name can be stored.
std::string NamensFehler(const std::string& pfad);

// The built-in bar number of a file name beginning with "Takt0000", else -1.
int EingebauteNummer(const std::string& dateiName);
