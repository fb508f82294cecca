// SPDX-License-Identifier: GPL-3.0-or-later
// The practice history seen per lesson: which lessons were practised, the overall
// percentage run by run, the minutes practised per day, and the bars that went worst,
// which can become a lesson of their own.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "practice/uebungs_chronik.h"

// The lessons (file names) that have rated runs, the most recently practised first.
std::vector<std::string> ChronikLektionen(const std::vector<ChronikEintrag>& chronik);
// The same lessons, each with the title of its latest rated run, in one pass over the history.
std::vector<std::pair<std::string, std::string>> ChronikLektionenMitTitel(
    const std::vector<ChronikEintrag>& chronik);

// The rated runs (practice and quiz; the adjustment has no percentage) of one lesson.
std::vector<ChronikEintrag> LaeufeDer(const std::vector<ChronikEintrag>& chronik, const std::string& datei);

// Minutes practised per day ("2026-12-13"), in the order of the runs.
std::vector<std::pair<std::string, double>> MinutenProTag(const std::vector<ChronikEintrag>& laeufe);

// The bars with the lowest best pass, averaged over the runs, at most `anzahl`, worst first;
// only those whose average lies below `unter` (the move-on threshold: a bar above it has
// been mastered and is not worth listing).
std::vector<std::pair<std::string, int>> SchlechtesteTakte(const std::vector<ChronikEintrag>& laeufe,
                                                           size_t anzahl = 5, int unter = 101);

// The move-on threshold (setting WeiterNach) below which a bar counts as one of the worst.
int SchlechtSchwelle();

// Writes the bars as the automatic lesson "Worst.LSNA" in the settings folder, each step
// with the tempo, drums and counting of the lesson it came from where that lesson is
// found, titled "Worst bars of <lesson>" in each language. Its path, or "" when it could not be written (the
// status line says why).
std::string SchreibeUebeLektion(const std::vector<std::string>& takte, const std::string& herkunft);
