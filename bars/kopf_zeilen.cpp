// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the header lines "Metrum" and "Raster" into the current bar state.
#include "bars/kopf_zeilen.h"

#include <vector>

#include "bars/format_grenzen.h"
#include "bars/save_typ.h"
#include "bars/takt_zustand.h"

namespace {

struct Metrum {
  int nenner = 0, doppeltakt = 0, zaehler = 0;
};

// Split by the separators rather than read at fixed places: the same for every file the
// program writes, and a stray digit cannot turn into a bar of no beats.
Metrum MetrumFelder(const std::string& wert) {
  std::vector<std::string> felder;
  size_t start = 0;
  for (size_t strich; (strich = wert.find('|', start)) != std::string::npos; start = strich + 1) {
    felder.push_back(wert.substr(start, strich - start));
  }
  felder.push_back(wert.substr(start));
  Metrum m;
  m.nenner = SaveTyp::Zahl(felder[0]);
  if (felder.size() > 1) m.doppeltakt = SaveTyp::Zahl(felder[1]);
  if (felder.size() > 2) m.zaehler = SaveTyp::Zahl(felder[2]);
  return m;
}

int RasterTempo(const std::string& wert) {
  const size_t strich = wert.find('|');
  return strich == std::string::npos ? 0 : SaveTyp::Zahl(wert.substr(strich + 1));
}

}  // namespace

int LiesMetrumWert(const std::string& wert) {
  const Metrum m = MetrumFelder(wert);
  const int nenner = m.nenner, doppeltakt = m.doppeltakt, zaehler = m.zaehler;
  if (!IstMetrumGueltig(nenner, doppeltakt, zaehler)) return 0;
  MetrumNenner = nenner;
  Doppeltakt = doppeltakt;
  MetrumZaehler = zaehler;
  return 1;
}

int LiesRasterWert(const std::string& wert, bool nurSysteme) {
  SaveTyp::ZerlegeNotenZeile(wert);
  if (NotenFelder.size() > 2) ZweiSysteme = SaveTyp::Zahl(NotenFelder[2]);
  if (nurSysteme) return 1;
  if (!NotenFelder.empty()) Raster = SaveTyp::Zahl(NotenFelder[0]);
  if (NotenFelder.size() > 1) {
    const int tempo = SaveTyp::Zahl(NotenFelder[1]);
    if (tempo > 0 && !IstTempoGueltig(tempo)) return 0;
    if (tempo > 0) AktTempo = static_cast<float>(tempo);
  }
  return 1;
}

std::string TaktKopfFehler() {
  for (int i = 0; i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) {
    const std::string schluessel = SaveTyp::LinkerTeil(TaktZeilen[i]);
    const std::string wert = SaveTyp::TrenneWert(TaktZeilen[i]);
    if (schluessel == "Metrum") {
      const Metrum m = MetrumFelder(wert);
      if (!IstMetrumGueltig(m.nenner, m.doppeltakt, m.zaehler)) {
        return "\"" + TaktZeilen[i] + "\" is no metre of the format (beat unit 4 or 8, at most " +
               std::to_string(kLaengsterTakt) + " ticks)";
      }
    } else if (schluessel == "Raster") {
      const int tempo = RasterTempo(wert);
      if (tempo > 0 && !IstTempoGueltig(tempo)) {
        return "\"" + TaktZeilen[i] + "\" gives a tempo outside " + std::to_string(kTempoMin) + " to " +
               std::to_string(kTempoMax);
      }
    } else if (schluessel == "Note" && SaveTyp::ZerlegeNotenZeile(wert) == 0 && AktNote.System != 1 &&
               AktNote.System != 2) {
      // A note on no stave is neither drawn nor rated: the bar is no bar of the format.
      return "line " + std::to_string(i + 1) + ": the system must be 1 or 2 (\"" + TaktZeilen[i] + "\")";
    }
  }
  return "";
}
