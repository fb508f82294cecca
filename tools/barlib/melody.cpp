// SPDX-License-Identifier: GPL-3.0-or-later
// Simple tunes for the bars: what the reference melody plays, and where the heads sit.
#include "melody.h"

#include <cstdlib>

namespace barlib {

namespace {

constexpr int kLow = 0;   // C
constexpr int kHigh = 5;  // A

// The last onset of the bar, and in a double bar the last onset of the first half
// (-1 when there is none). Tied notes and rests are no onsets.
void PhraseEnds(const Rhythm& rhythm, int barLength, bool doubleBar, int& last, int& halfLast) {
  last = halfLast = -1;
  int pos = 0;
  for (size_t i = 0; i < rhythm.size(); ++i) {
    const Event& e = rhythm[i];
    if (!e.rest && !e.tie) {
      last = static_cast<int>(i);
      if (doubleBar && pos < barLength / 2) halfLast = static_cast<int>(i);
    }
    pos += e.lang;
  }
}

// A resting tone near `from`: C, E or G within a third, chosen by the weights given for
// C, E and G; the nearest of them when none is that close.
int Cadence(int from, int wC, int wE, int wG, Dice& dice) {
  const int tones[3] = {0, 2, 4};
  const int weights[3] = {wC, wE, wG};
  std::vector<int> w(3, 0);
  for (int k = 0; k < 3; ++k) {
    if (std::abs(tones[k] - from) > 2) continue;
    // Arriving by a step or a third sounds more like an ending than staying put.
    w[k] = tones[k] == from ? (weights[k] + 2) / 3 : weights[k];
  }
  const int pick = dice.Weighted(w);
  if (pick >= 0) return tones[pick];
  return from >= 3 ? 4 : 0;
}

int NextStep(int prev, int lastInterval, int& dir, int repeats, Dice& dice) {
  int iv;
  if (std::abs(lastInterval) >= 2 && dice.Below(10) < 8) {
    iv = lastInterval > 0 ? -1 : 1;  // a leap is answered by a step back
  } else {
    const int r = dice.Below(100);
    if (r < 62) {
      if (dice.Below(4) == 0) dir = -dir;
      iv = dir;
    } else if (r < 74) {
      iv = repeats >= 1 ? dir : 0;
    } else if (r < 94) {
      iv = dice.Below(2) ? 2 : -2;
    } else {
      iv = dice.Below(2) ? 3 : -3;
    }
  }
  if (prev + iv < kLow || prev + iv > kHigh) iv = -iv;
  if (prev + iv < kLow || prev + iv > kHigh) iv = prev < 3 ? 1 : -1;
  if (iv != 0) dir = iv > 0 ? 1 : -1;
  return prev + iv;
}

}  // namespace

std::vector<int> Melody(const Rhythm& rhythm, int barLength, bool doubleBar, uint32_t seed) {
  Dice dice(seed);
  int last, halfLast;
  PhraseEnds(rhythm, barLength, doubleBar, last, halfLast);
  const int starts[3] = {2, 4, 0};
  const int start = starts[dice.Weighted({4, 3, 2})];

  std::vector<int> out(rhythm.size(), kRestPitch);
  int prev = -1, lastInterval = 0, repeats = 0;
  int dir = start <= 2 ? 1 : -1;
  for (size_t i = 0; i < rhythm.size(); ++i) {
    const Event& e = rhythm[i];
    if (e.rest) continue;
    if (e.tie && prev >= 0) {
      out[i] = prev;
      continue;
    }
    int p;
    if (prev < 0) {
      p = start;
    } else if (static_cast<int>(i) == last) {
      p = Cadence(prev, 5, 3, 2, dice);
    } else if (static_cast<int>(i) == halfLast) {
      p = Cadence(prev, 0, 3, 3, dice);
    } else {
      p = NextStep(prev, lastInterval, dir, repeats, dice);
    }
    repeats = p == prev ? repeats + 1 : 0;
    lastInterval = prev < 0 ? 0 : p - prev;
    prev = p;
    out[i] = p;
  }
  return out;
}

std::vector<int> BassLine(const Rhythm& rhythm, int barLength, bool doubleBar, uint32_t seed) {
  Dice dice(seed ^ 0x5bd1e995u);
  int last, halfLast;
  PhraseEnds(rhythm, barLength, doubleBar, last, halfLast);
  std::vector<int> out(rhythm.size(), kRestPitch);
  int onsets = 0;
  for (const Event& e : rhythm) onsets += (!e.rest && !e.tie) ? 1 : 0;
  int prev = -1;
  for (size_t i = 0; i < rhythm.size(); ++i) {
    const Event& e = rhythm[i];
    if (e.rest) continue;
    if (e.tie && prev >= 0) {
      out[i] = prev;
      continue;
    }
    int p;
    if (prev < 0) {
      p = 0;
    } else if (static_cast<int>(i) == last) {
      // A line of two notes moves from C to G; longer lines come home to C.
      p = onsets <= 2 ? 4 : 0;
    } else if (static_cast<int>(i) == halfLast) {
      p = 4;
    } else {
      // C, E and G; a neighbour tone more often than the far one, a repeat now and then.
      const int tones[3] = {0, 2, 4};
      std::vector<int> w(3);
      for (int k = 0; k < 3; ++k) {
        const int d = std::abs(tones[k] - prev);
        w[k] = d == 0 ? 1 : (d == 2 ? 3 : 2);
      }
      p = tones[dice.Weighted(w)];
    }
    prev = p;
    out[i] = p;
  }
  return out;
}

}  // namespace barlib
