// SPDX-License-Identifier: GPL-3.0-or-later
// "tappwerk check FILE...": checks bar and lesson files headless, as the program would
// read them (built-in bars from the library, lesson bars from the user's bar folder).
#include "app/check_command.h"

#include <iostream>

#include "bars/datei_pruefung.h"
#include "bars/gesamt_takte.h"
#include "base/kopiere.h"

int RunCheckCommand(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tappwerk check FILE...\n"
              << "  FILE: a bar file (.tkt, or a built-in name such as Takt0000123.tkt)\n"
              << "        or a lesson (.LSN, .LSNA)\n";
    return 2;
  }
  // Only what reading needs: the folders and the built-in library. Nothing is copied.
  LegeOrdnerAn();
  LadeGesamtDatei();
  bool alleGueltig = true;
  for (int i = 2; i < argc; ++i) {
    const PruefErgebnis ergebnis = PruefeDatei(argv[i]);
    for (const std::string& zeile : ergebnis.zeilen) std::cout << zeile << "\n";
    alleGueltig = alleGueltig && ergebnis.gueltig;
  }
  return alleGueltig ? 0 : 1;
}
