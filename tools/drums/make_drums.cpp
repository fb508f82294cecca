// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the shipped drum patterns (data/drums/*.drm) from grids drawn below, through the
// program's own grid-to-events and file code, so they are exactly what the drum editor
// would save. Run it again after changing a groove:
//   cmake -S . -B build/tools -DTAPPWERK_TOOLS=ON && cmake --build build/tools --target make_drums
//   build/tools/tools/drums/make_drums data/drums
// In a row, one character per grid column: '.' is empty, '1'..'8' a level (velocity x 15).
#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "platform/files.h"
#include "sound/drums.h"

namespace {

struct Groove {
  const char* datei;
  int zaehler, nenner, raster;
  float tempo;
  int volume;
  std::array<int, kDrumZeilen> instrumente;
  std::vector<std::string> zeilen;  // rows A.. (missing rows empty)
};

constexpr std::array<int, kDrumZeilen> kStandard = {36, 38, 42, 46, 49, 53, 41, 43, 45, 54};

// One groove a block, one grid row a line.
// clang-format off
const std::vector<Groove> kGrooves = {
    // Train beat: bass on 1 and 3, the snare on every eighth with the backbeat on 2 and 4,
    // the hi-hat foot with the backbeat.
    {"Country.drm", 4, 4, 2, 116.0f, 90, kStandard,
     {"8...8...",    // A bass drum
      ".484.484",    // B snare
      "..5...5."}},  // C closed hi-hat
    // Bossa nova: bass "1 . . 2& 3 . . 4&", cross-stick on the clave 1, 2&, 4, eighths on
    // the hi-hat.
    {"BossaNova.drm", 4, 4, 2, 132.0f, 85, {36, 37, 42, 46, 49, 53, 41, 43, 45, 54},
     {"7..57..5",    // A bass drum
      "6..6..6.",    // B side stick
      "54545454"}},  // C closed hi-hat
    // Straight rock: bass on 1, 3 and 3&, snare backbeat, eighths on the hi-hat, a crash on 1.
    {"Rock.drm", 4, 4, 2, 120.0f, 95, kStandard,
     {"8...88..",    // A bass drum
      "..8...8.",    // B snare
      ".5656565",    // C closed hi-hat
      "........",    // D open hi-hat
      "6......."}},  // E crash
    // Slow rock in triplets (12/8 feel): triplet hi-hat, bass on 1, the last triplet of 2,
    // and 3, snare backbeat.
    {"SlowRock.drm", 4, 4, 3, 66.0f, 90, kStandard,
     {"8....78.....",    // A bass drum
      "...8.....8..",    // B snare
      "544544544544"}},  // C closed hi-hat
    // Take Five: a jazz ride in five with the swung skip notes, hi-hat foot on 2 and 4, bass
    // and cross-stick marking the 3 + 2 of the piano vamp.
    {"TakeFive.drm", 5, 4, 3, 172.0f, 80, {36, 37, 44, 46, 49, 51, 41, 43, 45, 54},
     {"5........4.....",    // A bass drum
      "........5.....5",    // B side stick
      "...6.....6.....",    // C pedal hi-hat
      "...............",    // D
      "...............",    // E
      "6..6.46..6.46.."}},  // F ride cymbal
    // Waltz: "oom-pah-pah", bass on 1, snare and hi-hat on 2 and 3.
    {"Waltz.drm", 3, 4, 2, 138.0f, 85, kStandard,
     {"8.....",    // A bass drum
      "..4.4.",    // B snare
      "5.6.6."}},  // C closed hi-hat
    // Rock in five, 3 + 2: bass on 1 and 4, snare on 3 and 5, eighths on the hi-hat.
    {"FiveFour.drm", 5, 4, 2, 120.0f, 90, kStandard,
     {"8..4..8...",    // A bass drum
      "....8...8.",    // B snare
      "6454546454"}},  // C closed hi-hat
};
// clang-format on

bool Schreibe(const Groove& g, const std::string& ordner) {
  MetrumZaehler = g.zaehler;
  MetrumNenner = g.nenner;
  Doppeltakt = 1;  // the drum screen's column factor
  AktTempo = g.tempo;
  DrumRaster = g.raster;
  DrumVolume = g.volume;
  DrumEventsLoeschen();
  for (int i = 0; i < kDrumZeilen; ++i) DrumInstrumente[i] = g.instrumente[static_cast<size_t>(i)];
  const int spalten = g.zaehler * g.raster * 4 / g.nenner;
  for (size_t zeile = 0; zeile < g.zeilen.size(); ++zeile) {
    const std::string& z = g.zeilen[zeile];
    if (static_cast<int>(z.size()) != spalten) {
      std::cerr << g.datei << ": row " << static_cast<char>('A' + zeile) << " has " << z.size()
                << " columns, not " << spalten << "\n";
      return false;
    }
    for (int c = 0; c < spalten; ++c)
      if (z[static_cast<size_t>(c)] != '.') DrumGrid[c][zeile] = z[static_cast<size_t>(c)] - '0';
  }
  EventsAusGrid();
  std::string fehler;
  if (!platform::WriteFileAtomic(ordner + "/" + g.datei, DrumPatternText(), &fehler)) {
    std::cerr << g.datei << ": " << fehler << "\n";
    return false;
  }
  std::cout << g.datei << ": " << DrumEvents.size() << " events\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string ordner = argc > 1 ? argv[1] : "data/drums";
  bool gut = true;
  for (const Groove& g : kGrooves) gut = Schreibe(g, ordner) && gut;
  return gut ? 0 : 1;
}
