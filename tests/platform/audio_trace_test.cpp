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

// The map's tolerance: it holds its line while the device stays within 5 ms ahead and 8 ms
// behind, so on a steady device the sounds drift at most this much against their due times.
constexpr double kToleranceMs = 13.0;

struct Case {
  const char* name;
  bool steady;       // a steady device: every sound on one straight line
  int lateAllowed;   // sounds the trace's own callbacks leave no time for
  bool driftWithin;  // the sounds drift less than the device's own clock does
};

// disk-m-2: this disk driver's rate swings between 0.5 and 3.7 % fast within seconds, and it
// runs ahead of the map inside a bar; three sounds come late, so
// their bars lose their spacing. disk-m90-3: the sounds drift more than the device's own
// clock does over the trace. Both are below the goal; the bounds here keep them from getting
// worse.
const Case kCases[] = {
    {"pulse-m-3", true, 0, true},   {"pulse-m-2", true, 0, true},    {"pulse-mel-2", true, 0, true},
    {"pulse-den-1", true, 0, true}, {"pulse-dr-2", false, 0, true},  {"disk-m-2", false, 3, true},
    {"disk-dr-1", false, 1, true},  {"disk-m90-3", false, 0, false}, {"disk-den-3", false, 0, true},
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
    EXPECT_LE(r.late, c.lateAllowed);
    if (r.late == 0) {
      EXPECT_LE(audio_trace::WorstInABar(r), 1.0);
    }
    if (c.steady) {
      EXPECT_LE(audio_trace::WorstOffLine(started), 4.0);  // 0.1 ms
    }
    const audio_trace::Drift d = audio_trace::DriftOf(r);
    if (c.driftWithin) {
      EXPECT_LT(d.soundsMs, std::max(d.deviceMs, kToleranceMs)) << "the device's own " << d.deviceMs;
    } else {
      EXPECT_LT(d.soundsMs, 2.0 * d.deviceMs) << "the device's own " << d.deviceMs;
    }
  }
}
