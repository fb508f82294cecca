// SPDX-License-Identifier: GPL-3.0-or-later
// Creates the user's folders and copies the shipped default files and lessons into them.
#include "base/kopiere.h"

#include <algorithm>
#include <filesystem>

#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/text_encoding.h"
#include "platform/files.h"

namespace {

std::vector<std::string> ListenEintraege(const std::string& liste) {
  const auto bytes = platform::ReadFile(DatenPfad + liste);
  return bytes ? KopierListenEintraege(*bytes) : std::vector<std::string>();
}

}  // namespace

std::vector<std::string> KopierListenEintraege(const std::string& bytes) {
  std::vector<std::string> eintraege;
  const std::string text = text::DecodeFile(bytes);
  size_t start = 0;
  while (start < text.size()) {
    size_t ende = text.find('\n', start);
    if (ende == std::string::npos) ende = text.size();
    std::string zeile = text.substr(start, ende - start);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (zeile.find_first_not_of(" \t") != std::string::npos) eintraege.push_back(std::move(zeile));
    start = ende + 1;
  }
  return eintraege;
}

namespace {

int Kopiere(const std::string& name, const std::string& ziel, std::vector<std::string>* fehlgeschlagen) {
  // Without its folder (LegeOrdnerAn not run) the target would land in the working folder.
  if (!ziel.empty() && platform::CopyFile(DatenPfad + name, ziel + name)) return 0;
  if (fehlgeschlagen) fehlgeschlagen->push_back(name);
  return 1;
}

}  // namespace

void LegeOrdnerAn() {
  const std::string musik = ApiClass::MusikOrdner() + ApiClass::Sep + "Tappwerk" + ApiClass::Sep;
  TaktePfad = musik + "Takte" + ApiClass::Sep;
  platform::MakeFolders(TaktePfad);
  BenutzerPfad = musik;
  platform::MakeFolders(BenutzerPfad);
  EinstellungsPfad = ApiClass::AppPfad();
}

int KopiereStandardDateien(std::vector<std::string>* fehlgeschlagen) {
  const std::string einstellungen = ApiClass::AppPfad() + IniClass::AppIniName();
  // A settings file that is there but cannot be read is no first start: it is not replaced.
  std::error_code ec;
  if (platform::PathExists(einstellungen) && !std::filesystem::is_directory(einstellungen, ec) &&
      text::ToUpper(IniClass::Lesen(einstellungen, "Allgemein", "Reset")) != "YES") {
    return 0;
  }
  platform::MakeFolders(ApiClass::AppPfad());
  int fehler = 0;
  for (const std::string& eintrag : ListenEintraege("Setup.Lst")) {
    if (eintrag.rfind("DOC=", 0) == 0) {
      fehler += Kopiere(eintrag.substr(4), BenutzerPfad, fehlgeschlagen);
    } else {
      fehler += Kopiere(eintrag, ApiClass::AppPfad(), fehlgeschlagen);
    }
  }
  IniClass::UpdateIniFile("");
  return fehler;
}

int KopiereUebungen(std::vector<std::string>* fehlgeschlagen) {
  int fehler = 0;
  for (const std::string& lektion : ListenEintraege("UebungsListe.Lst")) {
    fehler += Kopiere(lektion, BenutzerPfad, fehlgeschlagen);
  }
  return fehler;
}

int KopiereSprachDatei(const std::string& name) {
  if (EinstellungsPfad.empty()) return 0;  // the folders are not set up yet
  return platform::CopyFile(DatenPfad + name + SprachEndung(AktSprache), EinstellungsPfad + name) ? 1 : 0;
}

std::vector<std::string> DateienMitEndung(const std::string& ordner, const std::string& endung) {
  const std::string gesucht = text::ToUpper(!endung.empty() && endung[0] == '.' ? endung.substr(1) : endung);
  std::vector<std::string> namen;
  for (const std::string& name : platform::ListFolder(ordner)) {
    if (name.empty() || name[0] == '.') continue;
    const size_t punkt = name.find_last_of('.');
    const std::string eigene = punkt == std::string::npos ? std::string() : name.substr(punkt + 1);
    if (punkt != std::string::npos && text::ToUpper(eigene) == gesucht) namen.push_back(name);
  }
  // Linux hands out a folder's entries in no useful order; sorted by name, the numbered
  // standard lessons come in their numbered order.
  std::sort(namen.begin(), namen.end());
  return namen;
}
