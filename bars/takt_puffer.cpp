// SPDX-License-Identifier: GPL-3.0-or-later
// The bar buffer and the primitives that build it: reset, header, appending notes, and
// how much of the bar each system fills.
#include "bars/modus_flags.h"
#include "bars/noten_zeile.h"
#include "bars/save_typ.h"
#include "bars/takt_puffer_hooks.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"

std::string TaktZeilen[kTaktZeilenMax];
int ZeilenAnzahl = 4;
NoteTyp AktNote;
std::vector<std::string> NotenFelder;

int AuswahlPos = -1;
int AuswahlSystem = -1;
int AuswahlZeile = -1;

namespace {

std::string GewichtZeile() {
  return "Gewicht=" + std::to_string(GewichtNoten) + "|" + std::to_string(GewichtPausen) + "|" +
         std::to_string(GewichtTriolen) + "|" + std::to_string(GewichtSynkopen);
}

}  // namespace

void SaveTyp::Reset() {
  for (auto& zeile : TaktZeilen) zeile.clear();
  ZeilenAnzahl = 4;
  ZweiSysteme = 0;
  // A bar (re)loaded during a run starts without hits and without sound.
  if (UebungLaeuft == 1) {
    if (TaktPufferHaken.TrefferLeeren) TaktPufferHaken.TrefferLeeren();
    if (TaktPufferHaken.KlaengeLeeren) TaktPufferHaken.KlaengeLeeren();
  }
  if (TaktPufferHaken.FeldLeeren) TaktPufferHaken.FeldLeeren();
}

void SaveTyp::AddHeader() {
  TaktZeilen[0] = kTaktFormat;
  TaktZeilen[1] = "Metrum=" + std::to_string(MetrumNenner) + "|" + std::to_string(Doppeltakt) + "|" +
                  std::to_string(MetrumZaehler);
  TaktZeilen[2] = "Raster=" + std::to_string(Raster) + "|" + std::to_string(GanzZahl(AktTempo)) + "|" +
                  std::to_string(ZweiSysteme);
  TaktZeilen[3] = "free= ";
  GewichtFeststellen();
  TaktZeilen[3] = GewichtZeile();
}

void SaveTyp::AddFooter() {
  GewichtFeststellen();
  TaktZeilen[3] = GewichtZeile();
}

int SaveTyp::AddZeile(int pos, int notenTyp, int lang, int note, int bogen, int system) {
  if (ZeilenAnzahl < 4) Reset();
  if (ZeilenAnzahl >= kTaktZeilenMax) return 0;
  if (system == 2) ZweiSysteme = 1;
  // The header is written before the new line, so its weights are those of the bar
  // without the note just added.
  AddHeader();
  TaktZeilen[ZeilenAnzahl] = NotenZeile(NoteTyp{pos, notenTyp, lang, note, bogen, system});
  ++ZeilenAnzahl;
  return 1;
}

int SaveTyp::NenneAktTaktLaenge(int s) {
  long long summe = 0;
  for (int i = 0; i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) {
    if (!IstNotenZeile(TaktZeilen[i])) continue;
    if (ZerlegeNotenZeile(TrenneWert(TaktZeilen[i])) != 0) continue;
    if (AktNote.System == s + 1) summe += AktNote.Lang;
  }
  return Begrenzt(summe);
}

int SaveTyp::SindZweiSysteme() {
  for (int i = 0; i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) {
    if (!IstNotenZeile(TaktZeilen[i])) continue;
    if (ZerlegeNotenZeile(TrenneWert(TaktZeilen[i])) != 0) return 0;
    if (AktNote.System == 2) return 1;
  }
  return 0;
}
