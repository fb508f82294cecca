// SPDX-License-Identifier: GPL-3.0-or-later
// The drum editor's grid and the event list kept in step: a cell's level is the velocity
// div 15, a column is a position of the grid resolution (DrumRaster columns per quarter).
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "sound/drums.h"

namespace {

constexpr int kStufeMax = 8;
constexpr int kStufenSchritt = 15;  // velocity of one level

int Stufe(int volume) {
  const int stufe = volume / kStufenSchritt;
  return stufe < 0 ? 0 : (stufe > kStufeMax ? kStufeMax : stufe);
}

}  // namespace

void GridAusEvents() {
  for (const DrumEventTyp& e : DrumEvents) {
    const int spalte = e.Pos * DrumRaster * 4 / kTicksProGanze;
    // A hit the grid cannot show (before the bar or beyond its 50 columns) stays in the
    // list but gets no cell.
    if (spalte < 0 || spalte >= kDrumSpalten) continue;
    for (int zeile = 0; zeile < kDrumZeilen; ++zeile)
      if (DrumInstrumente[zeile] == e.Note) DrumGrid[spalte][zeile] = Stufe(e.Volume);
  }
  // Still to come with the panel controls: Mdi::SetzeDrumGadgets() shows the new state.
}

void EventsAusGrid() {
  DrumEvents.clear();
  if (MetrumNenner <= 0 || DrumRaster <= 0) return;
  // Doppeltakt serves the drum screen as its column factor (the screen sets it to 1).
  int letzte = MetrumZaehler * Doppeltakt * DrumRaster * 4 / MetrumNenner;
  if (letzte > kDrumSpalten - 1) letzte = kDrumSpalten - 1;
  for (int spalte = 0; spalte <= letzte; ++spalte) {
    for (int zeile = 0; zeile < kDrumZeilen; ++zeile) {
      const int stufe = DrumGrid[spalte][zeile];
      if (stufe > 0)
        DrumEvents.push_back(
            {DrumInstrumente[zeile], stufe * kStufenSchritt, spalte * kTicksProGanze / DrumRaster / 4});
    }
  }
}
