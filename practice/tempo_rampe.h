// SPDX-License-Identifier: GPL-3.0-or-later
// The tempo ramp: after every few passes that reach the moving-on percentage the bar
// speeds up by a few beats per minute, up to a target tempo. A lesson step, the lesson or
// the settings ask for it with "Rampe=step,passes,target" (e.g. "Rampe=5,2,120"): the
// step's key first, then the lesson's [General] key, then the settings' [Allgemein] key.
// Without any, nothing changes.
#pragma once

#include <string>

struct RampeTyp {
  int Schritt = 0;  // bpm added each time
  int Runden = 0;   // good passes needed for it
  int Ziel = 0;     // the tempo it stops at
  bool Aktiv() const { return Schritt > 0 && Runden > 0 && Ziel > 0; }
};

// "5,2,120" -> step 5, passes 2, target 120; anything incomplete or not positive gives
// an inactive ramp.
RampeTyp LiesRampe(const std::string& text);

extern RampeTyp AktRampe;      // the ramp of the current bar
extern int RampeGuteRunden;    // good passes since the last raise
extern float RampeNeuesTempo;  // a raise waiting for the restart of the bar; 0 = none

// A run begins, and a new bar in it: the ramp is looked up again and its count starts anew.
void RampeLaufBeginn();
void RampeNeuerTakt();
// A pass with this rating has ended. Once enough passes reached the moving-on percentage
// the tempo goes up (capped at the target) as the bar starts again 300 ms later.
void RampeRundeGespielt(int prozent);
// The bar restarts: a waiting raise takes effect. Called right before the restart.
void RampeAnwenden();
// While a ramp has not reached its target the run stays on its bar.
bool RampeHaeltTakt();
// The current and the target tempo beside the tempo slider ("" without a ramp).
std::string RampeText();
void RampeAnzeigen();
