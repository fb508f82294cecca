// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the bar file: check, load, layout, weights, the search scan and painting. A bar
// that check calls valid must load.
#include <string>

#include "bars/datei_pruefung.h"
#include "bars/save_typ.h"
#include "base/api_class.h"
#include "fuzz/fuzz_home.h"
#include "notation/takt_malen.h"
#include "notation/zaehlen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStart();
  const std::string pfad = FuzzDatei(TaktePfad + "Fuzz.tkt", data, size);
  const PruefErgebnis ergebnis = PruefeTaktDatei(pfad);
  const int geladen = SaveTyp::LoadTaktFromKlartext(pfad);
  FuzzPruefe(!ergebnis.gueltig || geladen == 1, "a bar check calls valid loads");
  if (geladen) {
    SaveTyp::GewichtFeststellen();
    SetzeZaehlArt(static_cast<int>(size % 2));
    MaleTaktBild();
    SetzeZaehlArt(-1);
  }
  SaveTyp::ScanTaktFromKlartext(pfad);
  return 0;
}
