// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module's part in taking a bar into use: a bar reloaded in a run starts without
// sound, and a lesson step brings its drums. Installed in the bar buffer's hooks at
// program start.
#include "bars/takt_puffer_hooks.h"
#include "sound/lektions_drums.h"
#include "sound/sound_typ.h"

namespace {

const bool kAngemeldet = [] {
  TaktPufferHaken.KlaengeLeeren = &SoundTyp::ResetListe;
  TaktPufferHaken.LektionsDrums = &LadeLektionsDrums;
  return true;
}();

}  // namespace
