// SPDX-License-Identifier: GPL-3.0-or-later
// LayoutAnpassen: run on every size event of the main window, once at start and whenever a
// mode changes the height of its panel.
#include "shell/layout_anpassen.h"

#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/such_takte.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/status_line.h"
#include "notation/geometrie.h"
#include "practice/einzaehlen.h"
#include "practice/lauf_flags.h"
#include "practice/lauf_werkzeuge.h"
#include "shell/mdi.h"
#include "sound/nachspielen.h"
#include "sound/sound_typ.h"

namespace {

constexpr int kSuche = 11;

// A resize silences a playing bar until play is pressed again. Idle has nothing to play,
// so it offers no play button. A practice run that was playing says why it fell silent.
void Stille() {
  const bool spielte = LaufGeht() && Justiermodus == 0;
  if (AktModus != 0) {
    Mdi::SchalteWerkzeug(Mdi::TOOL_STOP, false);
    Mdi::SchalteWerkzeug(Mdi::TOOL_PLAY, true);
  }
  SoundTyp::ResetListe();
  StartNachspielen(0, -1, -1);
  if (!spielte) return;
  AutoStartZeit = 0;
  EinzaehlenVergessen();
  ZeigeLaufZustand();
  SetzeStatusText("{{The window changed its size, so the music stopped. Start (Space) plays on.}}");
}

// Snaps a window made smaller than the minimum back to it, keeping its position.
void Mindestgroesse(GadgetFabrik& f) {
  const Platz aussen = f.Aussen(Mdi::Fenster);
  const int breite = aussen.w < kMinFensterBreite ? kMinFensterBreite : aussen.w;
  const int hoehe = aussen.h < kMinFensterHoehe ? kMinFensterHoehe : aussen.h;
  if (breite != aussen.w || hoehe != aussen.h) f.SetzeAussenGroesse(Mdi::Fenster, breite, hoehe);
}

}  // namespace

void LayoutAnpassen() {
  Stille();
  GadgetFabrik* f = Mdi::Fabrik();
  if (f && Mdi::Fenster) Mindestgroesse(*f);
  SetzeMassstab(10);
  if (f && Mdi::Fenster && Mdi::Leinwand) {
    const int breite = f->InnenBreite(Mdi::Fenster) - 40, hoehe = f->InnenHoehe(Mdi::Fenster) - PanelHoehe;
    f->SetzeOrt(Mdi::Leinwand, {20, 0, breite > 0 ? breite : 1, hoehe > 0 ? hoehe : 1});
  }
  // The bar search sizes its strips for the new window when it runs again.
  if (AktModus == kSuche) {
    SucheTakte();
  } else if (ZeilenAnzahl > 0) {
    // Laying the bar out again reads the tempo of its file; the one in use (a lesson step's,
    // a ramp's) stays.
    const float tempo = AktTempo;
    SaveTyp::NimmTakt();
    AktTempo = tempo;
    BerechneTaktZeiten();
  }
  // The canvas repaints with the next tick of the window.
}
