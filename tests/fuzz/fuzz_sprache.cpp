// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the language file and the localization: any file is parsed, made the active
// language, and texts naming its tokens (nested, with placeholders) are localized.
#include <string>

#include "base/language_file.h"
#include "base/localization.h"
#include "fuzz/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStart();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  SprachDefinition definition;
  if (!LiesSprachDefinition(bytes, definition)) return 0;
  const SprachDefinition gespeichert = Sprachen[0];
  const int sprache = AktSprache;
  Sprachen[0] = definition;
  AktSprache = 0;
  int n = 0;
  for (const auto& [token, text] : definition.Texte) {
    if (++n > 20) break;
    Lokalisiere("{{" + token + "}}");
    Lokalisiere("{{{{" + token + "}}}} und {{" + text + "}}");
    ErsetzePlatzhalter("{{" + token + "}} [*] [*]", "{{" + token + "}}");
  }
  Lokalisiere(bytes);
  Sprachen[0] = gespeichert;
  AktSprache = sprache;
  return 0;
}
