// SPDX-License-Identifier: GPL-3.0-or-later
// Raising the tempo of a bar pass by pass.
#include "practice/tempo_rampe.h"

#include <algorithm>
#include <cmath>

#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/datei_auswahl.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/mdi_gadgets.h"
#include "platform/clock.h"
#include "practice/lauf_bilanz.h"
#include "practice/lauf_flags.h"
#include "practice/schuss_typ.h"

// The ramp of the current bar, read afresh by RampeNeuerTakt; it stays inactive in the adjustment
// run and while no run records taps.
RampeTyp AktRampe;
int RampeGuteRunden = 0;
float RampeNeuesTempo = 0.0f;

namespace {

// The text last put on the ramp label. RampeLaufBeginn sets it to "-" so that the next
// RampeAnzeigen writes the label even when the text is "".
std::string angezeigt;

bool IstLektion(const std::string& pfad) {
  const std::string endung = GrossEndung(pfad);
  return endung == "LSN" || endung == "LSNA";
}

// The ramp of the run's lesson, whatever file the browser shows meanwhile.
std::string RampeEintrag() {
  const std::string datei = LaufDatei();
  if (IstLektion(datei)) {
    if (AktStep > 0) {
      // The step's own key takes precedence. Without one, the lesson's [General] key is used, and
      // then the settings' [Allgemein] key (empty file name).
      const std::string step = IniClass::Lesen(datei, "Step " + std::to_string(AktStep), "Rampe");
      if (!step.empty()) return step;
    }
    const std::string lektion = IniClass::Lesen(datei, "General", "Rampe");
    if (!lektion.empty()) return lektion;
  }
  return IniClass::Lesen("", "Allgemein", "Rampe");
}

}  // namespace

RampeTyp LiesRampe(const std::string& text) {
  RampeTyp r;
  const size_t a = text.find(',');
  // The second comma is searched only after the first is found; both are required, or the ramp
  // stays inactive. For "5,2,120": a=1, b=3, giving Schritt "5", Runden "2" and Ziel "120".
  const size_t b = a == std::string::npos ? a : text.find(',', a + 1);
  if (b == std::string::npos) return r;
  r.Schritt = IniClass::ZuZahl(text.substr(0, a));
  r.Runden = IniClass::ZuZahl(text.substr(a + 1, b - a - 1));
  r.Ziel = IniClass::ZuZahl(text.substr(b + 1));
  return r.Aktiv() ? r : RampeTyp{};
}

void RampeLaufBeginn() {
  RampeNeuesTempo = 0.0f;
  angezeigt = "-";  // the label is set afresh
  RampeNeuerTakt();
}

void RampeNeuerTakt() {
  AktRampe = Justiermodus == 1 || UebungLaeuft != 1 ? RampeTyp{} : LiesRampe(RampeEintrag());
  RampeGuteRunden = 0;
}

void RampeRundeGespielt(int prozent) {
  if (!AktRampe.Aktiv() || prozent < WeiterNachWert) return;
  // Once the tempo has reached the target, good passes are no longer counted.
  if (!(AktTempo < static_cast<float>(AktRampe.Ziel))) return;
  // With Runden 2, the first good pass only counts to 1 and the second triggers the raise. At
  // tempo 117 with step 5 and target 120, the new tempo is min(122, 120) = 120.
  if (++RampeGuteRunden < AktRampe.Runden) return;
  RampeGuteRunden = 0;
  RampeNeuesTempo =
      std::min(AktTempo + static_cast<float>(AktRampe.Schritt), static_cast<float>(AktRampe.Ziel));
  // The tick's AutoStart calls RampeAnwenden just before the restart, which applies the waiting
  // tempo.
  AutoStartZeit = Millisecs() + 300;
}

void RampeAnwenden() {
  if (RampeNeuesTempo <= 0.0f) return;
  AktTempo = RampeNeuesTempo;
  RampeNeuesTempo = 0.0f;
  // AktTempo must be set before the bar's timings are recomputed from it.
  BerechneTaktZeiten();
  // The rows of the slower passes go; the bar starts afresh at the new speed with its
  // rating kept. A note taken in the pass cut short must be open again.
  SchussListe.clear();
  LetzterSchuss[0] = LetzterSchuss[1] = nullptr;
  for (ErwartungsTyp& e : ErwartungsListe) e.SchonDa = 0;
  LetzterTick = 0;
  Runde = 0;
}

bool RampeHaeltTakt() {
  return AktRampe.Aktiv() && (AktTempo < static_cast<float>(AktRampe.Ziel) || RampeNeuesTempo > 0.0f);
}

std::string RampeText() {
  if (!AktRampe.Aktiv() || UebungLaeuft != 1) return "";
  const std::string werte = std::to_string(std::lround(AktTempo)) + " / " + std::to_string(AktRampe.Ziel);
  return ErsetzePlatzhalter("{{Tempo [*] bpm}}", werte);
}

void RampeAnzeigen() {
  const std::string text = RampeText();
  // The label is touched only when its text changes.
  if (text == angezeigt) return;
  angezeigt = text;
  if (MdiGadgets::RampeAnzeige) MdiGadgets::RampeAnzeige->SetText(text);
}
