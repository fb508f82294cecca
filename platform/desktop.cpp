// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's locale and the reader of user-dirs.dirs, as xdg-user-dirs writes it: one
// NAME="VALUE" per line, the value absolute or starting with "$HOME/", backslash escapes.
#include "platform/desktop.h"

#include <cstdlib>
#include <fstream>

namespace platform {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

void UeberspringeLeer(const std::string& zeile, size_t& p) {
  while (p < zeile.size() && (zeile[p] == ' ' || zeile[p] == '\t')) ++p;
}

// One line NAME="VALUE"; false for anything else.
bool LiesZeile(const std::string& zeile, const std::string& home, std::string& name, std::string& wert) {
  size_t p = 0;
  UeberspringeLeer(zeile, p);
  const size_t anfang = p;
  while (p < zeile.size() && zeile[p] != '=' && zeile[p] != ' ' && zeile[p] != '\t') ++p;
  name = zeile.substr(anfang, p - anfang);
  if (name.empty() || name[0] == '#') return false;
  UeberspringeLeer(zeile, p);
  if (p >= zeile.size() || zeile[p] != '=') return false;
  ++p;
  UeberspringeLeer(zeile, p);
  if (p >= zeile.size() || zeile[p] != '"') return false;
  ++p;
  bool relativ = false;
  if (zeile.compare(p, 6, "$HOME/") == 0) {
    relativ = true;
    p += 6;
  } else if (p >= zeile.size() || zeile[p] != '/') {
    return false;  // only absolute folders and folders in the home count
  }
  std::string pfad;
  bool geschlossen = false;
  for (; p < zeile.size(); ++p) {
    if (zeile[p] == '"') {
      geschlossen = true;
      break;
    }
    if (zeile[p] == '\\' && p + 1 < zeile.size()) ++p;
    // A control character (a NUL would cut the path short where it is used, a CR or a tab
    // is no part of any folder the desktop names) makes the line no entry.
    if (static_cast<unsigned char>(zeile[p]) < 0x20 || zeile[p] == '\x7f') return false;
    pfad += zeile[p];
  }
  if (!geschlossen) return false;
  wert = relativ ? home + "/" + pfad : pfad;
  // "$HOME/" alone names the home itself.
  while (wert.size() > 1 && wert.back() == '/') wert.pop_back();
  return true;
}

}  // namespace

std::string DesktopLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string wert = Env(name);
    if (!wert.empty()) return wert;
  }
  return "";
}

std::map<std::string, std::string> LiesUserDirs(const std::string& pfad, const std::string& home) {
  std::map<std::string, std::string> eintraege;
  std::ifstream datei(pfad);
  std::string zeile;
  while (std::getline(datei, zeile)) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    std::string name, wert;
    if (LiesZeile(zeile, home, name, wert)) eintraege[name] = wert;
  }
  return eintraege;
}

std::string UserDir(const std::string& name) {
  const std::string home = Env("HOME");
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) {
    if (home.empty()) return "";
    config = home + "/.config";
  }
  const auto eintraege = LiesUserDirs(config + "/user-dirs.dirs", home);
  const auto it = eintraege.find(name);
  return it == eintraege.end() ? "" : it->second;
}

}  // namespace platform
