// SPDX-License-Identifier: GPL-3.0-or-later
// Start values of the bar geometry (those of scale 10) and SetzeMassstab.
#include "notation/geometrie.h"

#include <cmath>

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"

int RandLinks = 60;
int RandOben = 30;
int BildBreite = 1050;
int BildHoehe = 450;
int SystemOben = 50;
int KopfBreite = 160;
int SystemAbstand = 20;

int PanelHoehe = 0;
int FensterHoehe = 0;

namespace {

constexpr int kDrumEditor = 10;  // AktModus of the drum editor

void Abgeleitet() {
  BildBreite = GanzZahl(Massstab * 105.0f);
  BildHoehe = GanzZahl(Massstab * 45.0f);
  SystemOben = GanzZahl(Massstab * 5.0f);
  KopfBreite = GanzZahl(16.0f * Massstab);
}

}  // namespace

void SetzeMassstab(int s) {
  Massstab = static_cast<float>(s < 1 ? 1 : s);
  // Without a window there is nothing to fit; and a window too small for any paper must
  // not drive the scale to zero or below (everything would collapse into one point).
  if (AktModus != kDrumEditor && FensterHoehe > 0) {
    while (Massstab > 1.0f && Massstab * 45.0f > static_cast<float>(FensterHoehe - PanelHoehe - 30)) {
      Massstab -= 1.0f;
    }
  }
  Abgeleitet();
}

void SetzeMassstabFest(int s) {
  Massstab = static_cast<float>(s < 1 ? 1 : s);
  Abgeleitet();
}

int PunktY(int kopfY) {
  const float m = Massstab;
  if (m <= 0.0f) return kopfY;
  // Lines lie an even number of units below the first line of the upper system; the lower
  // system is an even number of units further down.
  const float einheiten = (static_cast<float>(kopfY) - static_cast<float>(RandOben + SystemOben)) / m;
  const long n = std::lround(einheiten);
  const bool aufLinie = std::fabs(einheiten - static_cast<float>(n)) < 0.3f && n % 2 == 0;
  return aufLinie ? static_cast<int>(std::lround(static_cast<float>(kopfY) - m)) : kopfY;
}
