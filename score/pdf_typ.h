// SPDX-License-Identifier: GPL-3.0-or-later
// PDF_TYP: the score as cairo draws it. A document (a PDF file or up to nine preview page
// images), the page cursor that places bar after bar in lines and pages, the picture
// elements drawn as vectors, and the texts that are drawn when their page ends.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/png_image.h"

// One text of the current page, drawn when the page ends.
struct WorkAroundType {
  float X = 0;
  float Y = 0;
  std::string T;
  float b = 1;  // text scale
  float h = 0;  // colour code; kept, but texts are always black on paper
};

inline constexpr int kPdfVorschauSeiten = 9;

// The preview pages of the score view, page 0 first; empty pictures where there is none.
extern platform::Image PdfVorschau[kPdfVorschauSeiten];

class PDF_TYP {
 public:
  static inline cairo_t* PdfKontext = nullptr;
  static inline int PdfX = 0;  // left edge of the next bar
  static inline int PdfY = 0;  // top of the current score line
  static inline float PdfMassstab = 0.5f;
  static inline int PdfZeilenAbstand = 250;
  static inline int PdfVorschauModus = 0;  // 1 while preview pages are drawn
  static inline int PdfSeite = 0;          // the preview page being drawn
  static inline std::vector<WorkAroundType> WorkAroundListe;

  // Page size in drawing units before the scale: the millimetres of A4.
  static constexpr float kSeiteBreite = 210.0f;
  static constexpr float kSeiteHoehe = 297.0f;
  // The PDF page itself is a real A4 page in points; the layout is scaled onto it.
  static constexpr double kA4Breite = 595.0;
  static constexpr double kA4Hoehe = 842.0;
  // Pixels of a preview page per drawing unit of A4: pages sharp enough to read.
  static constexpr float kVorschauFaktor = 3.0f;
  // Lines end this far (in drawing units) before the paper's right edge, so a printer
  // can print their end.
  static constexpr int kRandRechts = 20;

  // Starts a document: preview 1 starts preview pages, otherwise a PDF file. 1 when the
  // document could be started; 0 when the file cannot be created (nothing is drawn then).
  static int CreatePDF(const std::string& datei, float scale, int preview);
  static int CreateFirstPreview(float scale);
  static int CreateNextPreview();
  // Ends the document: the pending texts, then the last preview page stored or the PDF
  // page shown and the file finished. 1 when the document is complete and sound.
  static int FinishPDF();
  // Drops a started document without finishing it (a new one replaces it).
  static void Verwerfen();
  // 1 while a document is open.
  static int Offen();
  // 1 when a preview needed more pages than there are places for; those pages are drawn
  // into nothing.
  static int VorschauVoll();
  // Why the last PDF document failed ("" when it did not).
  static std::string FehlerText();

  // A bar's staff on the page, with line and page breaks for a new bar (x1 = -1), and its
  // staff lines. x2 is the bar's end in screen pixels.
  static int NotenZeilen(float x1, float y, float x2, int systems);
  // The cursor past a bar that ends at w screen pixels.
  static int SetZeile(int w);
  // One picture element (screen pixels; texts come as kind 1105).
  static int Male(float x, float y, int kind, float b, float h, const std::string& text, int tie);
  // A text shown above the next bar's staff (its number in the lesson), followed by one in
  // small print (its file name); set before the bar is handed over, used by NotenZeilen.
  static void SetzeTaktTitel(const std::string& titel, const std::string& klein = "");

  // The drawing primitives, in page units.
  static void NotenBauch(float x, float y);
  static void HalbeBauch(float x, float y);
  static void GanzeBauch(float x, float y);
  static void NotenHals(float x, float y, float l);
  static void Fahne(float x, float y, int n);
  static void Balken(float x, float y, float dx, float dy);
  static void Pause(float x, float y, int n);
  static void Schluessel(float x, float y);
  static void MalKlammer(float x, float y);
  static void TaktStriche(float x, float y, float w, float l);
  static void PauseBlock(float x, float y);
  static void CStrich(float x, float y);
  static void EinPunkt(float x, float y, float r);
  static void CairoHalteBogen(float x, float y, float b);
  static void Triole(float x, float y, float b);

  // The deferred texts.
  static void AddWorkAroundText(float x, float y, const std::string& t, float b, float h);
  static void DoWorkAroundListe();
  static void WorkAroundTextStart();
  static void WorkAroundTextOut(float x, float y, const std::string& t, float b, float h);
  static void WorkAroundTextFinish();

  // Page x of a screen x of the current bar (a bar too wide for a line is narrowed).
  static float SeitenX(float x);
  // Horizontal factor of the current bar (1 unless it was narrowed).
  static float Stauchung();

  static void ResetForTest();
};
