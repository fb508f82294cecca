// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the header lines "Metrum" and "Raster" into the current bar state.
#pragma once

#include <string>

// Metrum value "N|D|Z" at fixed places: beat unit (the leading number), double bar (the
// 3rd character), beats (from the 5th character on). A beat unit that is not positive
// leaves the metre as it was (it would divide by zero everywhere). 1 when taken.
int LiesMetrumWert(const std::string& wert);

// Raster value "grid|tempo|systems", split into NotenFelder. With nurSysteme only the
// number of systems is taken (as the search does). A missing field, or a tempo that is
// not positive, leaves that value as it was.
void LiesRasterWert(const std::string& wert, bool nurSysteme);
