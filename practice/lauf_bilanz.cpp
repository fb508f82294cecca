// SPDX-License-Identifier: GPL-3.0-or-later
// The bookkeeping of a run between its start and its entry in the practice history.
#include "practice/lauf_bilanz.h"

#include <algorithm>

#include "bars/takt_zustand.h"
#include "base/datei_auswahl.h"
#include "base/mdi_gadgets.h"
#include "platform/clock.h"
#include "practice/justier_wert.h"
#include "practice/lektion_erledigt.h"
#include "practice/schuss_typ.h"
#include "practice/tempo_rampe.h"
#include "practice/timing_tendenz.h"

namespace {

// The one current run, shared by every function here; an empty art means no run is going on.
std::string art;
std::string datei;
// Stays 0 until LaufSpielt, so time spent reading the lesson information is not counted.
int64_t start = 0;
bool spielt = false;
bool getippt = false;
// Best pass rating per bar file, filled by RundeZuEnde.
std::map<std::string, int> beste;

}  // namespace

// getippt must be cleared before ZeigeGesamtFigur, so the overall box shows the dash; the other
// modules then start their own run state.
void LaufBeginnt(const std::string& neueArt) {
  art = neueArt;
  datei = AktDatei;
  start = 0;
  spielt = false;
  getippt = false;
  beste.clear();
  JustierVergessen();
  ZeigeGesamtFigur();
  TendenzLaufBeginn();
  RampeLaufBeginn();
  ErledigtLaufBeginn();
}

std::string LaufArt() { return art; }

std::string LaufDatei() { return datei; }

// Keeps start, spielt, datei and beste, so the booked run's figures stay readable.
void LaufVorbei() {
  art.clear();
  getippt = false;
}

// Only the first play of a run with a kind sets start; playing on after a stop keeps it.
void LaufSpielt() {
  if (art.empty() || spielt) return;
  spielt = true;
  start = Millisecs();
}

bool LaufHatGespielt() { return spielt; }

void LaufGetippt() {
  if (getippt) return;
  getippt = true;
  ZeigeGesamtFigur();
}

bool LaufHatGetippt() { return getippt; }

void ZeigeGesamtFigur() {
  if (!MdiGadgets::ProzentRechts) return;
  MdiGadgets::ProzentRechts->SetText(getippt ? ProzentAnzeige(GesamtProzentBisJetzt()) : kKeineFigur);
}

int64_t LaufStartZeit() { return start; }

// Two markers with colours 1 and 3 give summe 28; 28 / 2.1 is about 13.3, so 86.67 truncates to
// 86.
int RundenProzent(int zeile) {
  int n = 0;
  long long summe = 0;
  for (const SchussTyp& m : SchussListe) {
    if (m.Zeile != zeile) continue;
    ++n;
    summe += static_cast<long long>(m.Farbe) * m.Farbe * m.Farbe;
  }
  if (n == 0) return -1;
  const int ganz = static_cast<int>(100.0 - static_cast<double>(summe) / (n + 0.1));
  return std::clamp(ganz, 0, 100);
}

// The rating is taken before the tendency closes the pass; an empty pass is still closed there but
// records nothing, and a bar met again keeps its better pass.
void RundeZuEnde() {
  const int prozent = RundenProzent(Runde);
  TendenzRundeZuEnde();
  if (prozent < 0) return;  // a pass without taps does not count
  if (!AktTaktDatei.empty()) {
    auto [it, neu] = beste.emplace(AktTaktDatei, prozent);
    if (!neu) it->second = std::max(it->second, prozent);
  }
  RampeRundeGespielt(prozent);
}

const std::map<std::string, int>& BesteRunden() { return beste; }

// Leaves datei and the other modules' run state as they are.
void LaufBilanzResetForTest() {
  art.clear();
  start = 0;
  spielt = getippt = false;
  beste.clear();
}
