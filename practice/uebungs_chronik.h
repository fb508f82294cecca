// SPDX-License-Identifier: GPL-3.0-or-later
// The practice history: one line of JSON per finished run (practice, quiz or adjustment)
// in "History.jsonl" of the settings folder, appended and flushed so a crash never costs
// an earlier run; a damaged line is skipped when the history is read.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct ChronikEintrag {
  std::string Zeit;                                    // local date and time, "2026-12-13T20:50:00"
  std::string Datei;                                   // the lesson or bar file practised
  std::string Titel;                                   // the lesson's name as the rating page shows it
  std::string Art;                                     // "practice", "quiz" or "adjustment"
  double Minuten = 0;                                  // time from the start of the run to its end
  int Takte = 0;                                       // bars worked through
  int Prozent = 0;                                     // overall percentage
  std::vector<std::pair<std::string, int>> TaktBeste;  // each bar's best pass
  int Tipps = 0;                                       // rated taps
  double VersatzMittel = 0;                            // mean tap offset in ms, positive = late
  double VersatzStreuung = 0;                          // standard deviation of the offsets in ms
};

std::string ChronikPfad();

std::string AlsJsonZeile(const ChronikEintrag& e);
// The entry of one line; false for a damaged line (not JSON, or a field missing).
bool AusJsonZeile(const std::string& zeile, ChronikEintrag& e);

// Appends the entry. On failure the status line says why and false is returned.
bool ChronikAnhaengen(const ChronikEintrag& e);
// Grows with every entry this program appends: what was read of the history before is still
// whole while it stands.
int ChronikStand();

// Every readable entry in the order written. Damaged lines are skipped and counted in
// `beschaedigt` (if given); the status line names how many were skipped.
std::vector<ChronikEintrag> LiesChronik(int* beschaedigt = nullptr);

// The entry of the run that is ending, from the run totals and the run's bookkeeping.
ChronikEintrag LaufEintrag();
// Writes it; called when a run ends, before its totals are cleared.
void LaufInChronik();
// A run left without its end (the program quits, another run begins in its place): the bar
// still open is booked as the end of the run would book it, the run goes into the history,
// and its totals are cleared. Nothing without a run.
void OffenenLaufBuchen();
