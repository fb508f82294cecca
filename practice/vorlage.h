// SPDX-License-Identifier: GPL-3.0-or-later
// The placeholders of the HTML templates (rating report, lesson pages): "{" followed by a
// three-digit number, replaced by a value text, only the first one of a line.
#pragma once

#include <functional>
#include <string>

// The text a template offers for number N; unknown numbers give VorlagenFehler.
using VorlagenWert = std::function<std::string(int n)>;

inline constexpr const char* VorlagenFehler = "!PARSER-ERROR!";

// The line with its first placeholder replaced: the brace, the three characters after it
// (read as a number by their leading digits) and one more character give way to wert(N).
// A line without a brace, or with the brace in the first column, comes back unchanged.
std::string ErsetzeVorlagenPlatzhalter(const std::string& zeile, const VorlagenWert& wert);
