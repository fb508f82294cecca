// SPDX-License-Identifier: GPL-3.0-or-later
// The settings' tempo ramp as the dialog shows it: the three numbers of "Rampe=step,passes,
// target" in section Allgemein, read with defaults and written back whole.
#include <string>

#include "base/ini_class.h"
#include "shell/parameter_intern.h"

RampenWerte RampeAusEinstellung() {
  RampenWerte w;
  const std::string text = IniClass::Lesen("", "Allgemein", "Rampe");
  const size_t a = text.find(',');
  const size_t b = a == std::string::npos ? a : text.find(',', a + 1);
  if (b == std::string::npos) return w;
  w.schritt = IniClass::ZuZahl(text.substr(0, a));
  w.runden = IniClass::ZuZahl(text.substr(a + 1, b - a - 1));
  w.ziel = IniClass::ZuZahl(text.substr(b + 1));
  // Numbers no control could show fall back to the defaults; a step of 0 is no ramp.
  if (w.schritt < 0 || w.schritt > 20) w.schritt = 0;
  if (w.runden < 1 || w.runden > 10) w.runden = RampenWerte{}.runden;
  if (w.ziel < 40 || w.ziel > 250) w.ziel = RampenWerte{}.ziel;
  return w;
}

int SchreibeRampe(const RampenWerte& w) {
  return SchreibeEinstellung(
      "Allgemein", "Rampe",
      std::to_string(w.schritt) + "," + std::to_string(w.runden) + "," + std::to_string(w.ziel));
}
