// SPDX-License-Identifier: GPL-3.0-or-later
// One line of JSON: the small subset the practice history writes and reads back (objects,
// arrays, strings, numbers, true, false, null), strict enough to tell a damaged line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

struct JsonFeld;

struct JsonWert {
  enum class Art { kNull, kBool, kZahl, kText, kListe, kObjekt };
  Art Typ = Art::kNull;
  bool Wahr = false;
  double Zahl = 0.0;
  std::string Text;
  std::vector<JsonWert> Liste;
  std::vector<JsonFeld> Objekt;  // in the order written

  // The member of an object, or nullptr.
  const JsonWert* Feld(const std::string& name) const;
};

// A member of an object. Its own type, not a std::pair: a pair may not hold the value type
// while that is still being defined, which some standard libraries enforce.
struct JsonFeld {
  std::string first;
  JsonWert second;
};

// Parses one whole line; nullopt when it is not exactly one JSON value.
std::optional<JsonWert> JsonLesen(const std::string& zeile);

// A string as a JSON string literal, quotes included (UTF-8 passes through).
std::string JsonText(const std::string& text);
// A number as JSON writes it: integers without a fraction, others with up to 2 decimals.
std::string JsonZahl(double zahl);
