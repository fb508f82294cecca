// SPDX-License-Identifier: GPL-3.0-or-later
// Token texts ("{{Speed}}") translated through the language files; English, German, Czech.
#pragma once

#include <map>
#include <string>

// One language: its name (the file's LanguageId) and the texts of its tokens.
struct SprachDefinition {
  std::string Name;                          // "" for an empty slot
  std::map<std::string, std::string> Texte;  // lower-cased token -> text (UTF-8)
};

// The language table: 0 English, 1 Deutsch, 2 Czech; the other slots stay empty.
inline constexpr int SprachenAnzahl = 9;
extern SprachDefinition Sprachen[SprachenAnzahl];

// Index of the active language: 0 English, 1 Deutsch, 2 Czech. Any other value (a
// hand-edited setting) behaves as English.
extern int AktSprache;

// The definition Lokalisiere uses: Sprachen[AktSprache], or the English slot when
// AktSprache is outside 0..2.
const SprachDefinition& AktiveSprache();

// Localization on or off; off returns every text unchanged. On unless switched off, so
// that texts read as English words even before the language files are loaded.
void SetzeLokalisierung(bool an);
bool LokalisierungAn();

// Localizes every "{{token}}" of the text (nested, innermost first) with the active language.
std::string Lokalisiere(const std::string& text);

// Localizes text and value, then puts the value in place of the first "[*]" of the text.
// A text without "[*]" comes back localized and otherwise unchanged.
std::string ErsetzePlatzhalter(const std::string& text, const std::string& value);

// The language of a locale such as "de_DE.UTF-8": 1 for German, 2 for Czech, 0 (English)
// for any other and for none.
int SpracheAusLocale(const std::string& locale);

// The per-language file suffix: ".en", ".de", ".cz" (".en" outside 0..2).
std::string SprachEndung(int sprache);

// Empties the language table, selects English and switches localization on.
void LocalizationResetForTest();
