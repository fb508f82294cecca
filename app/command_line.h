// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers the command-line verbs share: numbers from the command line, the settings
// they read, and checking the bar they are given.
#pragma once

#include <string>

// A whole decimal number in the range, or false.
bool ZahlIn(const std::string& text, int von, int bis, int* wert);

// The user's settings, or the shipped defaults when there are none yet. Nothing is written:
// the defaults are only held in the settings cache for this run.
void EinstellungenBereitstellen();

// Checks a bar file or built-in name the way `tappwerk check` does; on failure prints
// "tappwerk VERB: reason" and returns false.
bool TaktIstGueltig(const std::string& verb, const std::string& takt);
