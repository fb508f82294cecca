// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the rating report from its template.
#include "practice/bewertung.h"

#include <cmath>
#include <optional>

#include "bars/lektion.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "base/text_encoding.h"
#include "platform/files.h"
#include "practice/schuss_typ.h"
#include "practice/timing_tendenz.h"
#include "practice/vorlage.h"

std::string NotenWort(int g) {
  if (g > 90) return "Spitzenleistung!";
  if (g > 78) return "Sehr gut!";
  if (g > 66) return "Gut!";
  if (g > 54) return "Ganz ordentlich!";
  if (g > 42) return "Ausreichend";
  if (g > 30) return "Genügend";
  if (g > 18) return "Mangelhaft";
  return "Ungenügend";
}

std::string BewertungsProzent(int g) {
  // Many well-played bars take the overall figure past 100; it must not lose a digit.
  if (g >= 100) return std::to_string(g) + "%";
  const std::string text = "000" + std::to_string(g) + "%";
  return text.substr(text.size() - 3);
}

std::string TendenzZeile(const TendenzWerte& werte) {
  if (werte.Anzahl == 0) return Lokalisiere("{{no rated taps}}");
  return TendenzText(werte);
}

int TendenzToleranz() {
  const int ms = IniClass::Value("", "Allgemein", "TendenzToleranz");
  return ms > 0 ? ms : kTendenzToleranzStandard;
}

std::string JustierHinweis(const TendenzWerte& werte) {
  if (werte.Anzahl == 0 || !(std::fabs(werte.Mittel) > TendenzToleranz())) return "";
  return ErsetzePlatzhalter(
      "{{Your taps were [*] on average: run the adjustment again (Options, Adjustment).}}",
      TendenzRichtung(werte.Mittel));
}

std::string BewertungsZeile(const std::string& zeile) {
  return ErsetzeVorlagenPlatzhalter(zeile, [](int n) -> std::string {
    switch (n) {
      case 1:
        return LektionsName;
      case 2:
        return std::to_string(TaktAnzahl);
      case 3:
        return BewertungsProzent(GesamtProzent);
      case 4:
        return NotenWort(GesamtProzent);
      case 5:
        return TendenzZeile(LaufTendenz());
      case 6:
        return JustierHinweis(LaufTendenz());
      default:
        return VorlagenFehler;
    }
  });
}

int BewertungErstellen() {
  const std::string vorlage = DatenPfad + "Bewertung.vorl";
  const std::string ziel = ApiClass::AppPfad() + "Bewertung.html";
  const std::optional<std::string> bytes = platform::ReadFile(vorlage);
  if (!bytes) {
    SetzeStatusText(ErsetzePlatzhalter("{{The rating could not be written: [*]}}", vorlage));
    return 0;
  }
  // 8-bit text in and out; a line ends at LF and every CR is dropped.
  const std::string text = text::Latin1ToUtf8(*bytes);
  std::string seite;
  size_t anfang = 0;
  while (anfang < text.size()) {
    size_t ende = text.find('\n', anfang);
    if (ende == std::string::npos) ende = text.size();
    std::string zeile;
    for (size_t i = anfang; i < ende; ++i) {
      if (text[i] != '\r') zeile += text[i];
    }
    std::string latin1;
    text::Utf8ToLatin1(BewertungsZeile(zeile), latin1);  // '?' for what Latin-1 lacks
    seite += latin1 + "\r\n";
    anfang = ende + 1;
  }
  std::string fehler;
  if (!platform::WriteFileAtomic(ziel, seite, &fehler)) {
    SetzeStatusText(
        ErsetzePlatzhalter("{{The rating could not be written: [*]}}", ziel + " (" + fehler + ")"));
    return 0;
  }
  return 1;
}
