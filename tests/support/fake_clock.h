// SPDX-License-Identifier: GPL-3.0-or-later
// A clock and a random generator that tests set by hand.
#pragma once

#include <deque>

#include "platform/clock.h"

class FakeClock : public Clock {
 public:
  int64_t ms = 1000;
  std::time_t calendar = 1797033600;  // 13 Dec 2026 00:00:00 UTC
  int64_t Millisekunden() override { return ms; }
  std::time_t JetztKalender() override { return calendar; }
};

// Answers Unter(n) with the queued values (modulo n), then with 0.
class FakeRandom : public Random {
 public:
  std::deque<int> values;
  void Seed(uint32_t) override {}
  int Unter(int n) override {
    if (n <= 0) return 0;
    if (values.empty()) return 0;
    const int v = values.front();
    values.pop_front();
    return ((v % n) + n) % n;
  }
};
