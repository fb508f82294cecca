// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the bar buffer as a bar file: the save dialog, automatic numbering with this
// installation's owner code, and the automatic lessons afterwards.
#include "bars/auto_lektionen.h"
#include "bars/datei_namen.h"
#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "base/text_encoding.h"
#include "platform/files.h"

namespace {

// Automatic numbers stop here; beyond it a name is never searched for.
constexpr int kLetzteFreieNummer = 1000;

void MerkeNummer(int n) {
  LastFreeFileNumber = n;
  IniClass::Schreiben("", "Takte", "LastFreeFileNumber", std::to_string(n));
}

}  // namespace

std::string SaveTyp::FindFreeFileName() {
  int n = IniClass::Value("", "Takte", "LastFreeFileNumber");
  if (n < 0) n = 0;
  for (; n <= kLetzteFreieNummer; ++n) {
    const std::string pfad = TaktePfad + "Takt" + Inhaber + std::to_string(n) + ".tkt";
    if (!ApiClass::FileExists(pfad)) {
      MerkeNummer(n);
      return pfad;
    }
  }
  return "";
}

int SaveTyp::SaveTaktKlarText() {
  const std::string vorschlag = GrossEndung(AktDatei) == "TKT" ? AktDatei : "";
  SetzeStatusText("{{Saving the bar. Choosing 'AUTO.TKT' gives it the next free number.}}");
  AktDatei = DateiAuswahl(vorschlag, 2, 1);
  SetzeStatusText("{{The bar was not saved!}}");
  if (AktDatei.empty()) return 0;
  if (const std::string namensFehler = NamensFehler(AktDatei); !namensFehler.empty()) {
    SetzeStatusText(namensFehler + " " + Lokalisiere("{{The bar was not saved!}}"));
    return 0;
  }

  // A bar file is found, checked and listed by its extension: a name typed without it
  // gets it here, whatever the dialog did.
  if (GrossEndung(AktDatei) != "TKT") AktDatei += ".tkt";
  std::string pfad = AktDatei;
  // Only the chosen name asks for a number: a folder called "Autos" must not.
  const bool automatisch = text::ToUpper(NurDateiName(pfad)).find("AUTO") != std::string::npos;
  if (automatisch) {
    pfad = FindFreeFileName();
    if (pfad.empty()) {
      SetzeStatusText(ErsetzePlatzhalter("{{No free bar number up to [*] found! The bar was not saved!}}",
                                         std::to_string(kLetzteFreieNummer)));
      return 0;
    }
    MerkeNummer(LastFreeFileNumber + 1);
  }

  std::string inhalt;
  for (int i = 0; i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) inhalt += TaktZeilen[i] + "\r\n";
  std::string fehler;
  const bool lektionen = GrossEndung(pfad) == "TKT";
  if (lektionen) MerkeGespeichertenTakt(pfad);
  if (!platform::WriteFileAtomic(pfad, inhalt, &fehler)) {
    if (lektionen) VergissGespeichertenTakt();
    SetzeStatusText(ErsetzePlatzhalter("{{'[*]' could not be written}}", NurDateiName(pfad)) + " (" + fehler +
                    "). " + Lokalisiere("{{The bar was not saved!}}"));
    return 0;
  }
  std::string meldung = ErsetzePlatzhalter("{{'[*]' saved!}}", NurDateiName(pfad));
  if (lektionen) {
    if (AktualisiereAutoLektionen(NurDateiName(pfad))) {
      VergissGespeichertenTakt();
    } else {
      meldung += " " + Lokalisiere("{{The automatic exercises could not be updated}}") + " (" +
                 IniClass::LetzterFehler() + ").";
    }
  }
  SetzeStatusText(meldung);
  if (automatisch) AktDatei = TaktePfad + "AUTO.TKT";
  return 1;
}
