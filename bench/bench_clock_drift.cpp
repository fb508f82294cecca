// SPDX-License-Identifier: GPL-3.0-or-later
// The drift report: each recorded device trace replayed through the mixer and its clock map.
// Per trace: how far the sounds drift against their due times (drift_ms) next to how far the
// device's own clock moves against the program's (device_ms), the worst sound off its bar's
// line and off one line through the whole run (samples), and the sounds that came late.
// Run from the build folder, or point TAPPWERK_TRACES at tests/platform/traces.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../tests/support/audio_trace.h"

namespace {

// __FILE__ may be relative to the folder the compiler ran in, the build folder this program
// lies in.
std::string TraceFolder() {
  if (const char* dir = std::getenv("TAPPWERK_TRACES")) return dir;
  std::error_code error;
  const auto build = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  return (build / std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "platform" /
          "traces")
      .lexically_normal()
      .string();
}

void BM_Trace(benchmark::State& state, const std::string& name) {
  const auto events = audio_trace::Load(TraceFolder() + "/" + name + ".csv");
  if (events.empty()) {
    state.SkipWithError(("no trace " + name + " in " + TraceFolder()).c_str());
    return;
  }
  audio_trace::Replay r;
  for (auto _ : state) r = audio_trace::Run(events);
  const audio_trace::Drift d = audio_trace::DriftOf(r);
  state.counters["drift_ms"] = d.soundsMs;
  state.counters["drift_all_ms"] = d.allMs;
  state.counters["pushed"] = d.pushed;
  state.counters["device_ms"] = d.deviceMs;
  state.counters["bar_samples"] = audio_trace::WorstInABar(r);
  state.counters["interval_p90_ms"] = audio_trace::IntervalP90Ms(r);
  state.counters["line_samples"] = audio_trace::WorstOffLine(audio_trace::Started(r));
  state.counters["late"] = r.late;
  state.counters["latency_ms"] = r.endLatencyMs;
  state.counters["jumps"] = r.jumps;
}

const bool kRegistered = [] {
  for (const char* name : {"pulse-m-3", "pulse-m-2", "pulse-mel-2", "pulse-den-1", "pulse-dr-2", "disk-m-2",
                           "disk-dr-1", "disk-m90-3", "disk-den-3"})
    benchmark::RegisterBenchmark(name, BM_Trace, std::string(name))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  return true;
}();

}  // namespace
