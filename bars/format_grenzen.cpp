// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges of the numbers in the file formats.
#include "bars/format_grenzen.h"

#include <algorithm>

#include "bars/takt_zeit.h"

bool IstTempoGueltig(int tempo) { return tempo >= kTempoMin && tempo <= kTempoMax; }

bool IstMetrumGueltig(int nenner, int doppeltakt, int zaehler) {
  if (nenner != 4 && nenner != 8) return false;
  if (doppeltakt != 0 && doppeltakt != 1) return false;
  // Compared before multiplying, so an absurd beat count cannot overflow.
  return zaehler >= 1 && zaehler <= kLaengsterTakt * nenner / kTicksProGanze;
}

int Begrenzt(int wert, int min, int max) { return std::clamp(wert, min, max); }
