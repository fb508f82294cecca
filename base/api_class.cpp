// SPDX-License-Identifier: GPL-3.0-or-later
// Folders of the user's desktop (XDG) and the path helpers of ApiClass.
#include "base/api_class.h"

#include <cstdlib>

#include "platform/desktop.h"
#include "platform/files.h"

std::string EinstellungsPfad;
std::string BenutzerPfad;
std::string TaktePfad;
std::string DatenPfad = platform::kDataPrefix;
std::string ProgrammTitel = "Tappwerk";
const char* const VersionsText = "4.3.10";

namespace {

// An unset variable and an empty one are treated alike: both give "".
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

// Without a usable HOME every home-based folder falls back under /tmp.
std::string Home() {
  std::string home = Env("HOME");
  return home.empty() ? std::string("/tmp") : home;
}

// Drops every trailing separator but keeps a lone "/": "/home/u//" becomes "/home/u", while "/"
// stays "/".
std::string WithoutTrailingSep(std::string path) {
  while (path.size() > 1 && path.back() == ApiClass::Sep) path.pop_back();
  return path;
}

// A folder of the desktop: the environment's, else the one user-dirs.dirs names, else the
// home's folder of that English name.
std::string DesktopOrdner(const char* name, const char* standard) {
  std::string dir = Env(name);
  if (dir.empty()) dir = platform::UserDir(name);
  return WithoutTrailingSep(dir.empty() ? Home() + "/" + standard : dir);
}

}  // namespace

int ApiClass::FileExists(const std::string& path) { return _FileExists(path); }

int ApiClass::_FileExists(const std::string& path) { return platform::FileExists(path) ? 1 : 0; }

// Built from the data folder: with XDG_DATA_HOME unset and HOME "/home/u" this gives
// "/home/u/.local/share/Velmora/Tappwerk/", so it follows ProgrammTitel.
std::string ApiClass::AppPfad() { return VelmoraPfad() + ProgrammTitel + Sep; }

std::string ApiClass::EigeneDateien() { return DokumenteOrdner() + Sep; }

std::string ApiClass::VelmoraPfad() { return AnwendungsdatenOrdner() + Sep + "Velmora" + Sep; }

std::string ApiClass::MusikOrdner() { return DesktopOrdner("XDG_MUSIC_DIR", "Music"); }

// XDG_DATA_HOME when set and not empty, else HOME's ".local/share"; either way without a trailing
// separator.
std::string ApiClass::AnwendungsdatenOrdner() {
  const std::string dir = Env("XDG_DATA_HOME");
  return WithoutTrailingSep(dir.empty() ? Home() + "/.local/share" : dir);
}

std::string ApiClass::DokumenteOrdner() { return DesktopOrdner("XDG_DOCUMENTS_DIR", "Documents"); }
