// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the file of a run: a lesson (its information first, the run starts when that
// is closed) or a single bar (the run starts 300 ms later); in the quiz the quiz takes over.
#pragma once

#include <string>

void LadeNachspielen(const std::string& datei);

// Picks up a run that a menu command silenced (the lesson browser was opened and closed
// without choosing): a practice or adjustment run lays its bar out again at the tempo it
// had and starts it afresh 300 ms later; a quiz starts a new round. Elsewhere it does nothing.
void LaufFortsetzen();
