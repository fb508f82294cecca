// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the header lines "Metrum" and "Raster" into the current bar state.
#pragma once

#include <string>

// Metrum value "N|D|Z": beat unit, double bar flag and beats, separated by "|". A metre
// outside the format (bars/format_grenzen.h) leaves the metre as it was: it could give a
// bar of no length, which would never end. 1 when taken.
int LiesMetrumWert(const std::string& wert);

// Raster value "grid|tempo|systems", split into NotenFelder. With nurSysteme only the
// number of systems is taken (as the search does). A missing field, or a tempo that is
// not positive, leaves that value as it was. 0 (and the tempo as it was) for a tempo
// outside the format's range, else 1.
int LiesRasterWert(const std::string& wert, bool nurSysteme);

// Why the bar in the buffer is outside the format in a way that keeps it from being loaded:
// a Metrum that is no metre, a Raster tempo out of range, or a Note line on a system other
// than 1 or 2; "" when all are fine or missing.
std::string TaktKopfFehler();
