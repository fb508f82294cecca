// SPDX-License-Identifier: GPL-3.0-or-later
// The start and stop of the bar loop: bar 0 is scheduled at the new time base, and the
// chain of Message 3 clicks carries it on from there.
#include "sound/nachspielen.h"

#include <chrono>
#include <thread>

#include "bars/modus_flags.h"
#include "bars/takt_puffer_hooks.h"
#include "bars/takt_zustand.h"
#include "notation/pos_typ.h"
#include "platform/clock.h"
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

namespace {

constexpr int kTickMs = 4;  // the program's timer runs at 250 Hz

// Ticks until `bisMs` after the time base. What the chain schedules from `endeMs` on (the
// next pass, a beat ahead) goes at once, before the output could ask for its samples early.
void Ticken(int64_t bisMs, int endeMs) {
  auto naechster = std::chrono::steady_clock::now();
  while (Millisecs() - StartZeit < bisMs) {
    SoundTyp::CheckListe();
    SoundTyp::StreicheAb(endeMs);
    naechster += std::chrono::milliseconds(kTickMs);
    std::this_thread::sleep_until(naechster);
  }
}

}  // namespace

void SpieleDurchgaenge(int passes, bool melody, int ausklingenMs) {
  StartNachspielen(1, melody ? 1 : 0, 0);
  const int ende = passes * TaktMs;
  Ticken(ende, ende);
  const int64_t ausklang = Millisecs() - StartZeit + ausklingenMs;
  while (!SoundListe.empty() && Millisecs() - StartZeit < ausklang)
    Ticken(Millisecs() - StartZeit + 50, ende);
  SoundListe.clear();
  Wiedergabe = 0;
}
