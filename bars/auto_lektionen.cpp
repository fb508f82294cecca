// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic lessons that always hold the newest saved bars.
#include "bars/auto_lektionen.h"

#include <vector>

#include "bars/datei_namen.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "platform/files.h"

namespace {

// The lesson in the settings folder. When it is missing there but shipped, the shipped
// one is put in place first, so its other keys (steps, tempo, drums) are there.
std::string AutoLektion(const std::string& name) {
  const std::string pfad = EinstellungsPfad + name;
  if (!ApiClass::FileExists(pfad) && ApiClass::FileExists(DatenPfad + name)) {
    if (platform::CopyFile(DatenPfad + name, pfad)) IniClass::_UpdateIniFile(pfad);
  }
  return pfad;
}

std::string Step(int k) { return "Step " + std::to_string(k); }

std::string MerkerPfad() { return EinstellungsPfad + "AutoLessons.pending"; }

int Aktualisiere(const std::string& taktName, bool nachholen) {
  // Each lesson is saved in one write, so an interrupted save leaves it either as it was
  // or wholly up to date, never with some steps moved and others not.
  std::vector<IniClass::Eintrag> neuSteps;
  for (int k = 1; k <= 5; ++k) neuSteps.push_back({Step(k), "Takt", taktName});
  int fehler = IniClass::SchreibenAlle(AutoLektion("New.LSNA"), neuSteps);

  const std::string letzte = AutoLektion("Last5.LSNA");
  // A save cut short after Last5 was written must not push the bar in a second time.
  if (nachholen && IniClass::Lesen(letzte, Step(1), "Takt") == taktName) return fehler == 0 ? 1 : 0;
  std::vector<IniClass::Eintrag> letzteSteps;
  for (int k = 4; k >= 1; --k)
    letzteSteps.push_back({Step(k + 1), "Takt", IniClass::Lesen(letzte, Step(k), "Takt")});
  letzteSteps.push_back({Step(1), "Takt", taktName});
  fehler += IniClass::SchreibenAlle(letzte, letzteSteps);
  return fehler == 0 ? 1 : 0;
}

}  // namespace

int AktualisiereAutoLektionen(const std::string& taktName) { return Aktualisiere(taktName, false); }

void MerkeGespeichertenTakt(const std::string& taktPfad) {
  platform::WriteFileAtomic(MerkerPfad(), taktPfad + "\n");
}

void VergissGespeichertenTakt() { platform::RemoveFile(MerkerPfad()); }

int HoleAutoLektionenNach() {
  const std::vector<std::string> zeilen = platform::ReadLines(MerkerPfad());
  if (zeilen.empty()) return 1;
  const std::string& pfad = zeilen[0];
  // A bar that never arrived (the save stopped before its file was in place) needs nothing.
  if (ApiClass::FileExists(pfad) && Aktualisiere(NurDateiName(pfad), true) != 1) return 0;
  VergissGespeichertenTakt();
  return 1;
}
