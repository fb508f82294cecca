// SPDX-License-Identifier: GPL-3.0-or-later
// The real clock (steady_clock) and random generator (mt19937).
#include "platform/clock.h"

#include <chrono>
#include <random>

namespace {

// Milliseconds on std::chrono::steady_clock, which never goes back, so differences between
// readings are never negative.
class RealClock : public Clock {
 public:
  int64_t Millisekunden() override {
    using namespace std::chrono;
    // duration_cast truncates, so this drops the fraction that MillisekundenGenau keeps.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  double MillisekundenGenau() override {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
  }
  std::time_t JetztKalender() override { return std::time(nullptr); }
};

class RealRandom : public Random {
 public:
  void Seed(uint32_t seed) override { engine_.seed(seed); }
  int Unter(int n) override {
    // Returns 0 without drawing from the engine, so such calls leave the sequence where it was.
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
  }

 private:
  // 5489 is mt19937's default seed: without Seed, every run draws the same sequence.
  std::mt19937 engine_{5489u};
};

RealClock realClock;
RealRandom realRandom;
// Fakes are installed by pointer; the caller keeps them alive while installed.
Clock* installedClock = &realClock;
Random* installedRandom = &realRandom;

}  // namespace

Clock& DieUhr() { return *installedClock; }
void SetzeUhr(Clock* c) { installedClock = c ? c : &realClock; }
Random& DerZufall() { return *installedRandom; }
void SetzeZufall(Random* r) { installedRandom = r ? r : &realRandom; }
