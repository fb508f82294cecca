// What the run controls do to the loop, the melody, the drums and the metronome.
#include "practice/lauf_werkzeuge.h"

#include "bars/save_typ.h"
#include "core/ini_class.h"
#include "core/mdi.h"
#include "practice/schuss_typ.h"
#include "sound/metronom_einstellungen.h"
#include "sound/nachspielen.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

void Spielen(bool an) {
  Mdi::SchalteWerkzeug(Mdi::TOOL_PLAY, !an);
  Mdi::SchalteWerkzeug(Mdi::TOOL_STOP, an);
}

void Zeige(int item, bool gedrueckt) {
  if (Mdi::Werkzeug[item]) Mdi::Werkzeug[item]->SetPressed(gedrueckt);
}

}  // namespace

int LaufWerkzeug(int item) {
  switch (item) {
    case Mdi::TOOL_PLAY:
      Spielen(true);
      StartNachspielen(1, -1, -1);
      return 1;
    case Mdi::TOOL_STOP:
      // Silence only: taps are still recorded.
      Spielen(false);
      SoundTyp::ResetListe();
      StartNachspielen(0, -1, -1);
      return 1;
    case Mdi::TOOL_NEXT:
      Spielen(true);
      SoundTyp::ResetListe();
      SchussTyp::ResetListe();
      SaveTyp::VerwendeIrgendeinenTakt();
      StartNachspielen(-1, -1, -1);
      return 1;
    case Mdi::TOOL_HOER:  // from the next pass on
      MelodieAn = MelodieAn == 1 ? 0 : 1;
      Zeige(item, MelodieAn == 1);
      return 1;
    case Mdi::TOOL_DRUM:
      DrumsAn = DrumsAn == 1 ? 0 : 1;
      Zeige(item, DrumsAn == 1);
      return 1;
    case Mdi::TOOL_METRO:
      // Switched off means practically silent, so the bar chain the clicks carry goes on.
      MetronomVolume = MetronomVolume < 5 ? IniClass::Value("", "MIDI", "MetronomVolume") : 1;
      Zeige(item, MetronomVolume >= 6);
      return 1;
    case Mdi::TOOL_EXIT:
      Mdi::StartAls(4, 1);
      return 1;
    default:
      return 0;
  }
}
