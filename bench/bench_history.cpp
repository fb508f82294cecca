// SPDX-License-Identifier: GPL-3.0-or-later
// How long the progress page takes to open on a long practice history: 100,000 runs of a
// few lessons, and 50,000 runs of as many different lessons.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/api_class.h"
#include "base/gadget_fabrik_headless.h"
#include "base/kopiere.h"
#include "bench_home.h"
#include "platform/files.h"
#include "practice/fortschritt_daten.h"
#include "practice/uebungs_chronik.h"
#include "shell/fortschritt_seite.h"
#include "shell/mdi.h"

namespace {

// Writes a history of `laeufe` runs spread over `lektionen` lessons.
void SchreibeChronik(int laeufe, int lektionen) {
  LegeOrdnerAn();
  platform::MakeFolders(ApiClass::AppPfad());
  std::string text;
  for (int i = 0; i < laeufe; ++i) {
    ChronikEintrag e;
    e.Zeit = "2026-" + std::to_string(10 + i % 3) + "-1" + std::to_string(i % 10) + "T10:00:00";
    e.Datei = "Lektion" + std::to_string(i % lektionen) + ".LSN";
    e.Titel = "Lektion " + std::to_string(i % lektionen);
    e.Art = "practice";
    e.Minuten = 3.5;
    e.Takte = 4;
    e.Prozent = i % 100;
    e.TaktBeste = {{"Takt0000001.tkt", i % 90}, {"Takt0000002.tkt", 40}, {"Takt0000003.tkt", 75}};
    e.Tipps = 24;
    e.VersatzMittel = 4.5;
    e.VersatzStreuung = 11.25;
    text += AlsJsonZeile(e) + "\n";
  }
  platform::WriteFileAtomic(ChronikPfad(), text);
}

void BM_ReadHistory(benchmark::State& state) {
  SchreibeChronik(static_cast<int>(state.range(0)), 20);
  for (auto _ : state) benchmark::DoNotOptimize(LiesChronik().size());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(ChronikPfad()));
}
BENCHMARK(BM_ReadHistory)->Arg(100000)->Unit(benchmark::kMillisecond);

// Opening the page: reading the history, grouping it by lesson, the chart and the worst bars.
void BM_OpenProgressPage(benchmark::State& state) {
  SchreibeChronik(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  HeadlessFabrik fabrik;
  Mdi::Fenster = fabrik.Fenster("Tappwerk", 990, 440);
  FortschrittSeite::FormLoad(fabrik);
  for (auto _ : state) {
    FortschrittSeite::Show();
    FortschrittSeite::Geschlossen();
  }
  FortschrittSeite::Abbauen();
  Mdi::Abbauen();
}
BENCHMARK(BM_OpenProgressPage)
    ->Args({100000, 20})
    ->Args({50000, 50000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
