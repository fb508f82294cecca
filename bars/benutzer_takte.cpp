// SPDX-License-Identifier: GPL-3.0-or-later
// Listing the user's numbered bars.
#include "bars/benutzer_takte.h"

#include <algorithm>

#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "platform/files.h"

namespace {

// The number a user bar name carries, -1 when the name is not exactly one of ours.
int NummerVon(const std::string& name, const std::string& anfang) {
  if (name.size() <= anfang.size() + 4 || name.compare(0, anfang.size(), anfang) != 0) return -1;
  if (name.compare(name.size() - 4, 4, ".tkt") != 0) return -1;
  const std::string ziffern = name.substr(anfang.size(), name.size() - anfang.size() - 4);
  if (ziffern.size() > 4 ||
      !std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  const int n = SaveTyp::Zahl(ziffern);
  // "Takt735107.tkt" is not bar 7: only the name saving gives a number counts.
  return std::to_string(n) == ziffern ? n : -1;
}

}  // namespace

std::string BenutzerTaktName(int n) { return std::string("Takt") + Inhaber + std::to_string(n) + ".tkt"; }

std::vector<int> BenutzerTaktNummern(int von, int bis) {
  const std::string anfang = std::string("Takt") + Inhaber;
  std::vector<int> nummern;
  for (const std::string& name : platform::ListFolder(TaktePfad)) {
    const int n = NummerVon(name, anfang);
    if (n >= von && n <= bis) nummern.push_back(n);
  }
  std::sort(nummern.begin(), nummern.end());
  return nummern;
}
