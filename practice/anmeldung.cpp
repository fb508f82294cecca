// SPDX-License-Identifier: GPL-3.0-or-later
// The practice run's part in the modules below it: a bar reloaded in a run starts without
// hits, a bar laid out in a run gets its expectation windows, and a painted bar its hit
// markers and, while counting in, the beats still to come (a frame whose markers and beats
// stand as in the last one is not painted again). Installed in their hooks at program start.
#include "bars/modus_flags.h"
#include "bars/takt_puffer_hooks.h"
#include "base/digest.h"
#include "notation/notation_hooks.h"
#include "notation/pos_typ.h"
#include "platform/clock.h"
#include "practice/einzaehlen.h"
#include "practice/schuss_typ.h"

namespace {

const bool kAngemeldet = [] {
  TaktPufferHaken.TrefferLeeren = &SchussTyp::ResetListe;
  NotationHaken.Erwartungen = &PosTyp::ErstelleErwartungsListe;
  NotationHaken.TrefferMalen = [] {
    SchussTyp::DrawAll();
    MaleEinzaehlen();
  };
  NotationHaken.TrefferStand = [] {
    Digest d;
    d.Zahl(UebungLaeuft);
    SchussTyp::MischeBildStand(d);
    d.Zahl(EinzaehlSchlaege(Millisecs()));
    return d.Wert();
  };
  return true;
}();

}  // namespace
