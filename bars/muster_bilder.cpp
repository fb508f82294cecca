// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnail table and its index rule.
#include "bars/muster_bilder.h"

#include "bars/save_typ.h"

platform::Image MusterBilder[kMusterAnzahl];

int MusterIndex(const std::string& dateiName) {
  const int nummer = dateiName.size() > 8 ? SaveTyp::Zahl(dateiName.substr(8)) : 0;
  const std::string inhaber = dateiName.size() > 4 ? dateiName.substr(4, 4) : std::string();
  if (inhaber == "0000") return nummer;
  // A huge number is outside the table either way; adding to it must not overflow.
  return nummer < kMusterAnzahl ? nummer + kBenutzerMusterAnfang : nummer;
}

const platform::Image* MusterVon(const std::string& dateiName) {
  const int k = MusterIndex(dateiName);
  if (k < 0 || k >= kMusterAnzahl || MusterBilder[k].Empty()) return nullptr;
  return &MusterBilder[k];
}

void MusterBilderLeeren() {
  for (platform::Image& bild : MusterBilder) bild = platform::Image{};
}
