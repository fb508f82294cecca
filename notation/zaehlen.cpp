// SPDX-License-Identifier: GPL-3.0-or-later
// Counting syllables: beat numbers, "+", "d", "e" (or "ta-", "ca") under the note columns of
// the upper staff, and every beat counted even under a long note or rest.
#include "notation/zaehlen.h"

#include <string>

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/ini_class.h"
#include "notation/bild_element.h"
#include "notation/geometrie.h"
#include "notation/pos_typ.h"

namespace {

int vorgabe = -1;

constexpr float kTextGroesse = 0.7f;
constexpr float kHellGrau = 10.0f;  // colour code of the counting texts

// t lies on the subdivision d of the beat; a subdivision too fine for the beat (a beat
// unit above 96 ticks' worth of them) never holds.
bool Auf(int t, int d) { return d > 0 && t % d == 0; }

std::string Silbe(int t, int b, int n, bool silben) {
  const bool schlag = Auf(t, b);
  const bool halb = !schlag && Auf(t, b / 2);
  if ((schlag || halb) && silben && PosTyp::WoStehtDieNaechste(t) - t == b / 4) return "ta-";
  if (schlag) return std::to_string(n);
  if (halb) return "+";
  if (Auf(t, b / 3)) return "d";
  if (Auf(t, b / 4)) return silben ? "ca" : "e";
  return std::to_string(n);
}

}  // namespace

int ZaehlArt() { return vorgabe >= 0 ? vorgabe : IniClass::Value("", "MIDI", "ZaehlArt"); }

void SetzeZaehlArt(int art) { vorgabe = art < 0 ? -1 : art; }

void PosTyp::ZaehlenHinzuFuegen() {
  const int laenge = FeldTaktLaenge();
  const int b = MetrumNenner > 0 ? 96 / MetrumNenner : 0;
  if (laenge < 0 || b <= 0) return;
  const bool silben = ZaehlArt() == 1;
  const float m = Massstab;
  const int y = GanzZahl(static_cast<float>(RandOben + SystemOben) + 12.5f * m);
  for (int t = 0; t < laenge; ++t) {
    int n = t / b + 1;
    if (Doppeltakt == 1 && t >= laenge / 2) n -= MetrumZaehler / 2;
    std::string text;
    if (PosFeld[t].Belegt == 1) {
      text = Silbe(t, b, n, silben);
    } else if (t % b == 0) {
      text = std::to_string(n);
    }
    if (!text.empty()) {
      BildElement::AddElement(GanzZahl(PosFeld[t].X - m), y, Art::Text, -1, kTextGroesse, kHellGrau, text, 0);
    }
  }
}
