// SPDX-License-Identifier: GPL-3.0-or-later
// "tappwerk pdf": a lesson's score as a PDF file, for handouts.
#include "app/pdf_command.h"

#include <iostream>
#include <string>

#include "app/command_line.h"
#include "bars/datei_pruefung.h"
#include "bars/gesamt_takte.h"
#include "bars/modus_flags.h"
#include "base/datei_auswahl.h"
#include "base/kopiere.h"
#include "base/localization.h"
#include "score/pdf_export.h"

namespace {

int Gebrauch(const std::string& fehler) {
  if (!fehler.empty()) std::cerr << "tappwerk pdf: " << fehler << "\n";
  std::cerr << "usage: tappwerk pdf LESSON OUT.pdf\n"
            << "  LESSON: a lesson file (.LSN); its bars are read as the program reads them\n"
            << "  OUT.pdf: the score, A4 pages\n";
  return 2;
}

}  // namespace

int RunPdfCommand(int argc, char** argv) {
  if (argc != 4) return Gebrauch(argc < 4 ? "a lesson and an output file are needed" : "too many arguments");
  const std::string lektion = argv[2], ziel = argv[3];
  if (GrossEndung(lektion) != "LSN") return Gebrauch(lektion + ": not a lesson (.LSN)");
  if (GrossEndung(ziel) != "PDF") return Gebrauch(ziel + ": the output name must end in .pdf");

  // The folders (the user's bars, the settings folder for the working file) and the
  // built-in bars; nothing else of the user's is created or copied.
  LegeOrdnerAn();
  LadeGesamtDatei();
  EinstellungenBereitstellen();  // the counting style as the program would find it
  AktModus = 0;
  UebungLaeuft = 0;
  Justiermodus = 0;

  const PruefErgebnis pruefung = PruefeLektionsDatei(lektion);
  if (!pruefung.gueltig) {
    for (const std::string& zeile : pruefung.zeilen) {
      if (zeile.find("invalid") != std::string::npos) std::cerr << "tappwerk pdf: " << zeile << "\n";
    }
    return 1;
  }
  if (PdfExportStarten(lektion, 0, ziel) != 1) {
    std::cerr << "tappwerk pdf: " << Lokalisiere(PdfMeldung()) << "\n";
    return 1;
  }
  PdfExportZuEnde();
  if (!PdfGeschrieben()) {
    std::cerr << "tappwerk pdf: " << Lokalisiere(PdfMeldung()) << "\n";
    return 1;
  }
  return 0;
}
