// SPDX-License-Identifier: GPL-3.0-or-later
// Telling the player that the lesson is done.
#include "practice/lektion_erledigt.h"

#include <set>

#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "base/localization.h"
#include "base/status_line.h"

namespace {

constexpr int kUebung = 4;

std::set<int> bestanden;
bool gemeldet = false;

bool AlleBestanden() {
  bool einer = false;
  for (const LektionTyp& step : LektionsListe) {
    if (step.Fehlt) continue;  // left out when the lesson was opened
    if (bestanden.count(step.Nr) == 0) return false;
    einer = true;
  }
  return einer;
}

}  // namespace

void ErledigtLaufBeginn() {
  bestanden.clear();
  gemeldet = false;
}

void StepBestanden(int nr) {
  // Only a lesson practised for itself: not a single bar, the adjustment bar or the quiz.
  if (AktModus != kUebung || Justiermodus == 1 || StepAnzahl <= 0 || nr <= 0) return;
  bestanden.insert(nr);
  if (gemeldet) {
    // Later moves keep it in sight beside the line about the next bar.
    SetzeStatusText(StatusText() + " \u2014 " + Lokalisiere("{{Lesson done}}"));
    return;
  }
  if (!AlleBestanden()) return;
  gemeldet = true;
  SetzeStatusText(
      Lokalisiere("{{Lesson done}}") + "! " +
      Lokalisiere("{{Every step has been passed. End the run with the door to see your rating, or "
                  "go on practising.}}"));
}

bool LektionErledigt() { return gemeldet; }
