// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson step's drum pattern: looked up by name where patterns live, loaded without
// touching the step's tempo and metre.
#include "sound/lektions_drums.h"

#include "bars/datei_namen.h"
#include "base/api_class.h"
#include "platform/files.h"
#include "sound/drums.h"

std::string DrumPatternPfad(const std::string& name) {
  if (name.empty()) return "";
  std::vector<std::string> namen = {name};
  // The lesson strip stores the names it offers without their extension.
  if (Endung(name).empty()) namen.push_back(name + ".drm");
  for (const std::string& ordner : {EinstellungsPfad, BenutzerPfad, DatenPfad}) {
    if (ordner.empty()) continue;
    for (const std::string& n : namen)
      if (platform::FileExists(ordner + n)) return ordner + n;
  }
  return "";
}

int LadeLektionsDrums(const std::string& name) {
  const std::string pfad = DrumPatternPfad(name);
  if (pfad.empty()) {
    DrumEventsLoeschen();
    return 0;
  }
  LadeDrumPattern(pfad, 0);
  return 1;
}
