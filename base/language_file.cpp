// SPDX-License-Identifier: GPL-3.0-or-later
// The language-file parser: header, LanguageId, token = text lines, comments, quotes and
// escapes; and the loading of the three shipped languages.
#include "base/language_file.h"

#include <vector>

#include "base/api_class.h"
#include "base/text_encoding.h"
#include "platform/files.h"

namespace {

constexpr const char* kKopf = "[languagedefinition]";

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  size_t start = 0;
  while (start <= text.size()) {
    size_t ende = text.find('\n', start);
    if (ende == std::string::npos) ende = text.size();
    std::string zeile = text.substr(start, ende - start);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    zeilen.push_back(std::move(zeile));
    start = ende + 1;
  }
  return zeilen;
}

bool IstLeer(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trimme(const std::string& s) {
  size_t a = 0;
  size_t b = s.size();
  while (a < b && IstLeer(s[a])) ++a;
  while (b > a && IstLeer(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// The line up to its comment: a ";" outside double quotes and not escaped by a backslash.
std::string OhneKommentar(const std::string& zeile) {
  bool inAnfuehrung = false;
  for (size_t i = 0; i < zeile.size(); ++i) {
    const char c = zeile[i];
    if (c == '\\') {
      ++i;  // the escaped character never starts a comment or a quote
    } else if (c == '"') {
      inAnfuehrung = !inAnfuehrung;
    } else if (c == ';' && !inAnfuehrung) {
      return zeile.substr(0, i);
    }
  }
  return zeile;
}

std::string OhneAnfuehrung(const std::string& s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// "\\" "\r" "\n" "\;" "\#" "\:" "\t"; any other backslash stays as written.
std::string OhneEscapes(const std::string& s) {
  static const std::string kZeichen = "\\rn;#:t";
  static const std::string kBedeutung = "\\\r\n;#:\t";
  std::string aus;
  aus.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const size_t k = s[i] == '\\' && i + 1 < s.size() ? kZeichen.find(s[i + 1]) : std::string::npos;
    if (k == std::string::npos) {
      aus += s[i];
    } else {
      aus += kBedeutung[k];
      ++i;
    }
  }
  return aus;
}

}  // namespace

int LiesSprachDefinition(const std::string& bytes, SprachDefinition& ziel) {
  const std::vector<std::string> zeilen = Zeilen(text::DecodeFile(bytes));
  size_t i = 0;
  while (i < zeilen.size() && text::ToLower(Trimme(zeilen[i])) != kKopf) ++i;
  if (i == zeilen.size()) return 0;

  SprachDefinition neu;
  bool mitId = false;
  for (++i; i < zeilen.size(); ++i) {
    const std::string& roh = zeilen[i];
    // The next section ends the definition. A token may itself start with a bracket (a
    // placeholder such as "[*] ms late"): a line with an equals sign is never a section.
    if (!roh.empty() && roh.front() == '[' && roh.find('=') == std::string::npos) break;
    const std::string zeile = OhneKommentar(roh);
    const size_t gleich = zeile.find('=');
    if (gleich == std::string::npos || gleich == 0) continue;
    const std::string token = OhneEscapes(Trimme(zeile.substr(0, gleich)));
    if (token.empty()) continue;
    const std::string wert = OhneEscapes(OhneAnfuehrung(Trimme(zeile.substr(gleich + 1))));
    const std::string key = text::ToLower(token);
    if (key == "languageid") {
      neu.Name = wert;
      mitId = !wert.empty();
    } else {
      neu.Texte[key] = wert;  // a token defined twice keeps its last text
    }
  }
  if (!mitId) return 0;
  ziel = std::move(neu);
  return 1;
}

int LadeSprachDatei(const std::string& path, SprachDefinition& ziel) {
  const auto bytes = platform::ReadFile(path);
  return bytes ? LiesSprachDefinition(*bytes, ziel) : 0;
}

int LadeSprachen() {
  static const char* const kDateien[3] = {"english.ini", "deutsch.ini", "czech.ini"};
  int geladen = 0;
  for (int i = 0; i < SprachenAnzahl; ++i) {
    Sprachen[i] = SprachDefinition{};
    if (i < 3) geladen += LadeSprachDatei(DatenPfad + kDateien[i], Sprachen[i]);
  }
  return geladen;
}
