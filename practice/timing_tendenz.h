// SPDX-License-Identifier: GPL-3.0-or-later
// Timing tendency: how far the rated taps lie from their notes in milliseconds, on
// average (early or late) and how widely they scatter; per pass for the play panel, and
// over the whole run for the rating page and the practice history.
#pragma once

#include <string>
#include <vector>

struct TendenzWerte {
  int Anzahl = 0;         // rated taps
  double Mittel = 0.0;    // mean offset in ms; positive = late
  double Streuung = 0.0;  // standard deviation of the offsets in ms
};

// Mean and standard deviation of the offsets (ms, positive = late).
TendenzWerte BerechneTendenz(const std::vector<double>& versatzMs);

// "12 ms late", "4 ms early" or "on time", localized.
std::string TendenzRichtung(double mittelMs);
// The figures as the play panel and the rating page show them, localized:
// "12 ms late, spread 8 ms"; "" without rated taps.
std::string TendenzText(const TendenzWerte& werte);

// A tap was rated against its note: its offset in ms (after the tap correction).
void TendenzTipp(double versatzMs);
// A pass has ended: the play panel shows the figures of its taps (unless it had none).
void TendenzRundeZuEnde();
// The figures of all rated taps since the run began.
TendenzWerte LaufTendenz();
// The same taps before the tap correction (each offset plus the correction in force then).
TendenzWerte LaufRohTendenz();
// A new run: nothing rated yet; the panel label is cleared.
void TendenzLaufBeginn();
