// SPDX-License-Identifier: GPL-3.0-or-later
// The delayed slider change and the tempo and correction change of a run.
#include "practice/tempo_regler.h"

#include <cmath>
#include <string>

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/mdi_gadgets.h"
#include "base/status_line.h"
#include "platform/clock.h"
#include "practice/lauf_flags.h"
#include "sound/metronom_einstellungen.h"

int64_t SliderZeit = 0;
int SliderNummer = -1;
int SliderNeuWert = 0;
std::function<void(int nummer, int position)> WeitereReglerHook;

namespace {

constexpr int kKorrekturMax = 250;  // the correction slider runs opposite to the correction
constexpr int kUebung = 4;

void ZeigeTempoRegler(int position, const std::string& anzeige) {
  if (Gadget* s = MdiGadgets::Slider[MdiGadgets::SLID_TEMPO]) s->SetValue(position);
  if (Gadget* l = MdiGadgets::SliderAnzeige[MdiGadgets::SLID_TEMPO]) l->SetText(anzeige);
}

// The tempo slider of a run: the bar restarts from its beginning at the new speed.
void TempoAnwenden(int wert) {
  IniClass::Schreiben("", "MIDI", "TempoFaktor", std::to_string(wert));
  TempoMultiplikator = 1.0f - static_cast<float>(wert) / 100.0f;
  BerechneTaktZeiten();
  AutoStartZeit = Millisecs() + 300;
}

// The correction slider of the adjustment run: it acts on the very next tap.
void KorrekturAnwenden(int position) {
  msec = kKorrekturMax - position;
  IniClass::Schreiben("", "MIDI", "msec", std::to_string(msec));
}

}  // namespace

int SchlaegeProMinute(int faktor) {
  const float multiplikator = 1.0f - static_cast<float>(faktor) / 100.0f;
  if (multiplikator <= 0.0f || MetrumNenner <= 0) return 0;
  // One click per beat of the metre: 60000 / MsProSchlag.
  return static_cast<int>(AktTempo * static_cast<float>(MetrumNenner) / (4.0f * multiplikator) + 0.5f);
}

namespace {

std::string BpmText(int bpm) { return std::to_string(bpm) + " " + Lokalisiere("{{bpm}}"); }

int AktuellerFaktor() { return static_cast<int>(std::lround((1.0f - TempoMultiplikator) * 100.0f)); }

}  // namespace

void ZeigeTempo() {
  if (Gadget* t = MdiGadgets::TempoAnzeige) {
    t->SetText(BpmText(SchlaegeProMinute(AktuellerFaktor())));
    t->SetVisible(AktModus == kUebung && Justiermodus == 0);
  }
}

void NaechsterTaktMelden() {
  ZeigeTempo();
  SetzeStatusText(Lokalisiere("{{Next bar}}") + " \u2014 " + BpmText(SchlaegeProMinute(AktuellerFaktor())));
}

void ReglerVormerken(int nummer, int position) {
  SliderZeit = Millisecs() + 200;
  SliderNeuWert = position;
  SliderNummer = nummer;
}

void TempoReglerBewegt(int position) {
  ReglerVormerken(MdiGadgets::SLID_TEMPO, position);
  if (Justiermodus == 1) {
    ZeigeTempoRegler(position, std::to_string(kKorrekturMax - position));
  } else {
    ZeigeTempoRegler(position, std::to_string(position) + "%");
    // The beats per minute the bar will have once the change applies.
    if (Gadget* t = MdiGadgets::TempoAnzeige) t->SetText(BpmText(SchlaegeProMinute(position)));
  }
}

void SliderVerzoegertSetzen() {
  if (SliderZeit <= 0 || !(Millisecs() > SliderZeit)) return;
  SliderZeit = 0;
  if (SliderNummer == MdiGadgets::SLID_TEMPO) {
    if (Justiermodus == 1) {
      KorrekturAnwenden(SliderNeuWert);
    } else {
      TempoAnwenden(SliderNeuWert);
    }
  } else if (SliderNummer >= 0 && WeitereReglerHook) {
    WeitereReglerHook(SliderNummer, SliderNeuWert);
  }
  SliderNummer = -1;
}

void ReglerVergessen() {
  SliderZeit = 0;
  SliderNummer = -1;
}
