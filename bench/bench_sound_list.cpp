// SPDX-License-Identifier: GPL-3.0-or-later
// What one bar costs the sound list: scheduling a dense two-system bar with its clicks,
// melody and drums, and the tick's CheckListe walking a full list.
#include <benchmark/benchmark.h>

#include "bars/save_typ.h"
#include "bench/bench_home.h"
#include "platform/audio_out.h"
#include "platform/clock.h"
#include "sound/drums.h"
#include "sound/grund_melodie.h"
#include "sound/metronom.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

// An output that only counts what it is asked to play.
class CountingOut : public AudioOut {
 public:
  long plays = 0;
  std::vector<std::string> Drivers() override { return {"bench"}; }
  bool SelectDriver(const std::string&) override { return true; }
  bool IsOpen() override { return true; }
  std::string CurrentDriver() override { return "bench"; }
  std::string LastError() override { return ""; }
  bool LoadSample(int, const std::string&) override { return true; }
  bool HasSample(int) override { return true; }
  void ClearSamples() override {}
  TChannel Play(int, float, double, double) override { return static_cast<TChannel>(++plays); }
  void SetVolume(TChannel, float) override {}
  void StopAll() override {}
  double LatencyMs() override { return 25.0; }
};

class BenchClock : public Clock {
 public:
  int64_t ms = 1000;
  int64_t Millisekunden() override { return ms; }
  std::time_t JetztKalender() override { return 0; }
};

// A double bar of two 4/4 bars: sixteenths above, eighth triplets below.
void LoadDenseBar() {
  SaveTyp::Reset();
  for (int pos = 0; pos < 192; pos += 6) SaveTyp::AddZeile(pos, 1, 6, (pos / 6) % 6, 0, 1);
  for (int pos = 0; pos < 192; pos += 8) SaveTyp::AddZeile(pos, 1, 8, (pos / 8) % 4, 0, 2);
  TaktZeilen[1] = "Metrum=4|1|8";
  SaveTyp::NimmTakt();
}

// The fake output and clock installed, the dense bar taken and a rock groove loaded; all
// undone at the end of the benchmark.
struct Bench {
  CountingOut out;
  BenchClock clock;
  Bench() {
    SetzeAudioAusgabe(&out);
    SetzeUhr(&clock);
    LoadDenseBar();
    LadeDrumPattern("data:/Rock.drm", 0);
  }
  ~Bench() {
    SoundListe.clear();
    SetzeUhr(nullptr);
    SetzeAudioAusgabe(nullptr);
  }
};

void ScheduleOneBar() {
  MelodieAn = 1;
  DrumsAn = 1;
  MetronomFuerTakt();
  ErstelleGrundMelodie();
  DrumsFuerTakt();
}

void BM_ScheduleDenseBar(benchmark::State& state) {
  Bench bench;
  size_t entries = 0;
  for (auto _ : state) {
    SoundListe.clear();
    ScheduleOneBar();
    entries = SoundListe.size();
  }
  state.counters["entries_per_bar"] = static_cast<double>(entries);
}
BENCHMARK(BM_ScheduleDenseBar);

// One tick with a full list and nothing due: the walk the 250 Hz loop pays every time.
void BM_CheckListeFullNothingDue(benchmark::State& state) {
  Bench bench;
  BenchClock& clock = bench.clock;
  SoundListe.clear();
  StartZeit = clock.ms;
  ScheduleOneBar();
  for (auto _ : state) SoundTyp::CheckListe();
  state.counters["entries"] = static_cast<double>(SoundListe.size());
}
BENCHMARK(BM_CheckListeFullNothingDue);

// Firing a whole bar: the clock jumps past every entry, one CheckListe fires them all.
void BM_FireWholeBar(benchmark::State& state) {
  Bench bench;
  BenchClock& clock = bench.clock;
  Wiedergabe = 0;  // no chaining into the next bar while measuring
  for (auto _ : state) {
    state.PauseTiming();
    SoundListe.clear();
    clock.ms = 1000;
    StartZeit = clock.ms;
    ScheduleOneBar();
    clock.ms += 100000;
    state.ResumeTiming();
    SoundTyp::CheckListe();
  }
}
BENCHMARK(BM_FireWholeBar);

}  // namespace
