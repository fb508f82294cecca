// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the lesson file: load, check, choosing and using steps (bars, tempos, drums),
// and saving; a saved lesson loads back with the same steps.
#include <string>
#include <vector>

#include "bars/datei_pruefung.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "fuzz/fuzz_home.h"
#include "platform/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStart();
  // Seeding from the input's size makes the random choice of steps repeat for the same input.
  DerZufall().Seed(static_cast<uint32_t>(size));
  const std::string pfad = FuzzDatei(BenutzerPfad + "Fuzz.LSN", data, size);
  IniCacheResetForTest();
  PruefeLektionsDatei(pfad);
  IniCacheResetForTest();
  SaveTyp::LoadLektionFromKlartext(pfad);
  // Steps are picked as during a running practice, at most twelve times, and not at all when the
  // lesson has no steps.
  UebungLaeuft = 1;
  for (int i = 0; i < 12 && !LektionsListe.empty(); ++i) SaveTyp::VerwendeIrgendeinenTakt();
  UebungLaeuft = 0;

  std::vector<std::string> takte;
  // Each step's bar file and drum pattern are kept as one string, so the round trip can compare
  // the list of steps in order.
  for (const LektionTyp& step : LektionsListe) takte.push_back(step.Datei + "|" + step.Drum);
  const std::string ziel = BenutzerPfad + "FuzzSaved.LSN";
  IniCacheResetForTest();
  // The reload is checked only when saving reports 1.
  if (SaveTyp::SaveLektionII(ziel) == 1) {
    IniCacheResetForTest();
    SaveTyp::LoadLektionFromKlartext(ziel);
    std::vector<std::string> wieder;
    for (const LektionTyp& step : LektionsListe) wieder.push_back(step.Datei + "|" + step.Drum);
    FuzzPruefe(wieder == takte, "a saved lesson loads back with the same bars and drums");
  }
  IniCacheResetForTest();
  return 0;
}
