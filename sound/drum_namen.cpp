// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the General MIDI percussion keys, for the drum grid's row labels.
#include "base/api_class.h"
#include "platform/files.h"
#include "sound/drums.h"

void LadeDrumNamen() {
  DrumNamen.clear();
  for (std::string zeile : platform::ReadLines(DatenPfad + "GMDrum.lst")) {
    if (static_cast<int>(DrumNamen.size()) >= kDrumNamenMax) break;
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    DrumNamen.push_back(zeile);
  }
}

std::string DrumName(int taste) {
  const int i = taste - kErsteDrumTaste;
  if (i < 0 || i >= static_cast<int>(DrumNamen.size())) return "";
  return DrumNamen[static_cast<size_t>(i)];
}
