// SPDX-License-Identifier: GPL-3.0-or-later
// The bar chain: the next bar is scheduled when the current bar's last click fires, so
// the bar loops without a gap and always about one beat ahead.
#include "sound/takt_kette.h"

#include "bars/takt_zustand.h"
#include "sound/drums.h"
#include "sound/grund_melodie.h"
#include "sound/metronom.h"

int TaktStart = 0;
int TaktVersatz = 0;
int Wiedergabe = 0;
int MelodieAn = 0;
int DrumsAn = 0;

void NaechsterTakt() {
  // A bar of no length would chain the next one at the same moment, for ever. The readers
  // refuse such bars; this keeps the loop finite should one slip through.
  if (TaktMs <= 0) return;
  // The offset taken now was set when this bar was scheduled: a tempo change moves the
  // bar start only from the bar after.
  TaktStart += TaktVersatz;
  TaktVersatz = TaktMs;
  MetronomFuerTakt();
  ErstelleGrundMelodie();
  if (DrumsAn == 1) DrumsFuerTakt();
}
