// SPDX-License-Identifier: GPL-3.0-or-later
// What the output thread spends on one buffer: the clock map's fit, the commands and the
// mix of 32 sounding voices, and how that compares to real time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/audio_mixer.h"

namespace {

constexpr int kRate = 44100;

platform::SampleData Decaying(int seconds) {
  auto s = std::make_shared<std::vector<float>>(static_cast<size_t>(seconds) * kRate);
  for (size_t i = 0; i < s->size(); ++i)
    (*s)[i] = 0.1f * std::exp(-static_cast<float>(i) / kRate) * std::sin(0.05f * static_cast<float>(i));
  return s;
}

void BM_MixBuffer32Voices(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  const int voices = 32;
  platform::AudioMixer mixer(kRate, 25.0);
  const platform::SampleData sound = Decaying(10);
  std::vector<float> out(static_cast<size_t>(frames));
  const double bufferMs = 1000.0 * frames / kRate;
  double now = 1000.0;
  for (auto _ : state) {
    if (mixer.ActiveVoices() < voices) {  // every ten seconds of audio: start them again
      state.PauseTiming();
      mixer.StopAll();
      mixer.Mix(out.data(), frames, now);
      now += bufferMs;
      for (int v = 0; v < voices; ++v) mixer.Play(sound, 0.5f, now - 100.0);
      mixer.Mix(out.data(), frames, now);
      now += bufferMs;
      state.ResumeTiming();
    }
    mixer.Mix(out.data(), frames, now + 0.3 * std::sin(now));  // a little jitter for the fit
    now += bufferMs;
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * frames);
  // Seconds of audio mixed per second of work: how far ahead of real time the mixer is.
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(state.iterations()) * frames / kRate,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixBuffer32Voices)->Arg(512)->Arg(1024);

}  // namespace
