// SPDX-License-Identifier: GPL-3.0-or-later
// The drum pattern state, clearing it, and the default instruments of the grid rows.
#include "sound/drums.h"

std::vector<DrumEventTyp> DrumEvents;
int DrumGrid[kDrumSpalten][kDrumZeilen] = {};
int DrumInstrumente[kDrumZeilen] = {};
std::vector<std::string> DrumNamen;
int DrumRaster = 4;
int DrumVolume = 0;
int DrumTaktTicks = 0;

void DrumEventsLoeschen() {
  DrumEvents.clear();
  for (auto& spalte : DrumGrid)
    for (int& zelle : spalte) zelle = 0;
}

void SetzeStandardInstrumente() {
  // Bass drum, snare, closed and open hi-hat, crash, ride bell, and the toms.
  static constexpr int kStandard[kDrumZeilen] = {36, 38, 42, 46, 49, 53, 41, 43, 45, 54};
  for (int i = 0; i < kDrumZeilen; ++i) DrumInstrumente[i] = kStandard[i];
}
