// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's operations on the bar buffer: removing and changing notes (later notes of
// the same system move with them), finding the note under a click, and its neighbours.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "bars/modus_flags.h"
#include "bars/noten_zeile.h"
#include "bars/save_typ.h"
#include "bars/takt_puffer_hooks.h"

namespace {

// The selected line when it is a Note line in use, else -1.
int GueltigeAuswahl() {
  if (AuswahlZeile < 4 || AuswahlZeile >= ZeilenAnzahl || AuswahlZeile >= kTaktZeilenMax) return -1;
  return AuswahlZeile;
}

// Moves every Note line of the system in [von, bis) that passes `betroffen` by `d` ticks.
template <typename Bedingung>
void VerschiebeNoten(int von, int bis, int system, long long d, Bedingung betroffen) {
  for (int i = von; i < bis && i < kTaktZeilenMax; ++i) {
    NoteTyp n;
    if (!LiesNotenZeile(TaktZeilen[i], n) || n.System != system || !betroffen(n)) continue;
    n.Pos = Begrenzt(n.Pos + d);
    TaktZeilen[i] = NotenZeile(n);
  }
}

}  // namespace

int SaveTyp::RemoveLastZeile() {
  if (ZeilenAnzahl <= 0 || ZeilenAnzahl > kTaktZeilenMax) return 0;
  const std::string& letzte = TaktZeilen[ZeilenAnzahl - 1];
  if (!IstNotenZeile(letzte) || ZerlegeNotenZeile(TrenneWert(letzte)) != 0) return 0;
  TaktZeilen[ZeilenAnzahl - 1].clear();
  --ZeilenAnzahl;
  return AktNote.Lang;
}

int SaveTyp::RemoveEineZeile() {
  const int z = GueltigeAuswahl();
  if (z < 0 || !IstNotenZeile(TaktZeilen[z]) || ZerlegeNotenZeile(TrenneWert(TaktZeilen[z])) != 0) return 0;
  const int p = AktNote.Pos;
  const int l = AktNote.Lang;
  // The rest of the system closes the gap.
  VerschiebeNoten(4, ZeilenAnzahl, AktNote.System, -static_cast<long long>(l),
                  [p](const NoteTyp& n) { return n.Pos > p; });
  for (int i = z; i < kTaktZeilenMax - 1; ++i) TaktZeilen[i] = TaktZeilen[i + 1];
  TaktZeilen[kTaktZeilenMax - 1].clear();
  --ZeilenAnzahl;
  return l;
}

int SaveTyp::AendereZeile(int note, int notenTyp, int bogen, int lang, int /*unbenutzt*/) {
  const int z = GueltigeAuswahl();
  if (z < 0 || !IstNotenZeile(TaktZeilen[z]) || ZerlegeNotenZeile(TrenneWert(TaktZeilen[z])) != 0) return 0;
  const NoteTyp alt = AktNote;
  TaktZeilen[z] = NotenZeile(NoteTyp{alt.Pos, notenTyp, lang, note, bogen, alt.System});
  const long long d = static_cast<long long>(lang) - alt.Lang;
  if (d != 0) VerschiebeNoten(z + 1, ZeilenAnzahl, alt.System, d, [](const NoteTyp&) { return true; });
  NimmTakt();
  return 1;
}

int SaveTyp::WelcheNoteIstNahe(int tick, int y) {
  int system = 0;
  if (static_cast<float>(y) > 25.0f * Massstab) {
    system = 2;
  } else if (static_cast<float>(y) < 22.0f * Massstab) {
    system = 1;
  }
  int beste = 0;
  long long besterAbstand = std::numeric_limits<long long>::max();
  NoteTyp besteNote;
  for (int i = 4; system && i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) {
    NoteTyp n;
    if (!LiesNotenZeile(TaktZeilen[i], n) || n.System != system) continue;
    const long long abstand = std::llabs(static_cast<long long>(n.Pos) - tick);
    if (abstand < besterAbstand) {  // the first one wins a tie
      besterAbstand = abstand;
      beste = i;
      besteNote = n;
    }
  }
  if (beste && besterAbstand < 8) {
    AuswahlPos = besteNote.Pos;
    AuswahlSystem = besteNote.System;
    AuswahlZeile = beste;
    // The editor's controls show the selected note.
    if (TaktPufferHaken.NoteGewaehlt) {
      TaktPufferHaken.NoteGewaehlt(besteNote.Note, besteNote.NotenTyp, besteNote.Lang, besteNote.Bogen,
                                   besteNote.System);
    }
  } else {
    AuswahlPos = -1;
    AuswahlSystem = -1;
    AuswahlZeile = -1;
  }
  return beste;
}

void SaveTyp::ScanZeile(int richtung) {
  AktNote.Note = -1;
  const bool mitAuswahl = AuswahlZeile >= 0 && AuswahlZeile < ZeilenAnzahl && AuswahlZeile < kTaktZeilenMax;
  const int bezug = mitAuswahl ? AuswahlZeile : ZeilenAnzahl - 1;
  if (bezug < 0 || bezug >= kTaktZeilenMax) return;
  if (richtung != -1 && richtung != 1) {
    if (IstNotenZeile(TaktZeilen[bezug])) ZerlegeNotenZeile(TrenneWert(TaktZeilen[bezug]));
    return;
  }
  NoteTyp b;
  if (!LiesNotenZeile(TaktZeilen[bezug], b)) return;
  if (richtung == 1 && !mitAuswahl) return;
  const int ende = std::min(ZeilenAnzahl, kTaktZeilenMax);
  for (int i = bezug + richtung; i >= 4 && i < ende; i += richtung) {
    NoteTyp n;
    if (LiesNotenZeile(TaktZeilen[i], n) && n.System == b.System) {
      ZerlegeNotenZeile(TrenneWert(TaktZeilen[i]));
      return;
    }
  }
}
