// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the HTML templates: every line of the input filled as the rating report and the
// lesson page fill theirs.
#include <string>

#include "base/api_class.h"
#include "fuzz/fuzz_home.h"
#include "platform/files.h"
#include "practice/bewertung.h"
#include "practice/vorlage.h"
#include "shell/lektion_html.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStart();
  const std::string pfad = FuzzDatei(BenutzerPfad + "Fuzz.vorl", data, size);
  for (const std::string& zeile : platform::ReadLines(pfad)) {
    ErsetzeVorlagenPlatzhalter(zeile, [](int n) { return std::to_string(n); });
    BewertungsZeile(zeile);
    LektionsZeileFuellen(zeile, "01 Viertel Halbe Ganze 4-4 .LSN");
  }
  return 0;
}
