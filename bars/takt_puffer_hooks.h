// SPDX-License-Identifier: GPL-3.0-or-later
// What taking a bar into use sets off in the modules above the bar buffer: the layout of
// the bar (notation), and in a run forgetting its hits (practice), its sounds (sound) and
// loading a lesson step's drums (sound); and what selecting a note shows (editor). Each
// module installs its part when the program starts (see its anmeldung.cpp); a hook left
// empty does nothing, so the bar code alone still reads, checks and times bars.
#pragma once

#include <string>

struct TaktPufferHooks {
  // The position field is forgotten (a new bar begins).
  void (*FeldLeeren)() = nullptr;
  // The picture elements of the previous bar are forgotten.
  void (*BilderLeeren)() = nullptr;
  // A note of the bar goes into the position field.
  void (*NoteSetzen)(int pos, int notenTyp, int lang, int note, int bogen, int system) = nullptr;
  // The bar is laid out and framed; 1 when it was.
  int (*Anordnen)() = nullptr;
  // The hits and expectation windows of the run are forgotten.
  void (*TrefferLeeren)() = nullptr;
  // The sound list is cleared.
  void (*KlaengeLeeren)() = nullptr;
  // A lesson step's drum pattern is loaded for playing ("" plays none).
  int (*LektionsDrums)(const std::string& name) = nullptr;
  // A click selected a note: the editor's controls show its pitch, kind, length, tie and
  // system.
  int (*NoteGewaehlt)(int hoehe, int art, int lang, int bogen, int system) = nullptr;
};

// Constant-initialized, so a module may install its part before any other start-up code.
extern TaktPufferHooks TaktPufferHaken;
