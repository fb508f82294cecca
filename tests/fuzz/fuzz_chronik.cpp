// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the practice history: any file is read as the history; every entry read must
// write out as a line that reads back the same, and the progress page's figures (lessons,
// runs, minutes per day, worst bars) are made from what was read.
#include <string>

#include "fuzz/fuzz_home.h"
#include "practice/fortschritt_daten.h"
#include "practice/uebungs_chronik.h"

namespace {

bool Gleich(const ChronikEintrag& a, const ChronikEintrag& b) {
  return a.Zeit == b.Zeit && a.Datei == b.Datei && a.Titel == b.Titel && a.Art == b.Art &&
         a.Takte == b.Takte && a.Prozent == b.Prozent && a.TaktBeste == b.TaktBeste && a.Tipps == b.Tipps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStart();
  FuzzDatei(ChronikPfad(), data, size);
  int beschaedigt = 0;
  const std::vector<ChronikEintrag> chronik = LiesChronik(&beschaedigt);
  FuzzPruefe(beschaedigt >= 0, "the count of damaged lines is not negative");
  for (const ChronikEintrag& e : chronik) {
    const std::string zeile = AlsJsonZeile(e);
    FuzzPruefe(zeile.find('\n') == std::string::npos, "an entry is written as one line");
    ChronikEintrag wieder;
    FuzzPruefe(AusJsonZeile(zeile, wieder), "a written entry reads back");
    FuzzPruefe(Gleich(e, wieder), "a written entry reads back the same");
  }
  for (const std::string& lektion : ChronikLektionen(chronik)) {
    const std::vector<ChronikEintrag> laeufe = LaeufeDer(chronik, lektion);
    MinutenProTag(laeufe);
    FuzzPruefe(SchlechtesteTakte(laeufe).size() <= 5, "at most five worst bars");
  }
  return 0;
}
