// SPDX-License-Identifier: GPL-3.0-or-later
// Start values of the mode and run flags.
#include "bars/modus_flags.h"

int AktModus = 0;
int UebungLaeuft = 0;
int Justiermodus = 0;
int ErwartungenAn = 1;  // a bar laid out in a run gets its windows
float Massstab = 10.0f;
