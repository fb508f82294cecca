// SPDX-License-Identifier: GPL-3.0-or-later
// A key's time from its event stamp: the handler may run late behind a repaint, the tap
// keeps the time of the key.
#include "ui/tasten_zeit.h"

#include <gtest/gtest.h>

TEST(TastenZeitTest, TheEventsOwnStampCountsNotTheHandlersTime) {
  TastenZeit uhr;
  // The window system's clock stands 5000.3 ms behind the program's. The handlers run
  // 0.2 to 9 ms after their events (the 9 ms one waited behind a full repaint).
  constexpr double kVersatz = 5000.3;
  struct Fall {
    uint64_t ereignis;
    double verspaetung;
  };
  const Fall faelle[] = {{1000, 0.2}, {1250, 3.0}, {1500, 9.0}, {1750, 0.4}, {2000, 6.5}};
  for (const Fall& f : faelle) {
    const double stempel =
        uhr.Stempel(f.ereignis, static_cast<double>(f.ereignis) + kVersatz + f.verspaetung);
    EXPECT_NEAR(stempel, static_cast<double>(f.ereignis) + kVersatz, 1.0) << f.ereignis;
  }
}

// Slow taps: whole notes at tempo 60 lie four seconds apart, and the offset learned from a
// prompt first one still holds for handlers that run 2 ms late after them.
TEST(TastenZeitTest, TheOffsetHoldsOverSecondsBetweenTaps) {
  TastenZeit uhr;
  constexpr double kVersatz = 700.6;
  uhr.Stempel(1000, 1000 + kVersatz + 0.2);
  for (uint64_t ereignis = 5000; ereignis <= 21000; ereignis += 4000)
    EXPECT_NEAR(uhr.Stempel(ereignis, static_cast<double>(ereignis) + kVersatz + 2.0),
                static_cast<double>(ereignis) + kVersatz, 1.0)
        << ereignis;
}

TEST(TastenZeitTest, NoStampOrAJumpedClockFallsBackToTheHandlersTime) {
  TastenZeit uhr;
  EXPECT_EQ(uhr.Stempel(0, 1234.5), 1234.5);
  EXPECT_NEAR(uhr.Stempel(100, 600.2), 600.2, 1e-9);
  EXPECT_NEAR(uhr.Stempel(200, 700.0), 700.0, 0.3);
  // The event clock starts again (a new X server): the old offset is not believed.
  EXPECT_NEAR(uhr.Stempel(5, 90000.0), 90000.0, 1e-9);
  // Never later than the handler.
  EXPECT_LE(uhr.Stempel(10, 90001.0), 90001.0);
}
