// SPDX-License-Identifier: GPL-3.0-or-later
// The hit state of the current bar and the run totals, and clearing them for a new bar.
#include <algorithm>
#include <string>

#include "bars/modus_flags.h"
#include "base/ini_class.h"
#include "base/mdi_gadgets.h"
#include "practice/lauf_bilanz.h"
#include "practice/schuss_typ.h"
#include "practice/tempo_rampe.h"

std::vector<ErwartungsTyp> ErwartungsListe;
std::list<SchussTyp> SchussListe;

int LetzterTick = 0;
int Runde = 0;
SchussTyp* LetzterSchuss[2] = {};
int GehalteneTaste[3] = {};
int EndeTick[2] = {};
int VerglichenerTick = 0;
float Prozent = 0.0f;
float RundenErgebnis = 0.0f;
int WeiterNachWert = 0;
int LangModus = 0;
int BewertungsNachsicht = 0;

int ProzentSumme = 0;
int TaktAnzahl = 0;
int GesamtProzent = 0;

namespace {

constexpr int kQuiz = 5;  // AktModus of the four-bar quiz

void Zeige(Gadget* label, int wert) {
  if (label) label->SetText(ProzentAnzeige(wert));
}

}  // namespace

std::string ProzentAnzeige(int wert) { return std::to_string(wert) + "%"; }

int GesamtProzentBisJetzt() {
  // What ResetListe books when the run ends now: the bar's percentage and one bar more.
  const int summe = static_cast<int>(static_cast<float>(ProzentSumme) + Prozent);
  const int anzahl = TaktAnzahl + 1;
  return (summe + 20 * anzahl) / (anzahl + 5);
}

void SchussTyp::ResetListe() {
  WeiterNachWert = IniClass::Value("", "Allgemein", "WeiterNach");
  SchussListe.clear();
  ErwartungsListe.clear();
  LetzterSchuss[0] = LetzterSchuss[1] = nullptr;
  LetzterTick = 0;
  Runde = 0;
  LangModus = 2 * IniClass::Value("", "MIDI", "NotenLang");
  BewertungsNachsicht = std::clamp(IniClass::Value("", "MIDI", "Bewertung"), -50, 50);
  RampeNeuerTakt();
  if (MdiGadgets::Fortschritt) MdiGadgets::Fortschritt->SetVisible(false);

  // The quiz keeps totals of its own (points per answered round); the reset at its end
  // must not fold them into the practice formula, or the report would contradict the
  // overall figure the quiz showed.
  const bool quiz = AktModus == kQuiz;
  if (!quiz) {
    ProzentSumme = static_cast<int>(static_cast<float>(ProzentSumme) + Prozent);
    ++TaktAnzahl;
  }
  Prozent = 0.0f;
  RundenErgebnis = 0.0f;
  Zeige(MdiGadgets::ProzentLinks, 0);
  if (quiz) return;
  GesamtProzent = (ProzentSumme + 20 * TaktAnzahl) / (TaktAnzahl + 5);
  // The overall box shows what the rating page would say if the run ended now.
  ZeigeGesamtFigur();
}

void SchussResetForTest() {
  SchussListe.clear();
  ErwartungsListe.clear();
  LetzterSchuss[0] = LetzterSchuss[1] = nullptr;
  LetzterTick = Runde = VerglichenerTick = 0;
  for (int& g : GehalteneTaste) g = 0;
  EndeTick[0] = EndeTick[1] = 0;
  Prozent = RundenErgebnis = 0.0f;
  WeiterNachWert = LangModus = BewertungsNachsicht = 0;
  ProzentSumme = TaktAnzahl = GesamtProzent = 0;
}
