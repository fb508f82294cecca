// SPDX-License-Identifier: GPL-3.0-or-later
// Path and file helpers used everywhere, and the program's folders.
#pragma once

#include <string>
#include <vector>

// The folders of the program; each ends with the directory separator.
extern std::string EinstellungsPfad;  // settings folder
extern std::string BenutzerPfad;      // the user's lessons, drums, PDF files
extern std::string TaktePfad;         // the user's own bar files
extern std::string DatenPfad;         // prefix of the read-only default data

// The program title, set at start; builds the settings folder and file name.
extern std::string ProgrammTitel;
// The version text shown in the main window's title.
extern const char* const VersionsText;

class ApiClass {
 public:
  static constexpr char Sep = '/';

  static int FileExists(const std::string& path);
  static int _FileExists(const std::string& path);
  static std::string AppPfad();
  static std::string EigeneDateien();
  static std::string VelmoraPfad();

  // The per-user base folders (XDG on Linux), each without a trailing separator.
  static std::string MusikOrdner();
  static std::string AnwendungsdatenOrdner();
  static std::string DokumenteOrdner();
};
