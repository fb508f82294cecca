// SPDX-License-Identifier: GPL-3.0-or-later
// The start routine's steps that need no window, in the order the program relies on.
#include "shell/startup.h"

#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

#include "bars/auto_lektionen.h"
#include "bars/gesamt_takte.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/kopiere.h"
#include "base/language_file.h"
#include "base/localization.h"
#include "base/text_encoding.h"
#include "notation/bilder.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "score/pdf_export.h"
#include "sound/klaenge.h"

namespace {

bool gestartet = false;
bool nurLesend = false;  // the settings file could not be read and stays as it is

// Messages as token text and value, localized only when asked for, so that they come in
// the language the start selected.
std::vector<std::pair<std::string, std::string>> meldungen;

std::string Zwei(int n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

void MeldeKopierFehler(const std::vector<std::string>& namen) {
  for (const auto& name : namen) meldungen.emplace_back("{{Could not copy '[*]'}}", name);
}

void StempleStart() {
  if (nurLesend) return;
  if (IniClass::Schreiben("", "Allgemein", "LastStart", StartZeitText(DieUhr().JetztKalender())) != 0) {
    meldungen.emplace_back("{{The settings could not be saved: [*]}}", IniClass::LetzterFehler());
  }
}

// The PDF export's working file, left behind when the program was killed during an export.
// A minute's grace, as for the temporary files of saves.
void EntferneAlteArbeitsDatei(const std::string& pfad) {
  std::error_code ec;
  const auto zeit = std::filesystem::last_write_time(pfad, ec);
  if (!ec && zeit < std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1))
    platform::RemoveFile(pfad);
}

// A settings file that is there but cannot be read (too large, no permission) is never
// written over. It is moved aside under a name of its own and the start goes on as a first
// start; where it cannot be moved, it stays as it is and the defaults are used read-only.
void SichereUnlesbareEinstellungen() {
  const std::string pfad = ApiClass::AppPfad() + IniClass::AppIniName();
  // A folder in its place is no file of the user's; the copy of the defaults reports it.
  std::error_code ec;
  if (!platform::PathExists(pfad) || std::filesystem::is_directory(pfad, ec) || platform::ReadFile(pfad))
    return;
  std::string beiseite;
  if (platform::MoveAside(pfad, &beiseite)) {
    meldungen.emplace_back(
        "{{The settings file could not be read, so it was kept as '[*]' and the default settings are used}}",
        beiseite);
    return;
  }
  const auto standard = platform::ReadFile(DatenPfad + IniClass::AppIniName());
  nurLesend = true;
  IniClass::LadeErsatz(pfad, standard ? text::DecodeFile(*standard) : std::string());
  meldungen.emplace_back(
      "{{The settings file '[*]' could not be read, so it is left as it is and the default settings are used "
      "without being saved}}",
      pfad);
}

}  // namespace

std::string StartZeitText(std::time_t zeit) {
  static const char* const kMonate[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm{};
  if (!localtime_r(&zeit, &tm)) return "";
  std::string jahr = std::to_string(tm.tm_year + 1900);
  while (jahr.size() < 4) jahr.insert(jahr.begin(), '0');
  return Zwei(tm.tm_mday) + " " + kMonate[tm.tm_mon % 12] + " " + jahr + " " + Zwei(tm.tm_hour) + ":" +
         Zwei(tm.tm_min) + ":" + Zwei(tm.tm_sec);
}

int StarteProgramm() {
  if (gestartet) return 0;
  gestartet = true;
  nurLesend = false;
  meldungen.clear();

  AktTempo = 61.0f;
  MetrumZaehler = 4;
  MetrumNenner = 4;

  ProgrammTitel = "Tappwerk";
  DerZufall().Seed(static_cast<uint32_t>(Millisecs()));

  LegeOrdnerAn();
  DatenPfad = platform::kDataPrefix;
  // Saves that a crash cut short leave their temporary files behind; they are of no use.
  for (const std::string& ordner : {EinstellungsPfad, BenutzerPfad, TaktePfad}) {
    platform::RemoveStaleTempFiles(ordner);
    platform::RemoveStaleTempFilesOfLinks(ordner);
  }
  EntferneAlteArbeitsDatei(PdfArbeitsDatei());

  SichereUnlesbareEinstellungen();
  // On a first start the language follows the desktop; afterwards the stored one.
  const bool ersterStart = !platform::PathExists(ApiClass::AppPfad() + IniClass::AppIniName());
  std::vector<std::string> fehlgeschlagen;
  KopiereStandardDateien(&fehlgeschlagen);
  MeldeKopierFehler(fehlgeschlagen);
  StempleStart();
  // A bar save that was cut short before the automatic lessons followed is finished now.
  if (HoleAutoLektionenNach() != 1)
    meldungen.emplace_back("{{The automatic exercises could not be updated}}: [*]",
                           IniClass::LetzterFehler());

  // Pictures, fonts and sound samples are loaded here as well, by the modules that own them.
  for (const std::string& datei : LadeNotenBilder())
    meldungen.emplace_back("{{Could not load '[*]'}}", datei);
  LadeKlaenge();
  LadeSprachen();
  SetzeLokalisierung(true);
  LadeGesamtDatei();
  AktSprache = IniClass::Value("", "Allgemein", "Sprache");
  if (!nurLesend && (ersterStart || IniClass::Lesen("", "Allgemein", "Sprache").empty())) {
    AktSprache = SpracheAusLocale(platform::DesktopLocale());
    if (IniClass::Schreiben("", "Allgemein", "Sprache", std::to_string(AktSprache)) != 0)
      meldungen.emplace_back("{{The settings could not be saved: [*]}}", IniClass::LetzterFehler());
  }

  // The standard lessons are always the shipped ones, whatever the user changed in them.
  fehlgeschlagen.clear();
  KopiereUebungen(&fehlgeschlagen);
  MeldeKopierFehler(fehlgeschlagen);

  return meldungen.empty() ? 1 : -1;
}

std::string StartFehler() {
  std::string text;
  for (const auto& [meldung, wert] : meldungen) {
    if (!text.empty()) text += " ";
    text += ErsetzePlatzhalter(meldung, wert) + ".";
  }
  return text;
}

void StartResetForTest() {
  gestartet = false;
  nurLesend = false;
  meldungen.clear();
}
