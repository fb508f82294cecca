// SPDX-License-Identifier: GPL-3.0-or-later
// Taking the bar in the buffer into use: metre, grid, tempo and systems from its header,
// its notes, and the timing of one pass.
#include "bars/kopf_zeilen.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_puffer_hooks.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "platform/clock.h"

int SaveTyp::NimmTakt() {
  // In a practice run a two-hand bar is sometimes shown with its hands swapped.
  SystemTausch = (SindZweiSysteme() && AktModus == 4) ? 1 + DerZufall().Unter(2) : 0;

  if (TaktPufferHaken.FeldLeeren) TaktPufferHaken.FeldLeeren();
  if (TaktPufferHaken.BilderLeeren) TaktPufferHaken.BilderLeeren();

  for (int i = 0; i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) {
    const std::string schluessel = LinkerTeil(TaktZeilen[i]);
    const std::string wert = TrenneWert(TaktZeilen[i]);
    // A metre or tempo outside the format is not taken: its pass could have no length.
    if (schluessel == "Metrum") {
      if (!LiesMetrumWert(wert)) return 0;
    } else if (schluessel == "Raster") {
      if (!LiesRasterWert(wert, false)) return 0;
    } else if (schluessel == "Note") {
      if (ZerlegeNotenZeile(wert) != 0) return 0;  // nothing after a broken line is taken
      if (SystemTausch == 2) AktNote.System = 3 - AktNote.System;
      if (TaktPufferHaken.NoteSetzen) {
        TaktPufferHaken.NoteSetzen(AktNote.Pos, AktNote.NotenTyp, AktNote.Lang, AktNote.Note, AktNote.Bogen,
                                   AktNote.System);
      }
    }
  }

  TempoMultiplikator = LiesTempoMultiplikator();
  BerechneTaktZeiten();

  // LAYOUT: the one place where the bar is laid out and framed: bar lines, brace, repeat
  // sign, the name and, per system, clef and time signature as picture elements.
  if (TaktPufferHaken.Anordnen) TaktPufferHaken.Anordnen();
  return 1;
}
