// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded callbacks of real devices (a PulseAudio null sink and SDL's disk driver, steady,
// loaded, stalling, running fast) replayed through the mixer and its clock map.
#include "support/audio_trace.h"

#include <gtest/gtest.h>

#include "support/golden_image.h"

namespace {

std::string TracePath(const std::string& name) {
  return SourcePath("tests/platform/traces/" + name + ".csv");
}

// The goals, for every trace: no sound starts late (after its start was mixed), the sounds of
// one bar keep their written intervals within a sample at the rate the map held for the
// device (not at the rate it bends that by while it works an offset off), and the sounds
// drift against their due times by less than the device's own clock does against the
// program's. On the two steady traces, every sound also lies within 0.1 ms (4 samples) of one
// straight line.
//
// A stall inside a bar pushes the rest of that bar back by the whole stall, since the bar
// keeps its spacing; those sounds are left out of the drift (the bench reports the drift with
// them). disk-m90-3 shows why: its 118 ms stall falls inside its last bar and is nearly all of
// its clock error (117.4 ms), which counts against a nominal-rate line that the device's
// running fast had already moved the other way. The sounds follow the device's rate, so that
// bar alone spreads them by the stall, and the drift over all sounds is 140.6 ms.
//
// pulse-m-3 is the one exception, and the drift is equal there, not smaller: its sink runs
// 0.038 % fast for the whole run, so the device's clock moves 4.23 ms against the program's,
// and the map, whose line holds at the nominal rate, reproduces exactly that. The line is
// fixed by the first bar, 3.2 s into the trace, when the fit over the callbacks so far says
// 0.052-0.060 % fast; pulse-m-2 says the same then (0.056 %) but runs 0.009 % slow from 5 s
// on, and its sounds drift 3.01 ms on a nominal line against its own 3.22 ms. Any rate taken
// from that early fit moves pulse-m-3's line towards its true rate and pulse-m-2's away from
// its own by the same amount: 0.1 of the fit already makes pulse-m-2 drift 3.54 ms, and no
// rule on the same callbacks can tell the two apart.
struct Case {
  const char* name;
  bool straight;  // a steady device: every sound on one straight line
  bool driftEqualsDevice;
};

const Case kCases[] = {
    {"pulse-m-3", true, true},     {"pulse-m-2", false, false},  {"pulse-mel-2", true, false},
    {"pulse-den-1", false, false}, {"pulse-dr-2", false, false}, {"disk-m-2", false, false},
    {"disk-dr-1", false, false},   {"disk-m90-3", false, false}, {"disk-den-3", false, false},
};

}  // namespace

TEST(AudioTraceTest, EverySoundKeepsItsBarsSpacingAndComesInTime) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto events = audio_trace::Load(TracePath(c.name));
    ASSERT_GT(events.size(), 1000u);
    const audio_trace::Replay r = audio_trace::Run(events);
    const auto started = audio_trace::Started(r);
    ASSERT_EQ(started.size(), r.sounds.size());
    EXPECT_EQ(r.late, 0);
    EXPECT_LE(audio_trace::WorstInABar(r), 1.0);
    if (c.straight) {
      EXPECT_LE(audio_trace::WorstOffLine(started), 4.0);  // 0.1 ms
    }
    const audio_trace::Drift d = audio_trace::DriftOf(r);
    if (c.driftEqualsDevice) {
      EXPECT_NEAR(d.soundsMs, d.deviceMs, 1e-6);
    } else {
      EXPECT_LT(d.soundsMs, d.deviceMs);
    }
  }
}
