// SPDX-License-Identifier: GPL-3.0-or-later
// Replaces "{{token}}" pairs by the texts of the active language, innermost pair first.
#include "base/localization.h"

#include <cctype>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include "base/api_class.h"
#include "base/text_encoding.h"
#include "platform/clock.h"

SprachDefinition Sprachen[SprachenAnzahl];
int AktSprache = 0;

namespace {

bool lokalisierungAn = true;

// Translations are data a user can edit: a chain this deep or a text this long is a
// runaway definition, not a text anybody wants to see.
constexpr size_t kMaxTiefe = 32;
constexpr size_t kMaxLaenge = 1 << 20;
// The depth alone does not bound the work: a text "{{t1}}{{t1}}" a level down from another
// doubles it at every level. No real text expands this many tokens.
constexpr size_t kMaxTokens = 10000;

constexpr const char* kFehler = "!ERROR!";

// The state of one Lokalisiere call: the tokens being expanded right now, innermost last.
struct Lauf {
  std::vector<std::string> kette;
  size_t tokens = 0;  // tokens expanded so far
  bool fehler = false;
};

std::string Zwei(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

std::optional<std::tm> Jetzt() {
  const std::time_t now = DieUhr().JetztKalender();
  std::tm tm{};
  if (!localtime_r(&now, &tm)) return std::nullopt;
  return tm;
}

std::string Zeit(bool mitSekunden) {
  const auto tm = Jetzt();
  if (!tm) return "";
  std::string out = Zwei(tm->tm_hour) + ":" + Zwei(tm->tm_min);
  if (mitSekunden) out += ":" + Zwei(tm->tm_sec);
  return out;
}

std::string Datum(bool lang) {
  static const char* const kMonate[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
  const auto tm = Jetzt();
  if (!tm) return "";
  const std::string jahr = std::to_string(tm->tm_year + 1900);
  if (lang) return Zwei(tm->tm_mday) + " " + kMonate[tm->tm_mon % 12] + " " + jahr;
  return jahr + "-" + Zwei(tm->tm_mon + 1) + "-" + Zwei(tm->tm_mday);
}

std::string Ordner(const std::filesystem::path& path) {
  std::string s = path.string();
  if (s.empty() || s.back() != ApiClass::Sep) s += ApiClass::Sep;
  return s;
}

std::string ProgrammDatei() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

// The tokens the localization answers itself, without the language files.
std::optional<std::string> EingebautesToken(const std::string& key) {
  if (key == "apptitle") return ProgrammTitel;
  if (key == "appfile") return ProgrammDatei();
  if (key == "appdir") {
    const std::string exe = ProgrammDatei();
    return exe.empty() ? std::string() : Ordner(std::filesystem::path(exe).parent_path());
  }
  if (key == "launchdir") {
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string() : Ordner(cwd);
  }
  if (key == "shorttime") return Zeit(false);
  if (key == "longtime") return Zeit(true);
  if (key == "shortdate") return Datum(false);
  if (key == "longdate") return Datum(true);
  return std::nullopt;
}

std::string Erweitere(const std::string& text, Lauf& lauf);

// The text of one token, itself localized again.
std::string TokenText(const std::string& token, Lauf& lauf) {
  const std::string key = text::ToLower(token);
  if (auto eingebaut = EingebautesToken(key)) return *eingebaut;
  for (const auto& offen : lauf.kette) {
    if (offen == key) lauf.fehler = true;  // the token's text leads back to the token
  }
  if (lauf.kette.size() >= kMaxTiefe || ++lauf.tokens > kMaxTokens) lauf.fehler = true;
  if (lauf.fehler) return "";
  const auto& texte = AktiveSprache().Texte;
  const auto it = texte.find(key);
  const std::string& gefunden = it != texte.end() && !it->second.empty() ? it->second : token;
  lauf.kette.push_back(key);
  std::string ergebnis = Erweitere(gefunden, lauf);
  lauf.kette.pop_back();
  return ergebnis;
}

// Each "{{" opens a new buffer; its "}}" turns the buffer into a token and hands the
// token's text to the enclosing buffer, so inner pairs are replaced before outer ones.
std::string Erweitere(const std::string& text, Lauf& lauf) {
  std::vector<std::string> offen(1);
  size_t i = 0;
  while (i < text.size() && !lauf.fehler) {
    if (text.compare(i, 2, "{{") == 0) {
      offen.emplace_back();
      i += 2;
    } else if (offen.size() > 1 && text.compare(i, 2, "}}") == 0) {
      const std::string token = std::move(offen.back());
      offen.pop_back();
      offen.back() += TokenText(token, lauf);
      i += 2;
    } else {
      offen.back() += text[i++];
    }
    if (offen.back().size() > kMaxLaenge) lauf.fehler = true;
  }
  // An unclosed "{{" stays as written.
  std::string aus = std::move(offen.front());
  for (size_t k = 1; k < offen.size(); ++k) aus += "{{" + offen[k];
  return aus;
}

}  // namespace

const SprachDefinition& AktiveSprache() {
  return AktSprache >= 0 && AktSprache <= 2 ? Sprachen[AktSprache] : Sprachen[0];
}

void SetzeLokalisierung(bool an) { lokalisierungAn = an; }
bool LokalisierungAn() { return lokalisierungAn; }

std::string Lokalisiere(const std::string& text) {
  if (!lokalisierungAn || text.find("{{") == std::string::npos) return text;
  Lauf lauf;
  std::string aus = Erweitere(text, lauf);
  return lauf.fehler ? std::string(kFehler) : aus;
}

std::string ErsetzePlatzhalter(const std::string& text, const std::string& value) {
  const std::string t = Lokalisiere(text);
  const std::string v = Lokalisiere(value);
  const size_t p = t.find("[*]");
  if (p == std::string::npos) return t;
  return t.substr(0, p) + v + t.substr(p + 3);
}

int SpracheAusLocale(const std::string& locale) {
  // The language is the part before the territory, the codeset and the modifier.
  std::string sprache = locale.substr(0, locale.find_first_of("_.@"));
  for (char& c : sprache) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (sprache == "de") return 1;
  if (sprache == "cs") return 2;
  return 0;
}

std::string SprachEndung(int sprache) {
  switch (sprache) {
    case 1:
      return ".de";
    case 2:
      return ".cz";
    default:
      return ".en";
  }
}

void LocalizationResetForTest() {
  for (auto& sprache : Sprachen) sprache = SprachDefinition{};
  AktSprache = 0;
  lokalisierungAn = true;
}
