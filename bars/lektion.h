// SPDX-License-Identifier: GPL-3.0-or-later
// The current lesson: its steps (a bar, a tempo range, a drum pattern, a counting value
// each), their order, and the steps chosen last.
#pragma once

#include <string>
#include <vector>

struct LektionTyp {
  std::string Datei;  // bar file name, no folder
  int Tempo1 = 0;     // lower tempo; 0 keeps the bar's own
  int Tempo2 = 0;     // upper tempo
  int MetroAn = 0;
  int ZaehlenAn = 0;
  std::string Drum;  // drum pattern file name; empty = chosen by metre while practising
  int Benutzt = 0;
  int Erfolg = 0;
  int Nr = 0;  // 1 .. StepAnzahl
  // The step's bar could not be loaded when the lesson was opened for practice: the
  // choice of steps passes it by (bars/lade_hindernis.h).
  bool Fehlt = false;
};

// The title and level a lesson saved by the user carries for the lesson browser. The title
// goes under the key of the user's language and under the English key, which every
// language falls back to.
struct LektionsKopf {
  std::string Titel;
  int Level = 1;  // 1 .. 8
};

// More steps than a lesson file may ask for; a larger Steps value is cut to this.
inline constexpr int kMaxSteps = 999;

extern std::vector<LektionTyp> LektionsListe;
extern std::string LektionsName;  // file name without folder and extension
extern std::string LektionsPfad;  // the file the steps were read from
extern int Ablauf;                // 1 or 2 in order, anything else random
extern int StepAnzahl;
extern int AktStep;         // Nr of the step used last
extern int LetzteSteps[4];  // the step numbers chosen last, oldest first

// The key's value in the user's language (key + "_DE" or "_CZ"), else its English one
// (key + "_EN"). The key without a suffix is never read.
std::string LeseLokal(const std::string& datei, const std::string& sektion, const std::string& key);

// The step used last at the slowest tempo of its range. A run begins with it, so every
// fresh start of a lesson plays its first bar at the same tempo, the one the lesson starts
// at; later uses of a step draw their tempo from the range. A step that keeps its bar's own
// tempo keeps it.
void NimmAnfangsTempo();

// The loaded lesson as the user knows it: its name in the user's language, else its file
// name without folder and extension.
std::string LektionsTitel();
