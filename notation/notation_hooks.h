// SPDX-License-Identifier: GPL-3.0-or-later
// What the layout and the painting of a bar set off in the practice run above them: the
// expectation windows of a laid-out bar and the hit markers over a painted one. The
// practice module installs both when the program starts (practice/anmeldung.cpp); left
// empty, bars are laid out and painted without them.
#pragma once

struct NotationHooks {
  // Builds the expectation windows of the bar just laid out (in a run with ErwartungenAn).
  void (*Erwartungen)() = nullptr;
  // Paints the cursor and the hits of the current bar (in a run, colour already red).
  void (*TrefferMalen)() = nullptr;
  // A digest of everything TrefferMalen paints from and acts on: a frame with the digest
  // of the frame before would paint the same pixels, and is left out.
  unsigned long long (*TrefferStand)() = nullptr;
};

// Constant-initialized, so a module may install its part before any other start-up code.
extern NotationHooks NotationHaken;
