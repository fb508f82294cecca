// SPDX-License-Identifier: GPL-3.0-or-later
// The rating report of a practice run or a quiz: "Bewertung.html" in the settings folder,
// filled from the template "Bewertung.vorl" with the lesson, the bars worked through, the
// overall percentage and a grade word; a quiz's from "QuizBewertung.vorl" with its answers.
#pragma once

#include <string>

// The grade word of an overall percentage, in the user's language.
std::string NotenWort(int gesamtProzent);

// The overall percentage as the report and the panel show it: the whole number and "%"
// ("5%", "103%").
std::string BewertungsProzent(int gesamtProzent);

// The answers of a quiz as its page shows them ({007}): "3 of 4 right", localized.
std::string QuizAntworten();

struct TendenzWerte;

// The run's timing tendency as the report shows it ({005}).
std::string TendenzZeile(const TendenzWerte& werte);
// A mean offset beyond this many ms (setting TendenzToleranz) means the tap correction no
// longer fits the player.
inline constexpr int kTendenzToleranzStandard = 20;
int TendenzToleranz();
// The advice to run the adjustment again ({006}), or "" when the taps lean less than the
// tolerance either way.
std::string JustierHinweis(const TendenzWerte& werte);

// One template line with its placeholder filled: {001} lesson, {002} bars, {003}
// percentage, {004} grade word, {005} timing tendency, {006} advice on the adjustment,
// {007} the answers of a quiz; any other number gives "!PARSER-ERROR!". The lesson is named by its title in
// the user's language, else by its file name.
std::string BewertungsZeile(const std::string& zeile);

// Writes the report (CR LF; Latin-1 from the German template, UTF-8 from the English and
// Czech ones, which declare it) from the run totals. 1 when written; 0 when the
// template cannot be read or the file cannot be written, with the reason in the status line.
int BewertungErstellen();
