// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts of PDF_TYP share among themselves: the page break, the font, and the
// pictures of the score.
#pragma once

#include <cairo.h>

#include <string>

// Ends the current page (its texts drawn, a preview page stored) and begins the next.
void PdfNeueSeite();

// Selects the text font ("arial": the shipped Liberation Sans) at the size on the context.
void PdfSchrift(cairo_t* cr, double groesse);

// Paints one of the score's pictures at the context's origin ("daten/..." in the default
// data, loaded once). Nothing is drawn when the picture cannot be loaded.
void PdfBild(cairo_t* cr, const char* name);

// How far below a text's place its baseline lies, for a text of the scale.
float PdfGrundlinie(float scale);

// The document becomes a handout: the lesson's title, its level and a line for the
// student's name and the date atop the first page (the first line of bars moves down), and
// a page number at the foot of every page until the document is dropped or replaced.
void PdfHandzettelBeginnt(const std::string& titel, int level);
// The current page's number, added to its texts (only in a handout).
void PdfSeitenFuss();
void PdfHandzettelEnde();
