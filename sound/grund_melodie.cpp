// SPDX-License-Identifier: GPL-3.0-or-later
// The base melody: full accents every H ticks, lighter ones on the eighths, sixteenths
// and what lies between, each level a power of the accent dynamics.
#include "sound/grund_melodie.h"

#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/ini_class.h"
#include "notation/pos_typ.h"
#include "sound/metronom_einstellungen.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

struct Akzente {
  int H;  // ticks between full accents
  int E;  // the fine unit
};

// Quarter metres group in 2 + 2 (4/4, 8/4) or 3 + 3 and 3 + 2 (3/4, 6/4, 5/4); eighth
// metres in quarters (4/8, 12/8) or dotted quarters (6/8, 9/8).
Akzente AkzentEinheiten() {
  const int z = MetrumZaehler;
  if (MetrumNenner == 4) {
    if (z % 4 == 0) return {48, 12};
    if (z % 3 == 0 || z % 5 == 0) return {72, 12};
    return {48, 12};
  }
  if (z % 4 == 0) return {24, 6};
  if (z % 3 == 0) return {36, 6};
  return {24, 6};
}

// 70 % of the written length. The factor is a single-precision constant (0.69999999) and the
// product is formed in double, so a quarter at 20 ms per tick sounds 335 ms, not 336.
int KlingLaenge(int lang) {
  return static_cast<int>(static_cast<double>(lang) * static_cast<double>(MsProTick) *
                          static_cast<double>(0.7f));
}

}  // namespace

int MelodieVelocity(int i, int akzentDynamik) {
  float a = static_cast<float>(akzentDynamik);
  if (a < 50.0f) a = 50.0f;
  if (a > 100.0f) a = 100.0f;
  const double d = static_cast<double>(a / 100.0f);
  const Akzente k = AkzentEinheiten();
  if (i % k.H == 0) return 100;
  if (i % (2 * k.E) == 0) return static_cast<int>(100.0 * d);
  if (i % k.E == 0) return static_cast<int>(100.0 * d * d);
  return static_cast<int>(100.0 * d * d * d);
}

void ErstelleGrundMelodie() {
  if (MelodieAn != 1) return;
  const int laenge = FeldTaktLaenge();
  if (laenge < 0) return;  // a metre the field cannot hold has no melody
  const int dynamik = IniClass::Value("", "Allgemein", "AkzentDynamik");
  for (int s = 0; s < 2; ++s) {
    for (int i = 0; i <= laenge; ++i) {
      const PosTyp& p = PosFeld[i];
      if (p.Belegt != 1 || p.S_Lang[s] <= 0 || p.S_NotenTyp[s] != 1) continue;
      const int stufe = p.S_Note[s];
      if (stufe < 0 || stufe >= kTonhoehen) continue;  // no pitch for it
      const double zeit = TaktStart + i * MsProTickGenau();
      // The lower system sounds an octave lower.
      SoundTyp::AddSound(zeit, Tonhoehen[stufe] - 12 * s, MidiKanal, MelodieVelocity(i, dynamik),
                         KlingLaenge(p.S_Lang[s]), 0, kKeinChannel, 1.0f);
      SoundTyp::ZumTakt(TaktStart);
    }
  }
}
