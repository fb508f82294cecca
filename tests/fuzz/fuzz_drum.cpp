// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the drum pattern file: loading it as the editor and as a lesson step does, the
// grid both ways, its text, and scheduling it under a bar.
#include <string>

#include "base/api_class.h"
#include "fuzz/fuzz_home.h"
#include "sound/drums.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStart();
  const std::string pfad = FuzzDatei(BenutzerPfad + "Fuzz.drm", data, size);
  LadeDrumPattern(pfad, 1);
  GridAusEvents();
  EventsAusGrid();
  DrumPatternText();
  LadeDrumPattern(pfad, 0);
  TaktStart = 0;
  DrumsFuerTakt();
  SoundTyp::ResetListe();
  DrumEventsLoeschen();
  return 0;
}
