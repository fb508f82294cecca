// SPDX-License-Identifier: GPL-3.0-or-later
// The installed mode switch of the main window.
#include "practice/modus_wechsel.h"

namespace {
ModusWechselFunktion installiert = nullptr;
}  // namespace

void SetzeModusWechsel(ModusWechselFunktion wechsel) { installiert = wechsel; }

int WechsleModus(int modus, int frage) { return installiert ? installiert(modus, frage) : 0; }
