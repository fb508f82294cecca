// SPDX-License-Identifier: GPL-3.0-or-later
// Drum pattern files: one "Param" line (metre, grid, tempo, volume), one "Instr" line with
// the keys of the rows, and one "Event" line per hit. Values are found by their key.
#include <cmath>
#include <cstdio>

#include "bars/format_grenzen.h"
#include "bars/save_typ.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "platform/files.h"
#include "sound/drums.h"

namespace {

constexpr int kMidiMax = 127;  // the largest MIDI note and velocity

constexpr char kZeilen[] = "ABCDEFGHIJ";

bool BeginntMit(const std::string& zeile, const char* wort) { return zeile.rfind(wort, 0) == 0; }

// The integer right after the first "key=" of the line; 0 when the key is missing. So
// "T=151.000000" reads as 151.
int WertBei(const std::string& zeile, const std::string& key) {
  const size_t at = zeile.find(key + "=");
  if (at == std::string::npos) return 0;
  return SaveTyp::Zahl(zeile.substr(at + key.size() + 1));
}

void LiesParam(const std::string& zeile, int apply) {
  const int n = WertBei(zeile, "N");
  const int z = WertBei(zeile, "Z");
  const int t = WertBei(zeile, "T");
  DrumRaster = WertBei(zeile, "R");
  // The grid knows eighths, eighth triplets, sixteenths and sixteenth triplets only.
  if (DrumRaster != 2 && DrumRaster != 3 && DrumRaster != 4 && DrumRaster != 6) DrumRaster = 4;
  DrumVolume = Begrenzt(WertBei(zeile, "V"), 0, kMidiMax);
  // A metre outside the format (no beats, no beat unit, or more beats than any bar holds)
  // gives a pattern of no length and leaves the current metre alone: it would divide by
  // zero or overflow.
  const bool metrumGueltig = IstMetrumGueltig(n, 0, z);
  DrumTaktTicks = metrumGueltig ? z * kTicksProGanze / n : 0;
  if (apply != 1) return;
  if (IstTempoGueltig(t)) AktTempo = static_cast<float>(t);
  if (metrumGueltig) {
    MetrumNenner = n;
    MetrumZaehler = z;
  }
  TempoMultiplikator = LiesTempoMultiplikator();
  BerechneTaktZeiten();
}

void LiesInstr(const std::string& zeile) {
  for (int i = 0; i < kDrumZeilen; ++i) DrumInstrumente[i] = WertBei(zeile, std::string(1, kZeilen[i]));
}

// The tempo with 9 significant digits, the way the files have always shown it: 116 is
// "116.000000", 60 is "60.0000000".
std::string TempoText(float tempo) {
  const double t = static_cast<double>(tempo);
  int ziffern = 1;
  for (double grenze = 10.0; std::fabs(t) >= grenze && ziffern < 9; grenze *= 10.0) ++ziffern;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", 9 - ziffern, t);
  return text;
}

}  // namespace

int LadeDrumPattern(const std::string& pfad, int apply) {
  if (!platform::FileExists(pfad)) return 0;
  DrumEventsLoeschen();
  for (const std::string& zeile : platform::ReadLines(pfad)) {
    if (BeginntMit(zeile, "Param")) {
      LiesParam(zeile, apply);
    } else if (BeginntMit(zeile, "Event")) {
      const DrumEventTyp e{WertBei(zeile, "N"), Begrenzt(WertBei(zeile, "V"), 0, kMidiMax),
                           WertBei(zeile, "P")};
      // A hit on no note or outside every bar the format knows cannot sound: left out.
      if (e.Note >= 0 && e.Note <= kMidiMax && e.Pos >= 0 && e.Pos < kLaengsterTakt) DrumEvents.push_back(e);
    } else if (BeginntMit(zeile, "Instr")) {
      LiesInstr(zeile);
    }
  }
  if (apply == 1) GridAusEvents();
  return 0;
}

std::string DrumPatternText() {
  std::string text = "Param N=" + std::to_string(MetrumNenner) + " Z=" + std::to_string(MetrumZaehler) +
                     " A=" + std::to_string(Doppeltakt) + " R=" + std::to_string(DrumRaster) +
                     " T=" + TempoText(AktTempo) + " V=" + std::to_string(DrumVolume) + "\r\n";
  text += "Instr";
  for (int i = 0; i < kDrumZeilen; ++i)
    text += std::string(" ") + kZeilen[i] + "=" + std::to_string(DrumInstrumente[i]);
  text += "\r\n";
  for (const DrumEventTyp& e : DrumEvents)
    text += "Event P=" + std::to_string(e.Pos) + " N=" + std::to_string(e.Note) +
            " V=" + std::to_string(e.Volume) + "\r\n";
  return text;
}
