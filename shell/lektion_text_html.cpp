// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a lesson's name or description into HTML that can hold no markup of its own.
#include "shell/lektion_text_html.h"

#include <cctype>
#include <vector>

namespace {

const char* const kErlaubt[] = {"b", "i", "u", "em", "strong"};

std::string Klein(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool Erlaubt(const std::string& name) {
  for (const char* e : kErlaubt)
    if (name == e) return true;
  return false;
}

// The tag at `p` ("<b>", "</i>", "<br>", "<br/>", "<br />"): its lower-case name with a
// leading "/" for a closing tag, and its length; an empty name when it is no tag we keep.
std::string TagBei(const std::string& text, size_t p, size_t n, size_t* laenge) {
  const size_t ende = text.find('>', p);
  if (ende == std::string::npos || ende >= n || ende - p > 10) return "";
  std::string innen = Klein(text.substr(p + 1, ende - p - 1));
  *laenge = ende - p + 1;
  if (innen == "br" || innen == "br/" || innen == "br /") return "br";
  const bool schliesst = !innen.empty() && innen[0] == '/';
  const std::string name = schliesst ? innen.substr(1) : innen;
  return Erlaubt(name) ? innen : "";
}

// "&amp;", "&#228;", "&#xE4;": a character reference made of a name or digits and a ";".
bool IstZeichenReferenz(const std::string& text, size_t p, size_t n) {
  size_t i = p + 1;
  const bool nummer = i < n && text[i] == '#';
  if (nummer) ++i;
  const bool hex = nummer && i < n && (text[i] == 'x' || text[i] == 'X');
  if (hex) ++i;
  const size_t start = i;
  while (i < n && i - start < 32) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool passt = hex ? std::isxdigit(c) : nummer ? std::isdigit(c) : std::isalnum(c);
    if (!passt) break;
    ++i;
  }
  return i > start && i < n && text[i] == ';';
}

// The length of the text cut to `max` bytes without splitting a UTF-8 character.
size_t Gekuerzt(const std::string& text, size_t max) {
  if (text.size() <= max) return text.size();
  size_t n = max;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace

std::string LektionsTextAlsHtml(const std::string& text) {
  const size_t n = Gekuerzt(text, kLektionsTextMaxBytes);
  std::string html;
  std::vector<std::string> offen;
  for (size_t p = 0; p < n; ++p) {
    const char c = text[p];
    if (c == '<') {
      size_t laenge = 0;
      const std::string tag = TagBei(text, p, n, &laenge);
      if (tag == "br") {
        html += "<br>";
      } else if (!tag.empty() && tag[0] == '/') {
        // A closing tag counts only for the tag open last; any other is dropped.
        if (!offen.empty() && offen.back() == tag.substr(1)) {
          html += "</" + offen.back() + ">";
          offen.pop_back();
        }
      } else if (!tag.empty()) {
        if (offen.size() < kLektionsTextMaxTiefe) {
          html += "<" + tag + ">";
          offen.push_back(tag);
        }
      } else {
        html += "&lt;";
        continue;
      }
      p += laenge - 1;
    } else if (c == '>') {
      html += "&gt;";
    } else if (c == '&' && !IstZeichenReferenz(text, p, n)) {
      html += "&amp;";
    } else {
      html += c;
    }
  }
  while (!offen.empty()) {
    html += "</" + offen.back() + ">";
    offen.pop_back();
  }
  return html;
}
