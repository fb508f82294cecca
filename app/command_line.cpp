// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the command-line verbs.
#include "app/command_line.h"

#include <cstdlib>
#include <iostream>

#include "bars/datei_pruefung.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/text_encoding.h"
#include "platform/files.h"

// Accepts only one to six ASCII digits, so a sign, a space or an empty text fails and atoi never
// sees more than 999999. *wert is set before the range test, so a false for an out-of-range number
// still leaves that number there; for example "0400" with 20..400 gives 400 and true.
bool ZahlIn(const std::string& text, int von, int bis, int* wert) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  *wert = std::atoi(text.c_str());
  return *wert >= von && *wert <= bis;
}

void EinstellungenBereitstellen() {
  const std::string einstellungen = ApiClass::AppPfad() + IniClass::AppIniName();
  // A settings file that already exists is left to be read as it is; the defaults are only used
  // when it is absent.
  if (platform::FileExists(einstellungen)) return;
  IniClass* eintrag = IniClass::Lade(einstellungen);
  // The entry made by Lade stays empty when the shipped Tappwerk.Ini cannot be read.
  if (const auto standard = platform::ReadFile(DatenPfad + "Tappwerk.Ini"))
    eintrag->Text = text::DecodeFile(*standard);
}

bool TaktIstGueltig(const std::string& verb, const std::string& takt) {
  const PruefErgebnis pruefung = PruefeTaktDatei(takt);
  if (pruefung.gueltig) return true;
  std::cerr << "tappwerk " << verb << ": "
            << (pruefung.zeilen.empty() ? takt + ": invalid" : pruefung.zeilen[0]) << "\n";
  return false;
}
