// SPDX-License-Identifier: GPL-3.0-or-later
// The offset between the window system's event clock and the program's clock.
#include "ui/tasten_zeit.h"

#include <algorithm>
#include <cmath>

double TastenZeit::Stempel(uint64_t ereignisMs, double jetztMs) {
  if (ereignisMs == 0) return jetztMs;
  const double ereignis = static_cast<double>(ereignisMs);
  const double versatz = jetztMs - ereignis;
  if (bekannt_) versatz_ += kKriechen * std::max(0.0, jetztMs - zuletztMs_);
  if (!bekannt_ || versatz < versatz_ || std::fabs(versatz - versatz_) > kUnglaubhaftMs) versatz_ = versatz;
  bekannt_ = true;
  zuletztMs_ = jetztMs;
  // Never later than now: the event happened before its handler ran.
  return std::min(jetztMs, ereignis + versatz_);
}
