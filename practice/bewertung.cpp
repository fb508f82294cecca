// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the rating report from its template.
#include "practice/bewertung.h"

#include <cmath>
#include <optional>

#include "bars/datei_namen.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "base/text_encoding.h"
#include "platform/files.h"
#include "practice/quiz.h"
#include "practice/schuss_typ.h"
#include "practice/timing_tendenz.h"
#include "practice/vorlage.h"

namespace {

// The token of each grade; the German language file gives the words of the German page.
const char* NotenToken(int g) {
  if (g > 90) return "{{Outstanding!}}";
  if (g > 78) return "{{Very good!}}";
  if (g > 66) return "{{Good!}}";
  if (g > 54) return "{{Quite decent!}}";
  if (g > 42) return "{{Sufficient}}";
  if (g > 30) return "{{Adequate}}";
  if (g > 18) return "{{Poor}}";
  return "{{Insufficient}}";
}

constexpr int kQuiz = 5;  // AktModus of the four-bar quiz

// The template in the user's language: "Bewertung.vorl" is the German one, the others carry
// the language's suffix; a language without its own falls back to the German page. A quiz
// has a page of its own: it counts answers, not bars, and has no timing.
std::string Vorlage() {
  const std::string deutsch = DatenPfad + (AktModus == kQuiz ? "QuizBewertung.vorl" : "Bewertung.vorl");
  if (AktSprache == 1) return deutsch;
  const std::string eigene = deutsch + SprachEndung(AktSprache);
  return platform::FileExists(eigene) ? eigene : deutsch;
}

// A template that declares UTF-8 is read and written as UTF-8; the German one is Latin-1.
bool IstUtf8(const std::string& vorlage) {
  const std::string kopf = text::ToLower(vorlage.substr(0, 512));
  return kopf.find("charset=\"utf-8\"") != std::string::npos ||
         kopf.find("charset=utf-8") != std::string::npos;
}

}  // namespace

std::string NotenWort(int g) { return Lokalisiere(NotenToken(g)); }

std::string BewertungsProzent(int g) {
  // Like the panel: the whole number, no leading zeros, nothing cut past 100.
  return std::to_string(g) + "%";
}

std::string QuizAntworten() {
  const std::string richtig = ErsetzePlatzhalter("{{[*] of [*] right}}", std::to_string(TaktAnzahl));
  return ErsetzePlatzhalter(richtig, std::to_string(QuizGespielt));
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
        return LektionsTitel();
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
      case 7:
        return QuizAntworten();
      default:
        return VorlagenFehler;
    }
  });
}

int BewertungErstellen() {
  const std::string vorlage = Vorlage();
  const std::string ziel = ApiClass::AppPfad() + "Bewertung.html";
  const std::optional<std::string> bytes = platform::ReadFile(vorlage);
  if (!bytes) {
    SetzeStatusText(ErsetzePlatzhalter("{{The rating could not be written: [*]}}", vorlage));
    return 0;
  }
  // 8-bit text in and out unless the template is UTF-8; a line ends at LF and every CR is
  // dropped.
  const bool utf8 = IstUtf8(*bytes);
  const std::string text = utf8 ? *bytes : text::Latin1ToUtf8(*bytes);
  std::string seite;
  size_t anfang = 0;
  while (anfang < text.size()) {
    size_t ende = text.find('\n', anfang);
    if (ende == std::string::npos) ende = text.size();
    std::string zeile;
    for (size_t i = anfang; i < ende; ++i) {
      if (text[i] != '\r') zeile += text[i];
    }
    std::string ausgabe = BewertungsZeile(zeile);
    if (!utf8) {
      std::string latin1;
      text::Utf8ToLatin1(ausgabe, latin1);  // '?' for what Latin-1 lacks
      ausgabe = latin1;
    }
    seite += ausgabe + "\r\n";
    anfang = ende + 1;
  }
  std::string fehler;
  if (!platform::WriteFileAtomic(ziel, seite, &fehler)) {
    SetzeStatusText(ErsetzePlatzhalter("{{The rating could not be written: [*]}}",
                                       NurDateiName(ziel) + " (" + fehler + ")"));
    return 0;
  }
  return 1;
}
