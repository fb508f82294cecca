// SPDX-License-Identifier: GPL-3.0-or-later
// What starting a bar search sets off in the modules above the bars: a score export that
// is running ends, and its preview pages are dropped (the search changes the bar buffer
// and the lesson under it). The score installs its part; left empty it does nothing.
#pragma once

struct SuchHooks {
  void (*SucheBeginnt)() = nullptr;
};

// Constant-initialized, so a module may install its part before any other start-up code.
extern SuchHooks SuchHaken;
