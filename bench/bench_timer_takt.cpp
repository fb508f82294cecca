// SPDX-License-Identifier: GPL-3.0-or-later
// What one tick of the 250 Hz practice loop costs (4 ms apart) while a bar of sixteenths
// loops with five full rows of markers under it: the tick alone, the tick with a repaint of
// the bar and its markers, and the markers alone.
#include <benchmark/benchmark.h>

#include <string>

#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bench/bench_home.h"
#include "notation/bilder.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/pos_typ.h"
#include "notation/takt_malen.h"
#include "practice/lauf_flags.h"
#include "practice/schuss_typ.h"
#include "practice/timer_takt.h"
#include "sound/nachspielen.h"
#include "sound/takt_kette.h"

namespace {

platform::Canvas& Bild() {
  static platform::Canvas bild(1200, 560);
  return bild;
}

// Sixteen sixteenths in 4/4 at tempo 120, running, with five passes of markers: every note
// tapped with ratings 0..6, and every fourth one forgotten instead.
void LaufMitMarkern() {
  static const bool geladen = [] {
    LadeNotenBilder();
    return true;
  }();
  (void)geladen;
  SetzeLeinwand(&Bild());
  AktModus = 4, UebungLaeuft = 1, Justiermodus = 0, ErwartungenAn = 1;
  Wiedergabe = 1, MelodieAn = 0, DrumsAn = 0;
  SetzeMassstab(10);
  SaveTyp::Reset();
  ZeilenAnzahl = 0;
  TaktZeilen[ZeilenAnzahl++] = "Format=vx-tw-v01";
  TaktZeilen[ZeilenAnzahl++] = "Metrum=4|0|4";
  TaktZeilen[ZeilenAnzahl++] = "Raster=24|120|0";
  TaktZeilen[ZeilenAnzahl++] = "Gewicht=0|0|0|0";
  for (int i = 0; i < 16; ++i) TaktZeilen[ZeilenAnzahl++] = "Note=" + std::to_string(6 * i) + "|1|6|2|0|1";
  SaveTyp::NimmTakt();
  StartNachspielen(-1, -1, -1);
  SchussListe.clear();
  for (int zeile = 0; zeile <= MaxZeilen; ++zeile) {
    for (int i = 0; i < 16; ++i) {
      SchussTyp m;
      m.Zeit = 6 * i;
      m.X = PosTyp::GetXPos(m.Zeit);
      m.Zeile = zeile;
      m.Typ = i % 4 == 3 ? 1 : 0;
      m.Farbe = m.Typ == 1 ? 7 : (i + zeile) % 7;
      SchussListe.push_back(m);
    }
  }
  Runde = MaxZeilen;
}

void BM_TimerTakt(benchmark::State& state) {
  LaufMitMarkern();
  TimerTaktHooks = TaktHooks{};
  for (auto _ : state) TimerTakt();
  state.counters["markers"] = static_cast<double>(SchussListe.size());
}
BENCHMARK(BM_TimerTakt)->Unit(benchmark::kMicrosecond);

// The worst case: a repaint on every tick (the window repaints at the screen's pace).
void BM_TimerTaktMitBild(benchmark::State& state) {
  LaufMitMarkern();
  TimerTaktHooks = TaktHooks{};
  TimerTaktHooks.NeuZeichnen = [] { MaleTakt(); };
  for (auto _ : state) TimerTakt();
  TimerTaktHooks = TaktHooks{};
  state.counters["markers"] = static_cast<double>(SchussListe.size());
}
BENCHMARK(BM_TimerTaktMitBild)->Unit(benchmark::kMicrosecond);

void BM_MarkerZeichnen(benchmark::State& state) {
  LaufMitMarkern();
  for (auto _ : state) SchussTyp::DrawAll();
  state.counters["markers"] = static_cast<double>(SchussListe.size());
}
BENCHMARK(BM_MarkerZeichnen)->Unit(benchmark::kMicrosecond);

}  // namespace
