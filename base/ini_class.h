// SPDX-License-Identifier: GPL-3.0-or-later
// Section/key/value text files: the settings file, lessons and lesson information.
// Files are loaded whole on first use, cached for the run, and every write saves the
// whole file at once.
#pragma once

#include <string>
#include <vector>

#include "base/text_encoding.h"

class IniClass {
 public:
  std::string Name;  // the path the file was loaded from; the cache key
  std::string Text;  // the whole content (UTF-8); empty when the file did not exist
  // The file's own encoding, kept when it is saved again.
  text::Kodierung Kodierung = text::Kodierung::Latin1;
  // The file is there but could not be read (too large, no permission): it is never
  // written over, so what it holds is not lost to a file made of a single new key.
  bool Unlesbar = false;

  // One key to set in one of several writes saved together.
  struct Eintrag {
    std::string Sektion, Schluessel, Wert;
  };

  // A file argument of "" means the settings file, AppPfad() + AppIniName().
  static std::string Lesen(const std::string& file, const std::string& section, const std::string& key);
  static int Value(const std::string& file, const std::string& section, const std::string& key);
  // Sets the key and saves the file. 0 on success; 1 when the file could not be saved
  // (the file and the cached copy then stay as they were; LetzterFehler() says why).
  static int Schreiben(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value);
  static int UpdateIniFile(const std::string& file);
  // Sets all keys in order and saves the file once: the file holds either none of the
  // changes or all of them. 0 on success, 1 as Schreiben.
  static int SchreibenAlle(const std::string& file, const std::vector<Eintrag>& eintraege);

  static std::string _Lesen(const std::string& path, const std::string& section, const std::string& key);
  static int _Schreiben(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value);
  static int _UpdateIniFile(const std::string& path);
  static int _SchreibenAlle(const std::string& path, const std::vector<Eintrag>& eintraege);
  static IniClass* Lade(const std::string& path);
  // Puts `text` into the cache for the path in place of the file, which is left as it is:
  // reads see the text, writes are refused. For a file that cannot be read but whose
  // defaults are known.
  static void LadeErsatz(const std::string& path, const std::string& text);

  std::string LiesSektion(const std::string& section, const std::string& key) const;
  int SchreibeSektion(const std::string& section, const std::string& key, const std::string& value);

  static std::string AppIniName();
  static std::string LetzterFehler();

  // Text-to-integer rule of the settings: optional sign, "%" binary, "$" hex, else decimal.
  static int ZuZahl(const std::string& text);
};

// Forgets every cached file (tests start each case from the files on disk).
void IniCacheResetForTest();
