// SPDX-License-Identifier: GPL-3.0-or-later
// How long a dense two-system bar takes to lay out and to paint at scale 10, against the
// 4 ms of one tick of the 250 Hz practice loop; and what a tie costs drawn oval by oval
// against its kept picture, and a whole painted bar against copying a kept picture of it.
#include <benchmark/benchmark.h>

#include <string>

#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bench/bench_home.h"
#include "notation/bild_element.h"
#include "notation/bilder.h"
#include "notation/bogen_malen.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/pos_typ.h"
#include "notation/takt_malen.h"
#include "notation/zaehlen.h"

namespace {

// A double bar of two 4/4 bars: 32 sixteenths in the upper system with four ties over the
// beat, 24 triplet eighths in the lower one (56 notes, 12 beams, 8 triplet brackets).
void DichterTakt() {
  SaveTyp::Reset();
  ZeilenAnzahl = 0;
  TaktZeilen[ZeilenAnzahl++] = "Format=vx-tw-v01";
  TaktZeilen[ZeilenAnzahl++] = "Metrum=4|1|8";
  TaktZeilen[ZeilenAnzahl++] = "Raster=24|100|1";
  TaktZeilen[ZeilenAnzahl++] = "Gewicht=0|0|0|0";
  for (int i = 0; i < 32; ++i) {
    const int pos = 6 * i;
    const int bogen = pos % 48 == 24 ? 1 : 0;
    TaktZeilen[ZeilenAnzahl++] =
        "Note=" + std::to_string(pos) + "|1|6|" + std::to_string(i % 6) + "|" + std::to_string(bogen) + "|1";
  }
  for (int i = 0; i < 24; ++i) {
    TaktZeilen[ZeilenAnzahl++] =
        "Note=" + std::to_string(8 * i) + "|1|8|" + std::to_string((i * 2) % 6) + "|0|2";
  }
}

void Vorbereiten() {
  static const bool geladen = [] {
    LadeNotenBilder();
    return true;
  }();
  (void)geladen;
  AktModus = 0, UebungLaeuft = 0, Justiermodus = 0;
  SetzeMassstab(10);
  SetzeZaehlArt(1);
  DichterTakt();
  SaveTyp::NimmTakt();
}

// Taking the bar into use: its notes into the field, the layout, beams, ties, triplets,
// counting and the frame.
void BM_Layout(benchmark::State& state) {
  Vorbereiten();
  for (auto _ : state) {
    SaveTyp::NimmTakt();
    benchmark::DoNotOptimize(BildListe.data());
  }
  state.counters["elements"] = static_cast<double>(BildListe.size());
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

// The elements alone on a window-sized canvas (ties from their kept pictures).
void BM_DrawAll(benchmark::State& state) {
  Vorbereiten();
  platform::Canvas leinwand(1200, 560);
  SetzeLeinwand(&leinwand);
  for (auto _ : state) BildElement::DrawAll();
  SetzeLeinwand(nullptr);
}
BENCHMARK(BM_DrawAll)->Unit(benchmark::kMicrosecond);

// The whole picture as each repaint makes it: ground, paper, staff lines, elements.
void BM_PaintBar(benchmark::State& state) {
  Vorbereiten();
  platform::Canvas leinwand(1200, 560);
  SetzeLeinwand(&leinwand);
  for (auto _ : state) MaleTakt();
  SetzeLeinwand(nullptr);
}
BENCHMARK(BM_PaintBar)->Unit(benchmark::kMicrosecond);

// The alternative to painting it every tick: a kept picture of the bar copied in.
void BM_CopyKeptBar(benchmark::State& state) {
  Vorbereiten();
  platform::Canvas leinwand(1200, 560);
  SetzeLeinwand(&leinwand);
  MaleTakt();
  const platform::Image bild = leinwand.Grab(0, 0, 1200, 560);
  SetzeLeinwand(nullptr);
  platform::Canvas ziel(1200, 560);
  for (auto _ : state) ziel.DrawImage(bild, 0, 0);
}
BENCHMARK(BM_CopyKeptBar)->Unit(benchmark::kMicrosecond);

// One tie between two notes a half note apart, oval by oval and from its kept picture.
void BM_TieOvals(benchmark::State& state) {
  Vorbereiten();
  platform::Canvas leinwand(400, 100);
  leinwand.SetColor(1, 1, 1);
  for (auto _ : state) MaleHalteBogen(leinwand, 20, 20, 150);
}
BENCHMARK(BM_TieOvals)->Unit(benchmark::kMicrosecond);

void BM_TieKept(benchmark::State& state) {
  Vorbereiten();
  platform::Canvas leinwand(400, 100);
  leinwand.SetColor(1, 1, 1);
  for (auto _ : state) MaleHalteBogenGepuffert(leinwand, 20, 20, 150);
}
BENCHMARK(BM_TieKept)->Unit(benchmark::kMicrosecond);

}  // namespace
