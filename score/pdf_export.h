// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a lesson into a score: every step's bar laid out as on screen and handed to the
// score, one step per timer tick, as preview pages or as a PDF file that is moved to the
// name the user chose and opened with the desktop's viewer.
#pragma once

#include <string>
#include <vector>

extern std::string PdfLektion;  // the lesson of the score
extern int PdfSchritt;          // next step to draw; 0 = no export running
extern int PdfAnzahl;           // steps of the lesson

// Starts the export of a lesson (a file whose extension is not LSN is ignored): preview 1
// makes the preview pages of the score view, preview 0 the PDF file for the name in
// AktDatei. 1 when an export was started.
int ZeigeAlleTakteAlsPdf(const std::string& lektion, int preview);
// The same for a PDF with the given target (the command line).
int PdfExportStarten(const std::string& lektion, int preview, const std::string& ziel);

// One step of a running export: the next bar, or the end of the document.
int PdfSchrittAusfuehren();
// What the timer tick does while an export runs: the progress bar, then one step.
void PdfTimerSchritt();
// Runs the remaining steps at once.
void PdfExportZuEnde();

// The finished PDF moved to its target and opened with the viewer (not for a preview, and
// only for a target whose extension is PDF). 1 when it was moved.
int KopierePdf();

// Ends a running export at once. The document is closed with the pages made so far, but a
// PDF cut short this way never replaces the user's file.
void PdfExportAbbrechen();

// A bar search begins: a running export ends and the preview pages are dropped, unless the
// lesson being loaded is the score's own.
void PdfSucheBeginnt();

// The file the PDF is drawn into before it is moved into place: "preview.pdf" in the
// settings folder.
std::string PdfArbeitsDatei();

// The outcome of the last export that ended: written to its target, and the message
// shown for it (also when it failed).
bool PdfGeschrieben();
std::string PdfMeldung();
// Bars of the lesson that could not be loaded and were left out of the last export.
const std::vector<std::string>& PdfFehlendeTakte();

void PdfExportResetForTest();
