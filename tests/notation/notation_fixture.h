// SPDX-License-Identifier: GPL-3.0-or-later
// A test home with the bar and drawing state at its start values, the pictures loaded, and
// helpers that build a bar from its notes and read the picture elements back.
#pragma once

#include <string>
#include <vector>

#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "notation/bild_element.h"
#include "notation/bilder.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/pos_typ.h"
#include "notation/takt_rahmen.h"
#include "notation/zaehlen.h"
#include "platform/files.h"
#include "support/temp_home.h"

class NotationTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    DatenPfad = platform::kDataPrefix;
    static const bool geladen = LadeNotenBilder().empty();
    ASSERT_TRUE(geladen);
    MetrumNenner = 4, MetrumZaehler = 4, Doppeltakt = 0, Raster = 24, AktTempo = 61.0f;
    ZweiSysteme = 0, TempoMultiplikator = 1.0f, SystemTausch = 0;
    AktTaktDatei.clear();
    AuswahlPos = AuswahlSystem = AuswahlZeile = -1;
    AktModus = 0, UebungLaeuft = 0, Justiermodus = 0;
    FensterHoehe = 0, PanelHoehe = 0, NamenAnzeigen = 0, SystemAbstand = 20;
    SetzeMassstab(10);
    SetzeZaehlArt(0);
    SetzeLeinwand(nullptr);
    SaveTyp::Reset();
  }

  void TearDown() override {
    if (DatenPfad != platform::kDataPrefix) {  // a test that unloaded the pictures failed early
      DatenPfad = platform::kDataPrefix;
      LadeNotenBilder();
    }
    SetzeZaehlArt(-1);
    SetzeLeinwand(nullptr);
    TempHome::TearDown();
  }

  // "Note=" lines: a note of pitch step `note` (2 = E on the bottom line), a rest.
  static std::string N(int pos, int lang, int note = 2, int bogen = 0, int system = 1) {
    return "Note=" + std::to_string(pos) + "|1|" + std::to_string(lang) + "|" + std::to_string(note) + "|" +
           std::to_string(bogen) + "|" + std::to_string(system);
  }
  static std::string P(int pos, int lang, int system = 1, int bogen = 0) {
    return "Note=" + std::to_string(pos) + "|2|" + std::to_string(lang) + "|0|" + std::to_string(bogen) +
           "|" + std::to_string(system);
  }

  // Puts the bar into the buffer and takes it into use (lays it out).
  static int Takt(const std::string& metrum, const std::string& raster,
                  const std::vector<std::string>& noten) {
    SaveTyp::Reset();
    ZeilenAnzahl = 0;
    TaktZeilen[ZeilenAnzahl++] = "Format=vx-tw-v01";
    TaktZeilen[ZeilenAnzahl++] = "Metrum=" + metrum;
    TaktZeilen[ZeilenAnzahl++] = "Raster=" + raster;
    TaktZeilen[ZeilenAnzahl++] = "Gewicht=0|0|0|0";
    for (const std::string& n : noten) TaktZeilen[ZeilenAnzahl++] = n;
    return SaveTyp::NimmTakt();
  }

  // A bar of notes given as (length, pitch) one after the other in system 1.
  static std::vector<std::string> Folge(const std::vector<std::pair<int, int>>& noten, int start = 0,
                                        int system = 1) {
    std::vector<std::string> zeilen;
    int pos = start;
    for (const auto& [lang, note] : noten) {
      zeilen.push_back(note < 0 ? P(pos, lang, system) : N(pos, lang, note, 0, system));
      pos += lang;
    }
    return zeilen;
  }

  static std::vector<BildElement> Elemente(int typ) {
    std::vector<BildElement> gefunden;
    for (const BildElement& e : BildListe) {
      if (e.Typ == typ) gefunden.push_back(e);
    }
    return gefunden;
  }

  static float X(int t) { return PosFeld[t].X; }
};
