// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the settings store: any file is read, written back with a change and read again;
// the value written must read back, from the cache and from the file.
#include <string>

#include "base/api_class.h"
#include "base/ini_class.h"
#include "fuzz/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStart();
  const std::string pfad = FuzzDatei(EinstellungsPfad + "fuzz.ini", data, size);
  IniCacheResetForTest();
  for (const char* sektion : {"Allgemein", "MIDI", "Takte", "General", "Step 1"}) {
    for (const char* key : {"Sprache", "msec", "LastFreeFileNumber", "Steps", "Takt"}) {
      IniClass::Value(pfad, sektion, key);
    }
  }
  // The value: printable ASCII taken from the end of the input, as the program writes values.
  std::string wert;
  for (size_t i = size > 12 ? size - 12 : 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    wert += (c >= ' ' && c < 127) ? c : '_';
  }
  for (const char* sektion : {"MIDI", "Step 1"}) {
    if (IniClass::Schreiben(pfad, sektion, "msec", wert) != 0) continue;
    FuzzPruefe(IniClass::Lesen(pfad, sektion, "msec") == wert, "a written value reads back from the cache");
    IniClass::UpdateIniFile(pfad);
    FuzzPruefe(IniClass::Lesen(pfad, sektion, "msec") == wert, "a written value reads back from the file");
  }
  IniCacheResetForTest();
  return 0;
}
