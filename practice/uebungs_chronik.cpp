// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and reading the practice history.
#include "practice/uebungs_chronik.h"

#include <cmath>
#include <ctime>
#include <string_view>

#include "bars/datei_namen.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "practice/json_zeile.h"
#include "practice/lauf_bilanz.h"
#include "practice/schuss_typ.h"
#include "practice/timing_tendenz.h"
#include "sound/nachspielen.h"

namespace {

int chronikStand = 0;

std::string Zeitstempel(std::time_t t) {
  std::tm lokal{};
  localtime_r(&t, &lokal);
  char puffer[32];
  std::strftime(puffer, sizeof puffer, "%Y-%m-%dT%H:%M:%S", &lokal);
  return puffer;
}

double Gerundet(double x) { return std::round(x * 100.0) / 100.0; }

bool TextFeld(const JsonWert& o, const char* name, std::string& aus) {
  const JsonWert* w = o.Feld(name);
  if (!w || w->Typ != JsonWert::Art::kText) return false;
  aus = w->Text;
  return true;
}

// A number a run can have: finite and within a million either way (a damaged or hand-made
// line may hold 1e300, which no count, percentage or offset is, and which no int can hold).
bool ZahlImBereich(const JsonWert& w) {
  return w.Typ == JsonWert::Art::kZahl && std::isfinite(w.Zahl) && std::fabs(w.Zahl) <= 1e6;
}

template <typename T>
bool ZahlFeld(const JsonWert& o, const char* name, T& aus) {
  const JsonWert* w = o.Feld(name);
  if (!w || !ZahlImBereich(*w)) return false;
  aus = static_cast<T>(w->Zahl);
  return true;
}

std::string Titel() {
  const std::string endung = GrossEndung(LaufDatei());
  if (endung == "LSN" || endung == "LSNA") return LektionsName;
  std::string name = NurDateiName(LaufDatei());
  const size_t punkt = name.find_last_of('.');
  return punkt == std::string::npos ? name : name.substr(0, punkt);
}

}  // namespace

std::string ChronikPfad() { return ApiClass::AppPfad() + "History.jsonl"; }

std::string AlsJsonZeile(const ChronikEintrag& e) {
  std::string beste = "{";
  for (const auto& [takt, prozent] : e.TaktBeste) {
    if (beste.size() > 1) beste += ",";
    beste += JsonText(takt) + ":" + JsonZahl(prozent);
  }
  beste += "}";
  return "{\"time\":" + JsonText(e.Zeit) + ",\"file\":" + JsonText(e.Datei) +
         ",\"lesson\":" + JsonText(e.Titel) + ",\"mode\":" + JsonText(e.Art) +
         ",\"minutes\":" + JsonZahl(Gerundet(e.Minuten)) + ",\"bars\":" + JsonZahl(e.Takte) +
         ",\"overall\":" + JsonZahl(e.Prozent) + ",\"bar_best\":" + beste + ",\"taps\":" + JsonZahl(e.Tipps) +
         ",\"offset_mean_ms\":" + JsonZahl(Gerundet(e.VersatzMittel)) +
         ",\"offset_spread_ms\":" + JsonZahl(Gerundet(e.VersatzStreuung)) + "}";
}

bool AusJsonZeile(const std::string& zeile, ChronikEintrag& e) {
  const std::optional<JsonWert> wert = JsonLesen(zeile);
  if (!wert || wert->Typ != JsonWert::Art::kObjekt) return false;
  const JsonWert& o = *wert;
  if (!TextFeld(o, "time", e.Zeit) || !TextFeld(o, "file", e.Datei) || !TextFeld(o, "lesson", e.Titel) ||
      !TextFeld(o, "mode", e.Art) || !ZahlFeld(o, "minutes", e.Minuten) || !ZahlFeld(o, "bars", e.Takte) ||
      !ZahlFeld(o, "overall", e.Prozent)) {
    return false;
  }
  // The timing figures and the bars' best passes are optional: a run without rated taps
  // has no offsets worth plotting, and a hand-written line may leave them out.
  ZahlFeld(o, "taps", e.Tipps);
  ZahlFeld(o, "offset_mean_ms", e.VersatzMittel);
  ZahlFeld(o, "offset_spread_ms", e.VersatzStreuung);
  e.TaktBeste.clear();
  if (const JsonWert* beste = o.Feld("bar_best")) {
    if (beste->Typ != JsonWert::Art::kObjekt) return false;
    for (const auto& [takt, prozent] : beste->Objekt) {
      if (!ZahlImBereich(prozent)) return false;
      e.TaktBeste.emplace_back(takt, static_cast<int>(prozent.Zahl));
    }
  }
  return true;
}

int ChronikStand() { return chronikStand; }

bool ChronikAnhaengen(const ChronikEintrag& e) {
  std::string fehler;
  if (platform::AppendLine(ChronikPfad(), AlsJsonZeile(e), &fehler)) {
    ++chronikStand;
    return true;
  }
  SetzeStatusText(ErsetzePlatzhalter("{{The practice history could not be written: [*]}}", fehler));
  return false;
}

std::vector<ChronikEintrag> LiesChronik(int* beschaedigt) {
  std::vector<ChronikEintrag> eintraege;
  int kaputt = 0;
  bool erste = true;
  // Read line by line: the history grows with every run and has no size limit.
  platform::ReadLinesEach(ChronikPfad(), [&](const std::string& roh) {
    // A byte-order mark that an editor put before the first line is no part of it.
    const bool bom = erste && roh.rfind("\xEF\xBB\xBF", 0) == 0;
    erste = false;
    const std::string_view zeile = bom ? std::string_view(roh).substr(3) : std::string_view(roh);
    if (zeile.find_first_not_of(" \t\r") == std::string_view::npos) return;
    ChronikEintrag e;
    if (AusJsonZeile(std::string(zeile), e)) {
      eintraege.push_back(std::move(e));
    } else {
      ++kaputt;
    }
  });
  if (kaputt > 0) {
    SetzeStatusText(ErsetzePlatzhalter("{{Damaged lines in the practice history were skipped: [*]}}",
                                       std::to_string(kaputt)));
  }
  if (beschaedigt) *beschaedigt = kaputt;
  return eintraege;
}

ChronikEintrag LaufEintrag() {
  ChronikEintrag e;
  e.Zeit = Zeitstempel(DieUhr().JetztKalender());
  e.Datei = NurDateiName(LaufDatei());
  e.Titel = Titel();
  e.Art = LaufArt();
  e.Minuten = LaufHatGespielt() ? static_cast<double>(Millisecs() - LaufStartZeit()) / 60000.0 : 0.0;
  e.Takte = TaktAnzahl;
  e.Prozent = GesamtProzent;
  for (const auto& [takt, prozent] : BesteRunden()) e.TaktBeste.emplace_back(takt, prozent);
  const TendenzWerte t = LaufTendenz();
  e.Tipps = t.Anzahl;
  e.VersatzMittel = t.Mittel;
  e.VersatzStreuung = t.Streuung;
  return e;
}

void LaufInChronik() {
  if (LaufArt().empty()) return;  // no run began
  ChronikAnhaengen(LaufEintrag());
  LaufVorbei();
}

void OffenenLaufBuchen() {
  if (LaufArt().empty()) return;
  // A bar that still records taps has not been booked yet (a menu command or the run's
  // end would have stopped it).
  if (UebungLaeuft == 1) StopNachspielen();
  LaufInChronik();
  ProzentSumme = TaktAnzahl = GesamtProzent = 0;
  Prozent = 0.0f;
}
