// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson is done when the run has passed every step that can be practised: each of their
// bars rated well enough to move on from. Then the status line says so and how to see the
// rating, and says it again at every later move; the run goes on until the player ends it.
#pragma once

// A run begins: no step passed yet.
void ErledigtLaufBeginn();
// The rating moves the run on from step `nr` of its lesson.
void StepBestanden(int nr);
// Every step that can be practised has been passed in this run.
bool LektionErledigt();
