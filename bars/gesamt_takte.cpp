// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in bar table: reading the sectioned "Gesamt.tkt" and copying a bar from it
// into the buffer.
#include "bars/gesamt_takte.h"

#include "bars/datei_namen.h"
#include "base/api_class.h"
#include "platform/files.h"

std::string GesamtTakte[kGesamtTakteAnzahl][kTaktZeilenMax];

namespace {

void LeereAbschnitt(int n) {
  for (auto& zeile : GesamtTakte[n]) zeile.clear();
}

}  // namespace

int LadeGesamtDatei() {
  for (int n = 0; n < kGesamtTakteAnzahl; ++n) LeereAbschnitt(n);
  int nummer = -1;  // the section being read; -1 before the first one and after a refused one
  int zaehler = 0;
  for (const std::string& zeile : platform::ReadLines(DatenPfad + "Gesamt.tkt")) {
    if (!zeile.empty() && zeile[0] == '[') {
      nummer = zeile.size() > 5 ? SaveTyp::Zahl(zeile.substr(5)) : 0;
      zaehler = 0;
      if (nummer < 0 || nummer >= kGesamtTakteAnzahl) {
        nummer = -1;
        continue;
      }
      // A number given twice: the later section replaces the earlier one whole.
      LeereAbschnitt(nummer);
      continue;
    }
    if (nummer < 0) continue;
    if (zaehler >= kGesamtZeilenMax) {
      // Too long for the format: the bar is left out rather than cut.
      LeereAbschnitt(nummer);
      nummer = -1;
      continue;
    }
    GesamtTakte[nummer][zaehler++] = zeile;
  }
  int takte = 0;
  for (int n = 0; n < kGesamtTakteAnzahl; ++n) takte += GesamtTakte[n][0].empty() ? 0 : 1;
  return takte;
}

void SaveTyp::FetchTaktAusGesamtDatei(const std::string& pfad) {
  const std::string kopf = "[" + NurDateiName(pfad) + "]";
  const int n = kopf.size() > 5 ? Zahl(kopf.substr(5)) : -1;
  int i = 0;
  if (n >= 0 && n < kGesamtTakteAnzahl) {
    for (; i < kGesamtZeilenMax && !GesamtTakte[n][i].empty(); ++i) TaktZeilen[i] = GesamtTakte[n][i];
  }
  ZeilenAnzahl = i;
  TaktZeilen[i].clear();
}
