// Token texts ("{{Speed}}") translated through the language files; English, German, Czech.
#pragma once

#include <string>

// Index of the active language: 0 English, 1 Deutsch, 2 Czech.
extern int AktSprache;

// Localizes every "{{token}}" of the text (nested, innermost first) with the active language.
std::string Lokalisiere(const std::string& text);

// Localizes text and value, then puts the value in place of the first "[*]" of the text.
std::string ErsetzePlatzhalter(const std::string& text, const std::string& value);

// The per-language file suffix: ".en", ".de", ".cz".
std::string SprachEndung(int sprache);
