// SPDX-License-Identifier: GPL-3.0-or-later
// Rating the taps: which window a tap falls into (in this pass or, just before the bar's
// end, in the next one), how far it lies from the note, forgotten notes, and held notes.
#include <cmath>

#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/mdi_gadgets.h"
#include "notation/pos_typ.h"
#include "practice/lauf_bilanz.h"
#include "practice/schuss_typ.h"
#include "practice/timing_tendenz.h"
#include "sound/metronom_einstellungen.h"

namespace {

int SystemVon(int argument) { return argument > 0 ? argument - 1 : 0; }

int Laenge() { return FeldTaktLaenge() < 0 ? 0 : FeldTaktLaenge(); }

void NeueRunde() {
  RundeZuEnde();
  ++Runde;
  for (ErwartungsTyp& e : ErwartungsListe) e.SchonDa = 0;
}

// Closer is better, and a long note forgives more: 5 * w^(-3/4) points per tick; the
// players' valuation makes the distance count less or more.
int Note(float d, int w) {
  d = d * 100.0f / static_cast<float>(100 + BewertungsNachsicht);
  const float wf = static_cast<float>(w);
  const int note = GanzZahl(5.0f * std::pow(wf, 0.25f) * d / wf + 0.5f);
  return note > 6 ? 6 : note;
}

}  // namespace

float SchussTyp::TickVon(float ms) { return (ms - static_cast<float>(msec) + MsProTick / 2.0f) / MsProTick; }

void SchussTyp::AddSchuss(int Zeit, int system) {
  const float f = TickVon(static_cast<float>(Zeit));
  // A tap earlier in the bar than the last one starts a new pass; the pass just ended
  // is folded into the bar's rating.
  if (!(f >= static_cast<float>(LetzterTick))) {
    NeueRunde();
    Prozent = static_cast<float>(GanzZahl((4.0f * Prozent + RundenErgebnis) / 5.0f));
    if (MdiGadgets::ProzentLinks) MdiGadgets::ProzentLinks->SetText(ProzentAnzeige(GanzZahl(Prozent)));
    ZeigeGesamtFigur();
  }
  const int s = SystemVon(system);
  SchussTyp schuss;
  schuss.Farbe = ErwartungVergleichen(f, s);
  schuss.Zeit = VerglichenerTick;
  schuss.X = PosTyp::GetXPos(schuss.Zeit);
  schuss.Typ = LangModus;
  schuss.Zeile = Runde;
  schuss.System = s;
  LetzterTick = schuss.Zeit;
  SchussListe.push_back(schuss);
  LetzterSchuss[s] = &SchussListe.back();
  LaufGetippt();
}

int SchussTyp::ErwartungVergleichen(float f, int s) {
  const float laenge = static_cast<float>(Laenge());
  int ergebnis = 6;
  // The walk goes on after a match; windows do not overlap, so nothing else matches.
  for (ErwartungsTyp& e : ErwartungsListe) {
    if (e.System != s) continue;
    const float von = static_cast<float>(e.Von), bis = static_cast<float>(e.Bis);
    bool treffer = von <= f && f <= bis;
    if (!treffer && von + laenge <= f && f <= bis + laenge) {
      // Just before the bar's end, but meant for the first note of the next pass.
      NeueRunde();
      f -= laenge;
      treffer = true;
    }
    if (!treffer) continue;
    if (e.SchonDa > 0) {
      ergebnis = 6;  // the note was taken already
    } else {
      e.SchonDa = 1;
      // f carries half a tick so that its integer part is the nearest tick; the offset
      // is measured from the exact tap time.
      TendenzTipp((f - static_cast<float>(e.Wo)) * MsProTick - MsProTick / 2.0f);
      ergebnis = Note(std::fabs(f - static_cast<float>(e.Wo)), e.Bis - e.Wo);
    }
  }
  VerglichenerTick = GanzZahl(f);
  return ergebnis;
}

void SchussTyp::VergesseneFinden(int Zeit, int system) {
  const int s = SystemVon(system);
  const float f = TickVon(static_cast<float>(Zeit));
  if (f >= static_cast<float>(EndeTick[s])) return;
  // Both systems: a note skipped in the other hand is just as forgotten.
  for (ErwartungsTyp& e : ErwartungsListe) {
    if (e.SchonDa != 0 || !(static_cast<float>(e.Bis) < f)) continue;
    e.SchonDa = 1;
    SchussTyp kreuz;
    kreuz.Zeit = e.Wo;
    kreuz.System = e.System;
    kreuz.Farbe = 7;
    kreuz.X = PosTyp::GetXPos(e.Wo);
    kreuz.Typ = 1;
    kreuz.Zeile = Runde;
    SchussListe.push_back(kreuz);
  }
}

void SchussTyp::ChangeSchuss(float Zeit, int system) {
  if (LangModus != 2) return;
  const int s = SystemVon(system);
  const float e = TickVon(Zeit);
  if (!(e < static_cast<float>(EndeTick[s]))) return;
  SchussTyp* r = LetzterSchuss[s];
  if (!r) return;
  const int x = PosTyp::GetXPos(GanzZahl(e));
  if (x < r->X) r->X = 0;  // the held note wrapped around the bar's end
  r->Ende = x - r->X;
}
