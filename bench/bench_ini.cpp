// SPDX-License-Identifier: GPL-3.0-or-later
// How long reading and writing settings takes: every setting is read on use through the
// cache and every write rewrites the whole file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "base/ini_class.h"
#include "platform/files.h"

namespace {

std::string BenchFile() {
  static const std::string path = [] {
    const std::string dir = (std::filesystem::temp_directory_path() / "tappwerk-bench").string();
    platform::MakeFolders(dir);
    platform::CopyFile("data:/Tappwerk.Ini", dir + "/Tappwerk.Ini");
    return dir + "/Tappwerk.Ini";
  }();
  return path;
}

void BM_ReadCachedValue(benchmark::State& state) {
  const std::string ini = BenchFile();
  for (auto _ : state) benchmark::DoNotOptimize(IniClass::Value(ini, "MIDI", "SignalIn"));
}
BENCHMARK(BM_ReadCachedValue);

void BM_WriteValue(benchmark::State& state) {
  const std::string ini = BenchFile();
  int i = 0;
  for (auto _ : state) IniClass::Schreiben(ini, "MIDI", "msec", std::to_string(i++ % 100));
}
BENCHMARK(BM_WriteValue);

}  // namespace
