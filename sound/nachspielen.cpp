// SPDX-License-Identifier: GPL-3.0-or-later
// The start and stop of the bar loop: bar 0 is scheduled at the new time base, and the
// chain of Message 3 clicks carries it on from there.
#include "sound/nachspielen.h"

#include "bars/modus_flags.h"
#include "bars/takt_puffer_hooks.h"
#include "bars/takt_zustand.h"
#include "notation/pos_typ.h"
#include "sound/drums.h"
#include "sound/grund_melodie.h"
#include "sound/metronom.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

void StartNachspielen(int sound, int melody, int run) {
  TaktStart = 0;
  TaktVersatz = TaktMs;
  SoundTyp::ResetListe();
  if (sound != -1) Wiedergabe = sound;
  if (melody != -1) MelodieAn = melody;
  if (run != -1) UebungLaeuft = run;
  if (Wiedergabe == 1) MetronomFuerTakt();
  if (MelodieAn == 1) ErstelleGrundMelodie();
  if (DrumsAn == 1) DrumsFuerTakt();
}

void StopNachspielen() {
  SoundTyp::ResetListe();
  UebungLaeuft = 0;
  if (TaktPufferHaken.TrefferLeeren) TaktPufferHaken.TrefferLeeren();  // the hits and the expectation windows
  PosTyp::ResetFeld();
  DrumEventsLoeschen();
}
