// SPDX-License-Identifier: GPL-3.0-or-later
// The bar search over the whole library (500 built-in bars and 399 user bars on disk)
// against its goal of 20 ms; a lesson load, which runs the search, with a few user bars
// against its goal of 2 ms; and the thumbnails: one, all 600 built-in ones made one after
// the other, and the whole library made in the background as the window's ticks make it
// (a slice of 3 ms every 4 ms), against its goal of 3 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "bars/gesamt_takte.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/muster_bilder.h"
#include "bars/save_typ.h"
#include "bars/such_kriterien.h"
#include "bars/such_takte.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/status_line.h"
#include "bench/bench_home.h"
#include "notation/bilder.h"
#include "notation/muster_bild.h"
#include "platform/files.h"

namespace {

// The program's folders in the scratch home, the library, and 399 user bars: copies of
// library bars 1..399 under the user's numbers.
void Bibliothek() {
  static const bool fertig = [] {
    DatenPfad = platform::kDataPrefix;
    BenutzerPfad = ApiClass::MusikOrdner() + "/Tappwerk/";
    TaktePfad = BenutzerPfad + "Takte/";
    EinstellungsPfad = ApiClass::AppPfad();
    platform::MakeFolders(TaktePfad);
    platform::MakeFolders(EinstellungsPfad);
    LadeGesamtDatei();
    LadeNotenBilder();
    for (int n = 1; n <= 399; ++n) {
      std::string text;
      for (int i = 0; i < kTaktZeilenMax && !GesamtTakte[n][i].empty(); ++i)
        text += GesamtTakte[n][i] + "\r\n";
      platform::WriteFileAtomic(TaktePfad + "Takt" + Inhaber + std::to_string(n) + ".tkt", text);
    }
    AktModus = 11;
    return true;
  }();
  (void)fertig;
}

void SetzeKriterien(std::initializer_list<std::pair<int, int>> kriterien) {
  for (int& k : Suchkriterien) k = 0;
  for (auto [k, wert] : kriterien) Suchkriterien[k] = wert;
}

// Every bar found (899): the strips are sized, no lesson written.
void BM_SearchWholeLibrary(benchmark::State& state) {
  Bibliothek();
  SetzeKriterien({});
  for (auto _ : state) benchmark::DoNotOptimize(SucheTakte());
  state.counters["found"] = SuchAnzahl;
}
BENCHMARK(BM_SearchWholeLibrary)->Unit(benchmark::kMillisecond);

// A search whose result is written as "Search.LSNA" as well.
void BM_SearchWritingTheLesson(benchmark::State& state) {
  Bibliothek();
  SetzeKriterien({{40, 1}, {36, 2}});  // two systems, no triplets
  for (auto _ : state) benchmark::DoNotOptimize(SucheTakte());
  state.counters["found"] = SuchAnzahl;
}
BENCHMARK(BM_SearchWritingTheLesson)->Unit(benchmark::kMillisecond);

void BM_OneThumbnail(benchmark::State& state) {
  Bibliothek();
  for (auto _ : state) benchmark::DoNotOptimize(MusterBildErstellen(TaktePfad + "Takt0000250.tkt"));
}
BENCHMARK(BM_OneThumbnail)->Unit(benchmark::kMicrosecond);

void BM_OneUserThumbnail(benchmark::State& state) {
  Bibliothek();
  for (auto _ : state) benchmark::DoNotOptimize(MusterBildErstellen(TaktePfad + "Takt7351250.tkt"));
}
BENCHMARK(BM_OneUserThumbnail)->Unit(benchmark::kMicrosecond);

// The work of all 600 built-in thumbnails (500 bars, 100 free numbers), without the ticks
// between them.
void BM_AllBuiltInThumbnails(benchmark::State& state) {
  Bibliothek();
  for (auto _ : state) {
    for (int n = 1; n <= 600; ++n) {
      MusterBilder[n] = MusterBildErstellen(TaktePfad + "Takt0000" + std::to_string(n) + ".tkt");
    }
  }
}
BENCHMARK(BM_AllBuiltInThumbnails)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A folder of `anzahl` user bars of its own, and a lesson of 16 built-in steps.
std::string LektionMitBenutzerTakten(int anzahl) {
  Bibliothek();
  TaktePfad = BenutzerPfad + "Takte" + std::to_string(anzahl) + "/";
  platform::MakeFolders(TaktePfad);
  for (int n = 1; n <= anzahl; ++n) {
    std::string text;
    for (int i = 0; i < kTaktZeilenMax && !GesamtTakte[n][i].empty(); ++i) text += GesamtTakte[n][i] + "\r\n";
    platform::WriteFileAtomic(TaktePfad + "Takt" + Inhaber + std::to_string(n) + ".tkt", text);
  }
  std::string lektion = "[General]\r\nSteps=16\r\nAblauf=1\r\n";
  for (int k = 1; k <= 16; ++k) {
    lektion +=
        "[Step " + std::to_string(k) + "]\r\nTakt=Takt0000" + std::to_string(k) + ".tkt\r\nTempo=60-80\r\n";
  }
  const std::string pfad = BenutzerPfad + "Sechzehn.LSN";
  platform::WriteFileAtomic(pfad, lektion);
  return pfad;
}

// Opening a lesson runs the search once; all criteria are off, so every bar is tested.
void BM_LessonLoad(benchmark::State& state) {
  const std::string pfad = LektionMitBenutzerTakten(static_cast<int>(state.range(0)));
  SetzeKriterien({});
  AktModus = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SaveTyp::LoadLektionFromKlartext(pfad));
  state.counters["steps"] = StepAnzahl;
  state.counters["found"] = SuchAnzahl;
  TaktePfad = BenutzerPfad + "Takte/";
}
BENCHMARK(BM_LessonLoad)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

// The whole library (600 built-in numbers, then the 399 user bars) made by the background
// loading on a tick every 4 ms, as the idle window runs it: wall time until the last one.
void BM_WholeLibraryInTheBackground(benchmark::State& state) {
  Bibliothek();
  AktModus = 0;
  int ticks = 0;
  for (auto _ : state) {
    MusterBilderLeeren();
    MusterLadenResetForTest();
    BenutzerMusterPhase = 0;
    ticks = 0;
    auto naechster = std::chrono::steady_clock::now();
    while (MusterLadenOffen()) {
      LadeMusterImHintergrund();
      ++ticks;
      naechster += std::chrono::milliseconds(4);
      std::this_thread::sleep_until(naechster);
    }
  }
  state.counters["ticks"] = ticks;
}
BENCHMARK(BM_WholeLibraryInTheBackground)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
