// SPDX-License-Identifier: GPL-3.0-or-later
// The current drawing target.
#include "notation/leinwand.h"

namespace {

// While null, Leinwand falls back to the canvas EigeneLeinwand makes on first use; SetzeLeinwand
// sets or clears it.
platform::Canvas* ziel = nullptr;

platform::Canvas& EigeneLeinwand() {
  static platform::Canvas leinwand(1200, 560);
  return leinwand;
}

}  // namespace

platform::Canvas& Leinwand() { return ziel ? *ziel : EigeneLeinwand(); }

void SetzeLeinwand(platform::Canvas* neu) { ziel = neu; }
