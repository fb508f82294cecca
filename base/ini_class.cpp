// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: a cache of loaded section/key files and their search rules.
#include "base/ini_class.h"

#include <list>
#include <memory>

#include "base/api_class.h"
#include "base/text_encoding.h"
#include "platform/files.h"

namespace {

std::list<std::unique_ptr<IniClass>>& Cache() {
  static std::list<std::unique_ptr<IniClass>> cache;
  return cache;
}

std::string& LastError() {
  static std::string error;
  return error;
}

IniClass* Find(const std::string& path) {
  for (auto& entry : Cache())
    if (entry->Name == path) return entry.get();
  return nullptr;
}

IniClass* Lookup(const std::string& path) {
  if (IniClass* entry = Find(path)) return entry;
  return IniClass::Lade(path);
}

std::string SettingsFile(const std::string& file) {
  return file.empty() ? ApiClass::AppPfad() + IniClass::AppIniName() : file;
}

// A section header counts only at the start of a line, so a "[" inside a value (a bar
// named "Rock [Intro].tkt", a value "1[B]") neither ends a section nor is taken for one.
size_t FindeKopf(const std::string& text, const std::string& section) {
  const std::string kopf = "[" + section + "]";
  for (size_t p = text.find(kopf); p != std::string::npos; p = text.find(kopf, p + 1)) {
    if (p == 0 || text[p - 1] == '\n') return p;
  }
  return std::string::npos;
}

// Where the section that starts before `von` ends: at the next header line, else at the end.
size_t SektionsEnde(const std::string& text, size_t von) {
  const size_t lf = text.find("\n[", von);
  return lf == std::string::npos ? text.size() : lf + 1;
}

// A line break inside a value would end its line early and could start a section of its own.
bool HatZeilenumbruch(const std::string& wert) { return wert.find_first_of("\r\n") != std::string::npos; }

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

std::string IniClass::AppIniName() { return ProgrammTitel + ".Ini"; }

std::string IniClass::LetzterFehler() { return LastError(); }

IniClass* IniClass::Lade(const std::string& path) {
  auto entry = std::make_unique<IniClass>();
  entry->Name = path;
  if (platform::PathExists(path)) {
    if (auto bytes = platform::ReadFile(path)) {
      entry->Text = text::DecodeFile(*bytes);
      entry->Kodierung = text::ErkenneKodierung(*bytes);
    } else {
      entry->Unlesbar = true;
    }
  }
  Cache().push_back(std::move(entry));
  return Cache().back().get();
}

void IniClass::LadeErsatz(const std::string& path, const std::string& text) {
  _UpdateIniFile(path);
  auto entry = std::make_unique<IniClass>();
  entry->Name = path;
  entry->Text = text;
  entry->Unlesbar = true;
  Cache().push_back(std::move(entry));
}

std::string IniClass::LiesSektion(const std::string& section, const std::string& key) const {
  const size_t header = FindeKopf(Text, section);
  if (header == std::string::npos) return "";
  const size_t b = header + section.size() + 1;  // the closing "]"
  const size_t e = SektionsEnde(Text, b);
  const size_t f = Text.find("\n" + key + "=", b);
  if (f == std::string::npos || f >= e) return "";
  // The line runs to the next LF inside the block; a CR before it is dropped only when
  // it is there, so files with LF-only line ends read whole values. A last line with no
  // line end at all runs to the end of the block.
  size_t lineEnd = Text.find('\n', f + 1);
  if (lineEnd == std::string::npos || lineEnd > e) lineEnd = e;
  std::string line = Text.substr(f + 1, lineEnd - (f + 1));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

int IniClass::SchreibeSektion(const std::string& section, const std::string& key, const std::string& value) {
  const size_t p = FindeKopf(Text, section);
  if (p == std::string::npos) {
    // A text whose last line has no line end gets one, so the header starts a line.
    if (!Text.empty() && Text.back() != '\n') Text += "\r\n";
    Text += "[" + section + "]\r\n" + key + "=" + value + "\r\n";
    return 0;
  }
  const size_t e = SektionsEnde(Text, p + 1);
  const size_t f = Text.find("\n" + key + "=", p);
  if (f == std::string::npos || f > e) {
    // Add the key as the last line of its section, right after the line end that closes it.
    // A section whose last line has no line end gets one first.
    if (e > 0 && Text[e - 1] == '\n') {
      Text = Text.substr(0, e - 1) + "\n" + key + "=" + value + "\r\n" + Text.substr(e);
    } else {
      Text = Text.substr(0, e) + "\r\n" + key + "=" + value + "\r\n" + Text.substr(e);
    }
    return 0;
  }
  const size_t q = Text.find('=', f);
  // The value ends at the CR LF; on an LF-only line at the LF, on a last line at the end.
  size_t r = Text.find('\n', q);
  if (r == std::string::npos) {
    r = Text.size();
  } else if (Text[r - 1] == '\r') {
    --r;
  }
  Text = Text.substr(0, q + 1) + value + Text.substr(r);
  return 0;
}

std::string IniClass::_Lesen(const std::string& path, const std::string& section, const std::string& key) {
  return Lookup(path.empty() ? AppIniName() : path)->LiesSektion(section, key);
}

int IniClass::_Schreiben(const std::string& path, const std::string& section, const std::string& key,
                         const std::string& value) {
  return _SchreibenAlle(path, {{section, key, value}});
}

int IniClass::_SchreibenAlle(const std::string& path, const std::vector<Eintrag>& eintraege) {
  for (const Eintrag& e : eintraege) {
    if (HatZeilenumbruch(e.Sektion) || HatZeilenumbruch(e.Schluessel) || HatZeilenumbruch(e.Wert)) {
      LastError() = path + ": a value cannot hold a line break";
      return 1;
    }
  }
  IniClass* entry = Lookup(path);
  if (entry->Unlesbar) {
    LastError() = path + ": the file could not be read, so it is not written over";
    return 1;
  }
  const std::string before = entry->Text;
  for (const Eintrag& e : eintraege) entry->SchreibeSektion(e.Sektion, e.Schluessel, e.Wert);
  text::Kodierung kodierung = entry->Kodierung;
  std::string error;
  if (!platform::WriteFileAtomic(path, text::KodiereWie(entry->Text, kodierung), &error)) {
    entry->Text = before;  // the cache keeps what the file still holds
    LastError() = path + ": " + error;
    return 1;
  }
  entry->Kodierung = kodierung;
  return 0;
}

int IniClass::_UpdateIniFile(const std::string& path) {
  Cache().remove_if([&](const std::unique_ptr<IniClass>& entry) { return entry->Name == path; });
  return 0;
}

std::string IniClass::Lesen(const std::string& file, const std::string& section, const std::string& key) {
  return _Lesen(SettingsFile(file), section, key);
}

int IniClass::Value(const std::string& file, const std::string& section, const std::string& key) {
  return ZuZahl(Lesen(file, section, key));
}

int IniClass::Schreiben(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
  return _Schreiben(SettingsFile(file), section, key, value);
}

int IniClass::SchreibenAlle(const std::string& file, const std::vector<Eintrag>& eintraege) {
  return _SchreibenAlle(SettingsFile(file), eintraege);
}

int IniClass::UpdateIniFile(const std::string& file) { return _UpdateIniFile(SettingsFile(file)); }

int IniClass::ZuZahl(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '%') {
    base = 2;
    ++i;
  } else if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  }
  long long value = 0;
  for (; i < s.size(); ++i) {
    const int d = DigitValue(s[i]);
    if (d >= base) break;
    value = value * base + d;
    if (value > 0x7fffffffLL) value = 0x7fffffffLL;  // saturate rather than overflow
  }
  return static_cast<int>(negative ? -value : value);
}

void IniCacheResetForTest() { Cache().clear(); }
