// SPDX-License-Identifier: GPL-3.0-or-later
// The four difficulty weights of the bar in the buffer: notes, rests, triplets and
// syncopation.
#include <algorithm>
#include <cmath>

#include "bars/noten_zeile.h"
#include "bars/save_typ.h"
#include "bars/takt_zustand.h"

namespace {

struct Gruppen {
  int sechzehntel = 0, achtel = 0, viertel = 0, andere = 0;

  void Zaehle(int lang) {
    if (lang == 6 || lang == 9 || lang == 4) {
      ++sechzehntel;
    } else if (lang == 12 || lang == 18 || lang == 8) {
      ++achtel;
    } else if (lang == 24 || lang == 36 || lang == 16) {
      ++viertel;
    } else {
      ++andere;
    }
  }

  // Which of the three short groups the bar mixes (longer values count in none); more
  // kinds side by side are harder to read.
  int Mischung() const {
    int f = 1;
    if (sechzehntel > 0) f = 5;
    if (achtel > 0) f += 3;
    if (viertel > 0) f += 2;
    switch (f) {
      case 10:
        return 13;
      case 8:
        return 10;
      case 7:
        return 9;
      case 6:
        return 7;
      default:
        return f;
    }
  }
};

bool IstVielfaches(int pos, int lang) { return lang == 0 ? pos == 0 : pos % lang == 0; }

bool IstPunktiert(int lang) { return lang == 9 || lang == 18 || lang == 36; }

}  // namespace

void SaveTyp::GewichtFeststellen() {
  int k = 0, synkopen = 0, triolen = 0, pausenWert = 0;
  Gruppen noten, pausen;
  for (int i = 0; i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) {
    if (!IstNotenZeile(TaktZeilen[i])) continue;
    NoteTyp n;
    if (!LiesNotenZeile(TaktZeilen[i], n)) return;  // a broken line leaves the weights as they were
    ++k;
    if (n.Bogen == 1) synkopen += 3;
    if (!IstVielfaches(n.Pos, n.Lang)) synkopen += 2;
    if (IstPunktiert(n.Lang)) synkopen += 1;
    if (n.Lang == 8 || n.Lang == 16 || n.Lang == 32) triolen += 2;
    noten.Zaehle(n.Lang);
    if (n.NotenTyp == 2) {
      if (!IstVielfaches(n.Pos, n.Lang)) pausenWert += 2;
      const int schlag = n.Lang == 0 ? 0 : n.Pos / n.Lang;
      if (schlag % 2 == 0) pausenWert += 1;
      pausen.Zaehle(n.Lang);
    }
  }
  k = std::min(k, 10);
  pausenWert = std::min(pausenWert, 6);
  const int pausenZahl = std::min(pausen.sechzehntel + pausen.achtel + pausen.viertel + pausen.andere, 4);
  // 6 is the metre factor, the same for every bar of this file format.
  GewichtNoten = static_cast<int>(3.0 * std::sqrt(6.0 * (k + 5) * noten.Mischung()));
  GewichtPausen =
      static_cast<int>(4.0 * std::sqrt(static_cast<double>(pausenWert + 3) * pausenZahl * pausen.Mischung()));
  GewichtTriolen = std::min(triolen, 10) * 10;
  GewichtSynkopen = std::min(synkopen, 10) * 10;
}
