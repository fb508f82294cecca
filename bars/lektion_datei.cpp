// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files: reading one into the step list, and writing the step list back.
#include <algorithm>

#include "bars/datei_namen.h"
#include "bars/lektion.h"
#include "bars/save_typ.h"
#include "bars/such_takte.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "base/text_encoding.h"
#include "platform/files.h"

std::vector<LektionTyp> LektionsListe;
std::string LektionsName;
std::string LektionsPfad;
int Ablauf = 0;
int StepAnzahl = 0;
int AktStep = 0;
int LetzteSteps[4] = {};

namespace {

std::string OhneEndung(const std::string& name) {
  const size_t punkt = name.find_last_of('.');
  return punkt == std::string::npos ? name : name.substr(0, punkt);
}

void LiesTempo(const std::string& text, LektionTyp& step) {
  const size_t strich = text.find('-');
  if (strich == std::string::npos) {
    step.Tempo1 = step.Tempo2 = IniClass::ZuZahl(text);
  } else {
    step.Tempo1 = IniClass::ZuZahl(text.substr(0, strich));
    step.Tempo2 = IniClass::ZuZahl(text.substr(strich + 1));
  }
}

// Title and level as the shipped lessons carry them. A line break in the title would end
// the value early; it becomes a blank.
std::string KopfZeilen(const LektionsKopf& kopf) {
  std::string titel = kopf.Titel;
  for (char& c : titel) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::string zeilen = "Name_EN=" + titel + "\r\n";
  if (AktSprache == 1) zeilen += "Name_DE=" + titel + "\r\n";
  if (AktSprache == 2) zeilen += "Name_CZ=" + titel + "\r\n";
  return zeilen + "Level=" + std::to_string(std::clamp(kopf.Level, 1, 8)) + "\r\n";
}

}  // namespace

int SaveTyp::LoadLektionFromKlartext(const std::string& pfad) {
  LektionsListe.clear();
  LektionsName = OhneEndung(NurDateiName(pfad));
  LektionsPfad = pfad;
  // An empty path would name the settings file; it holds no lesson.
  Ablauf = pfad.empty() ? 0 : IniClass::Value(pfad, "General", "Ablauf");
  StepAnzahl = pfad.empty() ? 0 : IniClass::Value(pfad, "General", "Steps");
  // A hand-edited count must not make the program build millions of empty steps.
  StepAnzahl = std::clamp(StepAnzahl, 0, kMaxSteps);
  for (int n = 1; n <= StepAnzahl; ++n) {
    const std::string abschnitt = "Step " + std::to_string(n);
    LektionTyp step;
    step.Nr = n;
    step.Datei = IniClass::Lesen(pfad, abschnitt, "Takt");
    step.Drum = IniClass::Lesen(pfad, abschnitt, "Drum");
    LiesTempo(IniClass::Lesen(pfad, abschnitt, "Tempo"), step);
    step.MetroAn = IniClass::Value(pfad, abschnitt, "Metro");
    step.ZaehlenAn = IniClass::Value(pfad, abschnitt, "Zaehl");
    LektionsListe.push_back(step);
  }
  // The search result and its strips follow the lesson just loaded.
  SucheTakte();
  return StepAnzahl;
}

int SaveTyp::SaveLektionII(const std::string& pfad, const LektionsKopf* kopf) {
  std::string text = "[General]\r\n" + (kopf ? KopfZeilen(*kopf) : std::string()) +
                     "Steps=" + std::to_string(LektionsListe.size()) +
                     "\r\nAblauf=" + std::to_string(Ablauf) + "\r\n";
  int nummer = 0;
  for (const LektionTyp& step : LektionsListe) {
    text += "[Step " + std::to_string(++nummer) + "]\r\n";
    text += "Takt=" + step.Datei + "\r\n";
    text += "Tempo=" + std::to_string(step.Tempo1) + "-" + std::to_string(step.Tempo2) + "\r\n";
    text += "Drum=" + step.Drum + "\r\n";
    text += "Zaehl=" + std::to_string(step.ZaehlenAn) + "\r\n";
  }
  // A lesson that could not be read loaded no steps: saving the list over it would lose it.
  if (platform::IsUnreadable(pfad)) {
    SetzeStatusText(ErsetzePlatzhalter("{{'[*]' could not be read, so it is not written over}}", pfad));
    return 0;
  }
  std::string fehler;
  if (!platform::WriteFileAtomic(pfad, text::EncodeForSave(text), &fehler)) {
    SetzeStatusText(ErsetzePlatzhalter("{{Exercise not saved}}: '[*]'", pfad) + " (" + fehler + ")");
    return 0;
  }
  // The settings store caches files it has read: the next load must see this one.
  IniClass::_UpdateIniFile(pfad);
  SetzeStatusText(ErsetzePlatzhalter("{{Exercise saved as '[*]'}}.", NurDateiName(pfad)));
  return 1;
}

std::string LeseLokal(const std::string& datei, const std::string& sektion, const std::string& key) {
  std::string name;
  if (AktSprache == 1) name = key + "_DE";
  if (AktSprache == 2) name = key + "_CZ";
  // English has no own lookup: it reads the _EN key, which every language falls back to.
  std::string wert = name.empty() ? std::string() : IniClass::Lesen(datei, sektion, name);
  if (wert.empty()) wert = IniClass::Lesen(datei, sektion, key + "_EN");
  return wert;
}

std::string LektionsTitel() {
  const std::string titel = LektionsPfad.empty() ? "" : LeseLokal(LektionsPfad, "General", "Name");
  return titel.empty() ? LektionsName : titel;
}
