// SPDX-License-Identifier: GPL-3.0-or-later
// The count-in bar before the first pass of a run.
#include "practice/einzaehlen.h"

#include <string>

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/ini_class.h"
#include "notation/bilder.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/pos_typ.h"
#include "platform/clock.h"
#include "practice/lauf_flags.h"
#include "sound/metronom_einstellungen.h"
#include "sound/sound_typ.h"
#include "sound/takt_kette.h"

namespace {

constexpr int kUebung = 4;
constexpr int kDrumKanal = 10;

bool faellig = false;
// The time base of the first rated pass; the count-in runs in the bar before it. It counts
// only while the sound list still has this time base: any restart ends the count-in.
int64_t ersterTakt = 0;

bool Laeuft() { return ersterTakt > 0 && ersterTakt == StartZeit; }

}  // namespace

bool EinzaehlenEingeschaltet() {
  const std::string wert = IniClass::Lesen("", "Allgemein", "Einzaehlen");
  return wert.empty() || IniClass::ZuZahl(wert) != 0;
}

void EinzaehlenVormerken() { faellig = EinzaehlenEingeschaltet(); }

int EinzaehlenStarten() {
  if (!faellig) return 0;
  faellig = false;
  // Only a practice run counts in; the adjustment run measures from its first click.
  if (AktModus != kUebung || Justiermodus == 1 || UebungLaeuft != 1 || Wiedergabe != 1) return 0;
  if (TaktMs <= 0 || MetrumZaehler <= 0 || MsProSchlag <= 0.0f) return 0;
  StartZeit += TaktMs;
  ersterTakt = StartZeit;
  const double anfang = -static_cast<double>(TaktMs);
  for (int i = 0; i < MetrumZaehler; ++i) {
    // Beats at their exact time, placed as one bar. No Message: the bar chain belongs to
    // the first pass, already scheduled.
    SoundTyp::AddSound(anfang + i * MsProSchlagGenau(), i == 0 ? Metronom1 : Metronom2, kDrumKanal,
                       MetronomVolume, 0, 0, kKeinChannel, 1.0f);
    SoundTyp::ZumTakt(anfang);
  }
  return 1;
}

bool ImEinzaehlen(double zeit) { return Laeuft() && zeit < static_cast<double>(ersterTakt); }

int EinzaehlSchlaege(int64_t zeit) {
  if (!ImEinzaehlen(static_cast<double>(zeit)) || MsProSchlag <= 0.0f) return 0;
  const double rest = static_cast<double>(ersterTakt - zeit);
  const int schlaege = static_cast<int>((rest + MsProSchlag - 1.0) / MsProSchlag);
  return schlaege > MetrumZaehler ? MetrumZaehler : schlaege;
}

void MaleEinzaehlen() {
  const int schlaege = EinzaehlSchlaege(Millisecs());
  if (schlaege <= 0) return;
  platform::Canvas& c = Leinwand();
  const std::string text = std::to_string(schlaege);
  c.SetFont(Schrift);
  const double gross = Massstab / 4.0;
  c.SetScale(gross, gross);
  const int laenge = FeldTaktLaenge() < 0 ? 0 : FeldTaktLaenge();
  // Right of the bar's end, where the paper is free, so no note is hidden.
  const double x = PosTyp::GetXPos(laenge) + 4.0 * Massstab;
  // The blue-grey of a count, not the red of a rating: before the first tap nothing on the
  // canvas may read as a grade.
  c.SetColor(70, 100, 150);
  c.SetAlpha(0.7);
  c.DrawText(text, x, RandOben + SystemOben - c.TextHeight() / 4.0);
  c.SetAlpha(1.0);
  c.SetScale(1.0, 1.0);
}

void EinzaehlenVergessen() {
  faellig = false;
  ersterTakt = 0;
}
