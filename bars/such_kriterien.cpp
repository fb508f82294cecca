// SPDX-License-Identifier: GPL-3.0-or-later
// The criterion states; all start ignored.
#include "bars/such_kriterien.h"

int Suchkriterien[kSuchkriterienAnzahl] = {};
