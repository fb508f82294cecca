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

// The built-in bar number of a file name beginning with "Takt0000", else -1.
int EingebauteNummer(const std::string& dateiName);
