// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnail table and its index rule.
#include "bars/muster_bilder.h"

#include <algorithm>
#include <map>

#include "bars/save_typ.h"
#include "bars/takt_zustand.h"

// Only names that pass HatMusterPlatz index this table, so every index used here lies in 0..999.
platform::Image MusterBilder[kMusterAnzahl];

namespace {

// Thumbnails of bars whose names have no place in the table.
std::map<std::string, platform::Image>& EigeneMuster() {
  // Function-local static: built on first use and shared by MusterVon, SetzeMuster and both
  // clearing functions.
  static std::map<std::string, platform::Image> muster;
  return muster;
}

// True only for a non-empty run of ASCII digits; a sign, space or dot fails.
bool NurZiffern(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int MusterIndex(const std::string& dateiName) {
  // Example: "Takt0000" then "12.tkt" gives 12, because Zahl stops at the dot; with any other
  // owner code the index becomes 612.
  const int nummer = dateiName.size() > 8 ? SaveTyp::Zahl(dateiName.substr(8)) : 0;
  const std::string inhaber = dateiName.size() > 4 ? dateiName.substr(4, 4) : std::string();
  if (inhaber == "0000") return nummer;
  // A huge number is outside the table either way; adding to it must not overflow.
  return nummer < kMusterAnzahl ? nummer + kBenutzerMusterAnfang : nummer;
}

bool HatMusterPlatz(const std::string& dateiName) {
  // Twelve characters are "Takt", the four-character owner code and ".tkt", so at least one digit
  // must sit between them.
  if (dateiName.size() <= 12 || dateiName.rfind("Takt", 0) != 0) return false;
  if (dateiName.compare(dateiName.size() - 4, 4, ".tkt") != 0) return false;
  const std::string inhaber = dateiName.substr(4, 4);
  if (inhaber != "0000" && inhaber != Inhaber) return false;
  // This keeps names such as "Takt0000-5.tkt" out, which Zahl would read as -5.
  if (!NurZiffern(dateiName.substr(8, dateiName.size() - 12))) return false;
  const int k = MusterIndex(dateiName);
  return k >= 0 && k < kMusterAnzahl;
}

const platform::Image* MusterVon(const std::string& dateiName) {
  if (!HatMusterPlatz(dateiName)) {
    auto it = EigeneMuster().find(dateiName);
    // A stored empty picture counts as no thumbnail, just like a missing entry.
    return it == EigeneMuster().end() || it->second.Empty() ? nullptr : &it->second;
  }
  const int k = MusterIndex(dateiName);
  return MusterBilder[k].Empty() ? nullptr : &MusterBilder[k];
}

void SetzeMuster(const std::string& dateiName, const platform::Image& bild) {
  if (HatMusterPlatz(dateiName)) {
    MusterBilder[MusterIndex(dateiName)] = bild;
  } else if (!dateiName.empty()) {
    EigeneMuster()[dateiName] = bild;
  }
}

void EigeneMusterVergessen() { EigeneMuster().clear(); }

void MusterBilderLeeren() {
  for (platform::Image& bild : MusterBilder) bild = platform::Image{};
  EigeneMuster().clear();
}
