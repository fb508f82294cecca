// SPDX-License-Identifier: GPL-3.0-or-later
// What the run controls do to the loop, the melody, the drums and the metronome.
#include "practice/lauf_werkzeuge.h"

#include "bars/save_typ.h"
#include "base/ini_class.h"
#include "base/mdi_gadgets.h"
#include "practice/modus_wechsel.h"
#include "practice/schuss_typ.h"
#include "practice/tempo_regler.h"
#include "sound/metronom_einstellungen.h"
#include "sound/nachspielen.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

void Spielen(bool an) {
  MdiGadgets::SchalteWerkzeug(MdiGadgets::TOOL_PLAY, !an);
  MdiGadgets::SchalteWerkzeug(MdiGadgets::TOOL_STOP, an);
}

void Zeige(int item, bool gedrueckt) {
  if (MdiGadgets::Werkzeug[item]) MdiGadgets::Werkzeug[item]->SetPressed(gedrueckt);
}

}  // namespace

int LaufWerkzeug(int item) {
  switch (item) {
    case MdiGadgets::TOOL_PLAY:
      Spielen(true);
      StartNachspielen(1, -1, -1);
      return 1;
    case MdiGadgets::TOOL_STOP:
      // Silence only: taps are still recorded.
      Spielen(false);
      SoundTyp::ResetListe();
      StartNachspielen(0, -1, -1);
      return 1;
    case MdiGadgets::TOOL_NEXT:
      Spielen(true);
      SoundTyp::ResetListe();
      SchussTyp::ResetListe();
      SaveTyp::VerwendeIrgendeinenTakt();
      StartNachspielen(-1, -1, -1);
      NaechsterTaktMelden();
      return 1;
    case MdiGadgets::TOOL_HOER:  // from the next pass on
      MelodieAn = MelodieAn == 1 ? 0 : 1;
      Zeige(item, MelodieAn == 1);
      return 1;
    case MdiGadgets::TOOL_DRUM:
      DrumsAn = DrumsAn == 1 ? 0 : 1;
      Zeige(item, DrumsAn == 1);
      return 1;
    case MdiGadgets::TOOL_METRO:
      // Switched off means practically silent, so the bar chain the clicks carry goes on.
      MetronomVolume = MetronomVolume < 5 ? IniClass::Value("", "MIDI", "MetronomVolume") : 1;
      Zeige(item, MetronomVolume >= 6);
      return 1;
    case MdiGadgets::TOOL_EXIT:
      WechsleModus(4, 1);
      return 1;
    default:
      return 0;
  }
}
