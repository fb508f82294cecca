// SPDX-License-Identifier: GPL-3.0-or-later
// A small recursive-descent reader and the writing helpers for JSON lines.
#include "practice/json_zeile.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Reads one line front to back with a single cursor p_ into the referenced text; each parsing step
// consumes exactly one piece and leaves p_ just behind it, or returns false with p_ left wherever
// it stopped.
class Leser {
 public:
  // Keeps only a reference, so the text must outlive the reader; JsonLesen builds and uses the
  // reader within one expression.
  explicit Leser(const std::string& t) : t_(t) {}

  // The value may be followed only by blanks; "1 2" parses the 1, then finds p_ short of the end,
  // and the whole line is rejected.
  std::optional<JsonWert> Ganz() {
    JsonWert w;
    if (!Wert(w, 0)) return std::nullopt;
    Leer();
    if (p_ != t_.size()) return std::nullopt;
    return w;
  }

 private:
  // Depth counts enclosing objects and lists; a value nested 33 deep fails, which bounds the
  // recursion however a line nests.
  static constexpr int kTiefe = 32;  // nesting the history never needs

  // A newline is not a blank here, so a line with one outside a string is rejected.
  void Leer() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t' || t_[p_] == '\r')) ++p_;
  }
  // Skips blanks, then consumes c only on a match, so callers can probe for ',', ':' or a closing
  // bracket without losing their place.
  bool Ist(char c) {
    Leer();
    if (p_ < t_.size() && t_[p_] == c) {
      ++p_;
      return true;
    }
    return false;
  }
  // Advances only on a full match, so a failed "true" leaves p_ for the next try; nothing checks
  // what follows, so "truex" fails later as trailing text.
  bool Wort(const char* w) {
    const std::string s(w);
    if (t_.compare(p_, s.size(), s) != 0) return false;
    p_ += s.size();
    return true;
  }

  bool Wert(JsonWert& w, int tiefe) {
    if (tiefe > kTiefe) return false;
    Leer();
    if (p_ >= t_.size()) return false;
    const char c = t_[p_];
    if (c == '{') return Objekt(w, tiefe);
    if (c == '[') return Liste(w, tiefe);
    if (c == '"') {
      w.Typ = JsonWert::Art::kText;
      return Text(w.Text);
    }
    if (Wort("true") || Wort("false")) {
      w.Typ = JsonWert::Art::kBool;
      // c was read before Wort moved p_, so its 't' tells true from false.
      w.Wahr = c == 't';
      return true;
    }
    // null leaves Typ at its default kNull.
    if (Wort("null")) return true;
    return Zahl(w);
  }

  // Entered with p_ on '{'. A trailing comma as in {"a":1,} fails, since the next member finds no
  // quote; duplicate names are all kept in order.
  bool Objekt(JsonWert& w, int tiefe) {
    w.Typ = JsonWert::Art::kObjekt;
    ++p_;
    if (Ist('}')) return true;
    do {
      Leer();
      std::string name;
      if (p_ >= t_.size() || t_[p_] != '"' || !Text(name) || !Ist(':')) return false;
      JsonWert feld;
      if (!Wert(feld, tiefe + 1)) return false;
      w.Objekt.push_back(JsonFeld{std::move(name), std::move(feld)});
    } while (Ist(','));
    return Ist('}');
  }

  // Entered with p_ on '['; [1,] fails because Wert then meets ']'.
  bool Liste(JsonWert& w, int tiefe) {
    w.Typ = JsonWert::Art::kListe;
    ++p_;
    if (Ist(']')) return true;
    do {
      JsonWert e;
      if (!Wert(e, tiefe + 1)) return false;
      w.Liste.push_back(std::move(e));
    } while (Ist(','));
    return Ist(']');
  }

  // Entered with p_ on the opening quote. Raw bytes below 0x20 are refused, bytes from 0x80 up
  // pass unchanged, so UTF-8 survives; reaching the end without a closing quote fails.
  bool Text(std::string& aus) {
    ++p_;  // the opening quote
    while (p_ < t_.size()) {
      const char c = t_[p_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        aus += c;
        continue;
      }
      if (p_ >= t_.size()) return false;
      const char e = t_[p_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          aus += e;
          break;
        case 'n':
          aus += '\n';
          break;
        case 't':
          aus += '\t';
          break;
        case 'r':
          aus += '\r';
          break;
        case 'b':
          aus += '\b';
          break;
        case 'f':
          aus += '\f';
          break;
        case 'u':
          if (!Unicode(aus)) return false;
          break;
        default:
          return false;
      }
    }
    return false;
  }

  bool Unicode(std::string& aus) {
    if (p_ + 4 > t_.size()) return false;
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = t_[p_++];
      code <<= 4;
      if (h >= '0' && h <= '9')
        code |= static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f')
        code |= static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        code |= static_cast<unsigned>(h - 'A' + 10);
      else
        return false;
    }
    // Only what the writer produces (control characters); anything else as UTF-8 of the BMP.
    if (code < 0x80) {
      aus += static_cast<char>(code);
    } else if (code < 0x800) {
      aus += static_cast<char>(0xC0 | (code >> 6));
      aus += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      aus += static_cast<char>(0xE0 | (code >> 12));
      aus += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      aus += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
  }

  // Gathers the widest run of number characters, then lets from_chars judge it: "1.2.3" is
  // gathered whole but from_chars stops at the second point, and "+5" is gathered but from_chars
  // refuses the sign.
  bool Zahl(JsonWert& w) {
    const size_t anfang = p_;
    if (p_ < t_.size() && t_[p_] == '-') ++p_;
    while (p_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[p_])) || t_[p_] == '.' ||
                              t_[p_] == 'e' || t_[p_] == 'E' || t_[p_] == '+' || t_[p_] == '-')) {
      ++p_;
    }
    const std::string zahl = t_.substr(anfang, p_ - anfang);
    if (zahl.empty() || zahl == "-") return false;
    // JSON's decimal mark is a point, whatever the locale says.
    const char* ende = zahl.data() + zahl.size();
    const auto [rest, fehler] = std::from_chars(zahl.data(), ende, w.Zahl);
    w.Typ = JsonWert::Art::kZahl;
    // All three must hold, so a partly read text or an out-of-range value such as 1e400 fails.
    return fehler == std::errc() && rest == ende && std::isfinite(w.Zahl);
  }

  const std::string& t_;
  size_t p_ = 0;
};

}  // namespace

// Linear search in written order; with duplicate names the first one wins.
const JsonWert* JsonWert::Feld(const std::string& name) const {
  for (const auto& [n, w] : Objekt) {
    if (n == name) return &w;
  }
  return nullptr;
}

std::optional<JsonWert> JsonLesen(const std::string& zeile) { return Leser(zeile).Ganz(); }

std::string JsonText(const std::string& text) {
  std::string aus = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      aus += '\\';
      aus += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char puffer[8];
      std::snprintf(puffer, sizeof puffer, "\\u%04x", static_cast<unsigned>(c));
      aus += puffer;
    } else {
      aus += c;
    }
  }
  return aus + "\"";
}

std::string JsonZahl(double zahl) {
  if (!std::isfinite(zahl)) return "0";
  // JSON's decimal mark is a point, whatever the locale says (the window runs in the user's).
  char puffer[64];
  const bool ganz = zahl == std::floor(zahl) && std::fabs(zahl) < 1e15;
  const auto [ende, fehler] =
      std::to_chars(puffer, puffer + sizeof puffer, zahl, std::chars_format::fixed, ganz ? 0 : 2);
  if (fehler != std::errc()) return "0";
  return std::string(puffer, ende);
}
