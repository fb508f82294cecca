// SPDX-License-Identifier: GPL-3.0-or-later
// The rating report of a practice run or a quiz: "Bewertung.html" in the settings folder,
// filled from the template "Bewertung.vorl" with the lesson, the bars worked through, the
// overall percentage and a grade word.
#pragma once

#include <string>

// The grade word of an overall percentage (German, as the template is).
std::string NotenWort(int gesamtProzent);

// The overall percentage as the report shows it: two digits and "%" below 100 ("05%"),
// the whole number from 100 on ("103%").
std::string BewertungsProzent(int gesamtProzent);

// One template line with its placeholder filled: {001} lesson, {002} bars, {003}
// percentage, {004} grade word; any other number gives "!PARSER-ERROR!".
std::string BewertungsZeile(const std::string& zeile);

// Writes the report (Latin-1, CR LF) from the run totals. 1 when written; 0 when the
// template cannot be read or the file cannot be written, with the reason in the status line.
int BewertungErstellen();
