// SPDX-License-Identifier: GPL-3.0-or-later
// The user's folders: creating them, filling them with the shipped default files, and
// listing them.
#pragma once

#include <string>
#include <vector>

// Sets TaktePfad, BenutzerPfad and EinstellungsPfad; creates the first two (with parents).
void LegeOrdnerAn();

// On a first start (no settings file) or when the settings say Reset=YES (any letter
// case), creates the settings folder and copies every entry of "Setup.Lst": a plain name
// to the settings folder, "DOC=" + name to BenutzerPfad. Then forgets the cached settings.
// Returns how many entries could not be copied; their names go to `fehlgeschlagen`.
int KopiereStandardDateien(std::vector<std::string>* fehlgeschlagen = nullptr);

// Copies every lesson named in "UebungsListe.Lst" to BenutzerPfad, over what is there.
// Returns how many could not be copied; their names go to `fehlgeschlagen`.
int KopiereUebungen(std::vector<std::string>* fehlgeschlagen = nullptr);

// The entries of a copy list, one a line. The lists are 8-bit or UTF-8 with a byte-order
// mark; blank lines name nothing. Names are not trimmed: lesson names end in " .LSN".
std::vector<std::string> KopierListenEintraege(const std::string& bytes);

// Copies the default-data member name + language suffix of AktSprache to
// EinstellungsPfad + name. 1 on success, 0 when it could not be copied.
int KopiereSprachDatei(const std::string& name);

// The names in the folder (sorted by name) that do not begin with "." and whose
// extension equals `endung` without regard to letter case ("LSN" or ".LSN").
std::vector<std::string> DateienMitEndung(const std::string& ordner, const std::string& endung);
