// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the measured correction over in the adjustment run.
#include "practice/justier_wert.h"

#include <algorithm>
#include <cmath>

#include "base/ini_class.h"
#include "base/localization.h"
#include "base/mdi_gadgets.h"
#include "base/status_line.h"
#include "practice/tempo_regler.h"
#include "practice/timing_tendenz.h"
#include "sound/metronom_einstellungen.h"

namespace {

int gesetzt = -1;  // the correction the button set in this run
bool nichtsGemessen = false;

}  // namespace

int JustierVorschlag() {
  const TendenzWerte roh = LaufRohTendenz();
  if (roh.Anzahl == 0) return -1;
  // A tap's offset is its lateness less the correction in force then; without the
  // correction the taps were this late on average, which is what the correction must take.
  return std::clamp(static_cast<int>(std::lround(roh.Mittel)), 0, kKorrekturGrenze);
}

bool JustierwertUebernehmen() {
  const int wert = JustierVorschlag();
  if (wert < 0) {
    nichtsGemessen = true;
    SetzeStatusText(Lokalisiere("{{Nothing measured yet: tap along with the clicks first.}}"));
    return false;
  }
  ReglerVergessen();  // a slider move not yet applied would undo it
  msec = wert;
  IniClass::Schreiben("", "MIDI", "msec", std::to_string(wert));
  if (Gadget* s = MdiGadgets::Slider[MdiGadgets::SLID_TEMPO]) s->SetValue(kKorrekturGrenze - wert);
  if (Gadget* a = MdiGadgets::SliderAnzeige[MdiGadgets::SLID_TEMPO]) a->SetText(std::to_string(wert));
  gesetzt = wert;
  nichtsGemessen = false;
  SetzeStatusText(ErsetzePlatzhalter("{{Tap correction set to [*] ms.}}", std::to_string(wert)));
  return true;
}

std::string JustierZeile() {
  if (gesetzt >= 0) {
    return ErsetzePlatzhalter(
        "{{Tap correction set to [*] ms. Tap on to check it, and end the adjustment to keep it.}}",
        std::to_string(gesetzt));
  }
  if (nichtsGemessen) return Lokalisiere("{{Nothing measured yet: tap along with the clicks first.}}");
  return Lokalisiere("{{Tap along with the clicks for a few bars, then press 'Use this value'.}}");
}

void JustierVergessen() {
  gesetzt = -1;
  nichtsGemessen = false;
}
