// SPDX-License-Identifier: GPL-3.0-or-later
// The score's documents: a PDF file of A4 pages, or preview pages as images; starting,
// turning and finishing pages.
#include <cairo-pdf.h>

#include <string>

#include "score/pdf_intern.h"
#include "score/pdf_typ.h"

platform::Image PdfVorschau[kPdfVorschauSeiten];

namespace {

cairo_surface_t* flaeche = nullptr;  // the PDF surface, or the preview page being drawn
bool vorschauVoll = false;
std::string fehler;

constexpr int kRandLinks = 40;
constexpr int kErsteZeile = 85;  // the first line of the first page (and of every preview page)
constexpr int kFolgeZeile = 40;  // the first line of a later PDF page
constexpr double kSchriftGroesse = 25;

void Ende() {
  if (PDF_TYP::PdfKontext) cairo_destroy(PDF_TYP::PdfKontext);
  PDF_TYP::PdfKontext = nullptr;
  if (flaeche) cairo_surface_destroy(flaeche);
  flaeche = nullptr;
}

// The page's drawing units: the layout's A4 millimetres scaled to the surface, then the
// score's own scale.
void Massstab(double seitenFaktor) {
  cairo_matrix_t m;
  const double s = seitenFaktor * PDF_TYP::PdfMassstab;
  cairo_matrix_init_scale(&m, s, s);
  cairo_set_matrix(PDF_TYP::PdfKontext, &m);
}

// The page image just drawn goes into its place, if there is one left.
void VorschauSeiteAblegen() {
  if (!flaeche) return;
  cairo_surface_flush(flaeche);
  if (PDF_TYP::PdfSeite < kPdfVorschauSeiten) {
    PdfVorschau[PDF_TYP::PdfSeite] = platform::Image::Adopt(flaeche);
  } else {
    vorschauVoll = true;
    cairo_surface_destroy(flaeche);
  }
  flaeche = nullptr;
}

bool Kaputt(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return false;
  fehler = cairo_status_to_string(status);
  return true;
}

}  // namespace

int PDF_TYP::CreatePDF(const std::string& datei, float scale, int preview) {
  Verwerfen();
  if (preview == 1) return CreateFirstPreview(scale);
  PdfVorschauModus = 0;
  PdfMassstab = scale;
  vorschauVoll = false;
  fehler.clear();
  WorkAroundListe.clear();
  flaeche = cairo_pdf_surface_create(datei.c_str(), kA4Breite, kA4Hoehe);
  if (Kaputt(cairo_surface_status(flaeche))) {
    Ende();
    return 0;
  }
  cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_CREATOR, "Tappwerk");
  PdfKontext = cairo_create(flaeche);
  Massstab(kA4Breite / kSeiteBreite);
  PdfX = kRandLinks;
  PdfY = kErsteZeile;
  return 1;
}

int PDF_TYP::CreateFirstPreview(float scale) {
  PdfVorschauModus = 1;
  PdfSeite = 0;
  PdfMassstab = scale;
  vorschauVoll = false;
  fehler.clear();
  WorkAroundListe.clear();
  for (platform::Image& seite : PdfVorschau) seite = platform::Image();
  return CreateNextPreview();
}

int PDF_TYP::CreateNextPreview() {
  if (PdfKontext) cairo_destroy(PdfKontext);
  PdfKontext = nullptr;
  if (flaeche) cairo_surface_destroy(flaeche);
  flaeche = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kSeiteBreite * kVorschauFaktor),
                                       static_cast<int>(kSeiteHoehe * kVorschauFaktor));
  PdfKontext = cairo_create(flaeche);
  Massstab(kVorschauFaktor);
  PdfX = kRandLinks;
  PdfY = kErsteZeile;
  PdfSchrift(PdfKontext, kSchriftGroesse);
  return 1;
}

void PdfNeueSeite() {
  PdfSeitenFuss();
  PDF_TYP::WorkAroundTextFinish();
  if (PDF_TYP::PdfVorschauModus == 1) {
    VorschauSeiteAblegen();
    PDF_TYP::CreateNextPreview();
    PDF_TYP::PdfSeite += 1;
  } else {
    cairo_show_page(PDF_TYP::PdfKontext);
    PDF_TYP::PdfY = kFolgeZeile;
  }
}

int PDF_TYP::FinishPDF() {
  if (!PdfKontext) return 0;
  PdfSeitenFuss();
  WorkAroundTextFinish();
  if (PdfVorschauModus == 1) {
    cairo_destroy(PdfKontext);
    PdfKontext = nullptr;
    VorschauSeiteAblegen();
    return 1;
  }
  cairo_show_page(PdfKontext);
  const bool kontextKaputt = Kaputt(cairo_status(PdfKontext));
  cairo_destroy(PdfKontext);
  PdfKontext = nullptr;
  cairo_surface_finish(flaeche);
  const bool dateiKaputt = Kaputt(cairo_surface_status(flaeche));
  cairo_surface_destroy(flaeche);
  flaeche = nullptr;
  return kontextKaputt || dateiKaputt ? 0 : 1;
}

void PDF_TYP::Verwerfen() {
  // A PDF surface writes its file when it goes; what it wrote is incomplete and nobody
  // will copy it, but it must not stay open.
  Ende();
  PdfHandzettelEnde();
  WorkAroundListe.clear();
}

int PDF_TYP::Offen() { return PdfKontext ? 1 : 0; }

int PDF_TYP::VorschauVoll() {
  return PdfVorschauModus == 1 && (vorschauVoll || PdfSeite >= kPdfVorschauSeiten) ? 1 : 0;
}

std::string PDF_TYP::FehlerText() { return fehler; }

void PDF_TYP::ResetForTest() {
  Verwerfen();
  for (platform::Image& seite : PdfVorschau) seite = platform::Image();
  PdfX = PdfY = 0;
  PdfMassstab = 0.5f;
  PdfVorschauModus = 0;
  PdfSeite = 0;
  vorschauVoll = false;
  fehler.clear();
}
