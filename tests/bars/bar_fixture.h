// SPDX-License-Identifier: GPL-3.0-or-later
// A test home with the program's folders and default settings, and the bar, lesson and
// flag state back at its start values.
#pragma once

#include <string>
#include <vector>

#include "bars/gesamt_takte.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/such_kriterien.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/status_line.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/temp_home.h"
#include "test_bibliothek.h"

class BarTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    const std::string musik = root_ + "/Music/Tappwerk/";
    BenutzerPfad = musik;
    TaktePfad = musik + "Takte/";
    EinstellungsPfad = ApiClass::AppPfad();
    DatenPfad = platform::kDataPrefix;
    platform::MakeFolders(TaktePfad);
    platform::MakeFolders(EinstellungsPfad);
    platform::CopyFile(DatenPfad + "Tappwerk.Ini", EinstellungsPfad + "Tappwerk.Ini");

    MetrumNenner = 4, MetrumZaehler = 4, Doppeltakt = 0, Raster = 24, AktTempo = 61.0f;
    ZweiSysteme = 0, TempoMultiplikator = 1.0f, MsProTick = MsProSchlag = 0.0f, TaktMs = 0;
    AktTaktDatei.clear();
    SystemTausch = 0;
    AuswahlPos = AuswahlSystem = AuswahlZeile = -1;
    AktModus = 0, UebungLaeuft = 0, Justiermodus = 0, Massstab = 10.0f;
    for (int& k : Suchkriterien) k = 0;
    LektionsListe.clear();
    LektionsName.clear();
    LektionsPfad.clear();
    Ablauf = StepAnzahl = AktStep = 0;
    for (int& s : LetzteSteps) s = 0;
    SetzeStatusText("");
    SaveTyp::Reset();
    LadeTestBibliothek();
  }

  void TearDown() override {
    DatenPfad = platform::kDataPrefix;
    SetzeZufall(nullptr);
    TempHome::TearDown();
  }

  // The built-in bar table from the tests' own small library, so that the tests do not
  // depend on which bars the shipped library holds.
  void LadeTestBibliothek() {
    const std::string vorher = DatenPfad;
    DatenPfad = root_ + "/testbibliothek/";
    WriteText(DatenPfad + "Gesamt.tkt", kTestBibliothek);
    LadeGesamtDatei();
    DatenPfad = vorher;
  }

  // Puts the lines into the buffer as a loaded bar file would.
  static void Puffer(const std::vector<std::string>& zeilen) {
    SaveTyp::Reset();
    ZeilenAnzahl = 0;
    for (const auto& z : zeilen) TaktZeilen[ZeilenAnzahl++] = z;
  }

  static std::vector<std::string> Zeilen() { return {TaktZeilen, TaktZeilen + ZeilenAnzahl}; }

  // A bar file text from its lines, CR LF each.
  static std::string Datei(const std::vector<std::string>& zeilen, const char* ende = "\r\n") {
    std::string text;
    for (const auto& z : zeilen) text += z + ende;
    return text;
  }
};
