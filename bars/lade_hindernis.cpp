// SPDX-License-Identifier: GPL-3.0-or-later
// Finding out why a bar or lesson cannot be practised.
#include "bars/lade_hindernis.h"

#include "bars/datei_namen.h"
#include "bars/lektion.h"
#include "bars/save_typ.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "platform/files.h"

namespace {

constexpr const char* kNichtGefunden = "{{the file was not found}}";
constexpr const char* kNichtLesbar = "{{the file cannot be read}}";
constexpr const char* kKeinTakt = "{{it is not a bar file}}";
constexpr const char* kKeineLektion = "{{it is not a lesson with steps}}";
constexpr const char* kWederNoch = "{{it is neither a bar (.tkt) nor a lesson (.LSN)}}";

// Not found or not readable; "" when the file is there and can be read.
std::string Unerreichbar(const std::string& pfad) {
  if (!ApiClass::FileExists(pfad)) return kNichtGefunden;
  if (!platform::ReadFile(pfad)) return kNichtLesbar;
  return "";
}

std::string LektionsHindernis(const std::string& pfad) {
  if (std::string grund = Unerreichbar(pfad); !grund.empty()) return grund;
  if (IniClass::Value(pfad, "General", "Steps") <= 0) return kKeineLektion;
  return "";
}

}  // namespace

std::string TaktHindernis(const std::string& pfad) {
  if (SaveTyp::TaktLaedt(pfad)) return "";
  if (Endung(pfad) != "tkt") return kKeinTakt;
  // A built-in bar comes from the library, never from a file: if it does not load, it is
  // not there.
  if (EingebauteNummer(NurDateiName(pfad)) >= 0) return kNichtGefunden;
  if (std::string grund = Unerreichbar(pfad); !grund.empty()) return grund;
  return kKeinTakt;
}

std::string DateiHindernis(const std::string& pfad) {
  const std::string endung = GrossEndung(pfad);
  if (endung == "LSN" || endung == "LSNA") return LektionsHindernis(pfad);
  if (endung == "TKT") return TaktHindernis(pfad);
  if (std::string grund = Unerreichbar(pfad); !grund.empty()) return grund;
  return kWederNoch;
}

std::vector<FehlenderStep> MarkiereFehlendeSteps() {
  std::vector<FehlenderStep> fehlend;
  for (LektionTyp& step : LektionsListe) {
    // A name that reaches into another folder is refused when the step is used.
    std::string grund = !step.Datei.empty() && IstReinerDateiName(step.Datei)
                            ? TaktHindernis(TaktePfad + step.Datei)
                            : std::string(kNichtGefunden);
    step.Fehlt = !grund.empty();
    if (step.Fehlt) fehlend.push_back({step.Nr, step.Datei, std::move(grund)});
  }
  return fehlend;
}

std::string FehlendeStepsText(const std::vector<FehlenderStep>& fehlend) {
  std::string text;
  for (const FehlenderStep& f : fehlend) {
    if (!text.empty()) text += "; ";
    text += Lokalisiere("{{Step}}") + " " + std::to_string(f.Nr) + ": " + (f.Datei.empty() ? "-" : f.Datei) +
            " (" + Lokalisiere(f.Grund) + ")";
  }
  return text;
}
