// SPDX-License-Identifier: GPL-3.0-or-later
// The time a key really went down: the window system stamps its events on a clock of its
// own (X11: milliseconds), and the handler runs later, behind whatever the main thread was
// doing. A running estimate of the offset between the two clocks turns the event's stamp
// into a time on the program's monotonic clock.
#pragma once

#include <cstdint>

class TastenZeit {
 public:
  // `ereignisMs`: the event's own stamp (0: the platform gave none); `jetztMs`: the program's
  // clock as the handler runs. Gives the time of the event on the program's clock.
  double Stempel(uint64_t ereignisMs, double jetztMs);

 private:
  // The smallest delay seen is the closest to the truth: an event is never handled before
  // it happened. The estimate creeps upward slowly, so a clock that drifts is followed: by
  // 20 microseconds a second, more than two clocks of one machine drift apart, and little
  // enough that a tap after a long rest does not reset it to its own handler's delay.
  static constexpr double kKriechen = 2e-5;       // ms of offset per ms of time
  static constexpr double kUnglaubhaftMs = 1000;  // further off than this: the clocks jumped
  bool bekannt_ = false;
  double versatz_ = 0;  // program clock minus event clock, in ms
  double zuletztMs_ = 0;
};
