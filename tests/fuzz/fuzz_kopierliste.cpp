// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of the copy lists ("Setup.Lst", "UebungsListe.Lst"): every entry is a
// whole line, none is blank, none holds a line feed (names are not trimmed, so a stray CR
// before the CR LF stays part of its name).
#include <string>

#include "base/kopiere.h"
#include "fuzz/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStart();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& eintrag : KopierListenEintraege(bytes)) {
    FuzzPruefe(eintrag.find_first_not_of(" \t") != std::string::npos, "a blank entry");
    FuzzPruefe(eintrag.find('\n') == std::string::npos, "an entry with a line feed");
  }
  return 0;
}
