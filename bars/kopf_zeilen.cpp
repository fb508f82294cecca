// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the header lines "Metrum" and "Raster" into the current bar state.
#include "bars/kopf_zeilen.h"

#include "bars/save_typ.h"
#include "bars/takt_zustand.h"

int LiesMetrumWert(const std::string& wert) {
  const int nenner = SaveTyp::Zahl(wert);
  if (nenner <= 0) return 0;
  MetrumNenner = nenner;
  Doppeltakt = wert.size() > 2 ? SaveTyp::Zahl(wert.substr(2, 1)) : 0;
  MetrumZaehler = wert.size() > 4 ? SaveTyp::Zahl(wert.substr(4)) : 0;
  return 1;
}

void LiesRasterWert(const std::string& wert, bool nurSysteme) {
  SaveTyp::ZerlegeNotenZeile(wert);
  if (NotenFelder.size() > 2) ZweiSysteme = SaveTyp::Zahl(NotenFelder[2]);
  if (nurSysteme) return;
  if (!NotenFelder.empty()) Raster = SaveTyp::Zahl(NotenFelder[0]);
  if (NotenFelder.size() > 1) {
    const int tempo = SaveTyp::Zahl(NotenFelder[1]);
    if (tempo > 0) AktTempo = static_cast<float>(tempo);
  }
}
