// SPDX-License-Identifier: GPL-3.0-or-later
// Start values of the run flags: idle.
#include "practice/lauf_flags.h"

int TaktAnzeigen = 0;
int MidiEmpfang = 0;
int64_t AutoStartZeit = 0;
