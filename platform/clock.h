// SPDX-License-Identifier: GPL-3.0-or-later
// The monotonic millisecond clock, the wall-clock date and time, and random numbers.
// Tests install fakes so that timing and choices are deterministic.
#pragma once

#include <cstdint>
#include <ctime>

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t Millisekunden() = 0;  // monotonic, from an arbitrary start
  // The same clock to a fraction of a millisecond (a clock that has none gives whole ones).
  virtual double MillisekundenGenau() { return static_cast<double>(Millisekunden()); }
  virtual std::time_t JetztKalender() = 0;  // wall-clock time (seconds since the epoch)
};

class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(uint32_t seed) = 0;
  virtual int Unter(int n) = 0;  // 0 .. n-1; 0 when n <= 0
};

// The installed clock and random generator (the real ones unless a test installs others).
Clock& DieUhr();
void SetzeUhr(Clock* clock);  // null restores the real clock
Random& DerZufall();
void SetzeZufall(Random* random);  // null restores the real generator

// Shorthand for DieUhr().Millisekunden().
inline int64_t Millisecs() { return DieUhr().Millisekunden(); }
inline double MillisecsGenau() { return DieUhr().MillisekundenGenau(); }
