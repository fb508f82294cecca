// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the file dialog's buttons, the standard context menus) in the program's
// language, from Qt's translations (Debian: qt6-translations-l10n).
#pragma once

#include <string>

// Installs Qt's translation for the language (0 English, 1 Deutsch, 2 Czech), replacing the
// one installed before; English needs none. False when the language's file was not found
// (Qt then speaks English).
bool SetzeQtSprache(int sprache);

// The file of Qt's translation for the language, "" for English.
std::string QtUebersetzungsDatei(int sprache);
