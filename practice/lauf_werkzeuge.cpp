// SPDX-License-Identifier: GPL-3.0-or-later
// What the run controls do to the loop, the melody, the drums and the metronome.
#include "practice/lauf_werkzeuge.h"

#include "bars/save_typ.h"
#include "base/ini_class.h"
#include "base/mdi_gadgets.h"
#include "base/status_line.h"
#include "practice/einzaehlen.h"
#include "practice/lauf_flags.h"
#include "practice/modus_wechsel.h"
#include "practice/schuss_typ.h"
#include "practice/tempo_regler.h"
#include "sound/metronom_einstellungen.h"
#include "sound/nachspielen.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

constexpr int kUebung = 4;

using G = MdiGadgets;

bool Uebungslauf() { return AktModus == kUebung && Justiermodus == 0; }

// The bar editor's play and stop: one or the other is offered.
void Spielen(bool an) {
  G::SchalteWerkzeug(G::TOOL_PLAY, !an);
  G::SchalteWerkzeug(G::TOOL_STOP, an);
}

void Zeige(int item, bool gedrueckt) {
  if (G::Werkzeug[item]) G::Werkzeug[item]->SetPressed(gedrueckt);
}

void Abspielen() {
  // Play never restarts a run that goes: that would throw away its count-in.
  if (AktModus == kUebung && LaufGeht()) return;
  StartNachspielen(1, -1, -1);
  if (Uebungslauf()) {
    // Playing on after a stop counts in again, as the run's start did.
    EinzaehlenVormerken();
    EinzaehlenStarten();
    SetzeStatusText("");
    ZeigeLaufZustand();
  } else {
    Spielen(true);
  }
}

void Anhalten() {
  SoundTyp::ResetListe();
  StartNachspielen(0, -1, -1);
  if (!Uebungslauf()) {
    Spielen(false);
    return;
  }
  // Nothing may start the bar again by itself.
  AutoStartZeit = 0;
  EinzaehlenVergessen();
  ZeigeLaufZustand();
  SetzeStatusText(
      "{{Stopped. Start (Space) plays on. The door icon (File > Close) ends the run and shows its rating.}}");
}

}  // namespace

bool LaufGeht() { return AktModus == kUebung && UebungLaeuft == 1 && (Wiedergabe == 1 || AutoStartZeit > 0); }

void ZeigeLaufZustand() {
  if (!Uebungslauf()) return;
  const bool geht = LaufGeht();
  Spielen(geht);
  G::SchalteWerkzeug(G::TOOL_PARA, !geht);
  if (geht) {
    G::SwitchSomeMenus({G::MENU_OPTI, G::MENU_OPEN}, {});
  } else {
    G::SwitchSomeMenus({}, {G::MENU_OPTI, G::MENU_OPEN});
  }
}

int LaufWerkzeug(int item) {
  switch (item) {
    case G::TOOL_PLAY:
      Abspielen();
      return 1;
    case G::TOOL_STOP:
      // Silence only: taps are still recorded.
      Anhalten();
      return 1;
    case G::TOOL_NEXT:
      SoundTyp::ResetListe();
      SchussTyp::ResetListe();
      SaveTyp::VerwendeIrgendeinenTakt();
      StartNachspielen(-1, -1, -1);
      NaechsterTaktMelden();
      // A stopped run stays still with its new bar.
      if (Uebungslauf()) {
        ZeigeLaufZustand();
      } else {
        Spielen(true);
      }
      return 1;
    case G::TOOL_HOER:  // from the next pass on
      MelodieAn = MelodieAn == 1 ? 0 : 1;
      Zeige(item, MelodieAn == 1);
      return 1;
    case G::TOOL_DRUM:
      DrumsAn = DrumsAn == 1 ? 0 : 1;
      Zeige(item, DrumsAn == 1);
      return 1;
    case G::TOOL_METRO:
      // Switched off means practically silent, so the bar chain the clicks carry goes on.
      MetronomVolume = MetronomVolume < 5 ? IniClass::Value("", "MIDI", "MetronomVolume") : 1;
      Zeige(item, MetronomVolume >= 6);
      return 1;
    case G::TOOL_EXIT:
      WechsleModus(4, 1);
      return 1;
    default:
      return 0;
  }
}
