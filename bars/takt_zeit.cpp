// SPDX-License-Identifier: GPL-3.0-or-later
// The timing formulas shared by the bar, the lesson steps and the time model.
#include "bars/takt_zeit.h"

#include <cmath>
#include <limits>

#include "bars/format_grenzen.h"
#include "bars/takt_zustand.h"
#include "base/ini_class.h"

int TaktLaengeInTicks() {
  if (MetrumNenner <= 0) return 0;
  return MetrumZaehler * kTicksProGanze / MetrumNenner;
}

float LiesTempoMultiplikator() {
  // A hand-edited setting beyond the slider's range could stop the bar or run it backwards.
  const int faktor = Begrenzt(IniClass::Value("", "MIDI", "TempoFaktor"), -kTempoFaktorMax, kTempoFaktorMax);
  return 1.0f - static_cast<float>(faktor) / 100.0f;
}

int GanzZahl(float wert) {
  if (std::isnan(wert)) return 0;
  // 2^31 is exact in float; everything at or beyond it saturates.
  if (wert >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (wert <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(wert);
}

double MsProTickGenau() {
  if (AktTempo <= 0) return 0.0;
  // The multiplier is always a whole percent (1 - TempoFaktor / 100); its float form is not.
  const double multiplikator = std::round(static_cast<double>(TempoMultiplikator) * 100.0) / 100.0;
  return 60000.0 / AktTempo * multiplikator / 24.0;
}

double MsProSchlagGenau() {
  const int ticksProSchlag = MetrumNenner > 0 ? kTicksProGanze / MetrumNenner : 0;
  return ticksProSchlag * MsProTickGenau();
}

void BerechneTaktZeiten() {
  // Timing is single precision throughout: ticks and milliseconds are compared later
  // under exactly these rounding rules.
  MsProTick = 60000.0f / AktTempo * TempoMultiplikator / 24.0f;
  const int ticksProSchlag = MetrumNenner > 0 ? kTicksProGanze / MetrumNenner : 0;
  MsProSchlag = static_cast<float>(ticksProSchlag) * MsProTick;
  TaktMs = GanzZahl(static_cast<float>(MetrumZaehler) * MsProSchlag);
}
