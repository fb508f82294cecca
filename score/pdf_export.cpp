// SPDX-License-Identifier: GPL-3.0-or-later
// The export of a lesson into a score, step by step, and moving the finished PDF into
// place.
#include "score/pdf_export.h"

#include <cerrno>
#include <cstdio>
#include <limits>
#include <string>

#include "bars/datei_namen.h"
#include "bars/lektion.h"
#include "bars/save_typ.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/mdi_gadgets.h"
#include "base/status_line.h"
#include "notation/bild_element.h"
#include "notation/geometrie.h"
#include "platform/files.h"
#include "platform/system_viewer.h"
#include "practice/timer_takt.h"
#include "score/cairo_bild.h"
#include "score/pdf_intern.h"
#include "score/pdf_typ.h"

std::string PdfLektion;
int PdfSchritt = 0;
int PdfAnzahl = 0;

namespace {

// Staves of about 9 mm, as in printed music: several bars to a line, several lines to a
// page.
constexpr float kPdfMassstab = 0.21f;
// The score's geometry (staff spacing, heads, texts) is made for bars laid out at this
// scale, whatever the window's size would choose.
constexpr int kLayoutMassstab = 10;

std::string ziel;          // where the PDF goes when it is done
bool abgebrochen = false;  // ended before its last step
bool geschrieben = false;
bool eigeneLektion = false;  // the score is loading its own lesson right now
std::string meldung;
std::vector<std::string> fehlend;

void Melde(const std::string& text) {
  meldung = text;
  SetzeStatusText(text);
}

std::string FehlendText() {
  std::string liste;
  for (const std::string& name : fehlend) liste += (liste.empty() ? "" : ", ") + name;
  return liste;
}

// Moves the working file to the target, saved as every other file is: written beside the
// target (a link's target, for a link) and renamed over it, so the target is the old file or
// the whole new one and a link stays a link. The working file goes either way.
bool Verschieben(const std::string& von, const std::string& nach, std::string* fehler) {
  const auto bytes = platform::ReadFile(von, std::numeric_limits<size_t>::max());
  bool ok = bytes.has_value();
  if (!ok && fehler) *fehler = "cannot read " + von;
  if (ok) ok = platform::WriteFileAtomic(nach, *bytes, fehler);
  platform::RemoveFile(von);
  return ok;
}

void Beenden() {
  const bool vorschau = PDF_TYP::PdfVorschauModus == 1;
  const bool voll = PDF_TYP::VorschauVoll() == 1;
  PdfSchritt = 0;
  const bool fertig = PDF_TYP::FinishPDF() == 1;
  if (vorschau) {
    if (voll) {
      Melde("{{The preview shows the first nine pages only}}");
    } else {
      VorschauFertig();
    }
    return;
  }
  if (!fertig) {
    platform::RemoveFile(PdfArbeitsDatei());
    Melde(ErsetzePlatzhalter("{{The PDF could not be written: [*]}}", PDF_TYP::FehlerText()));
    return;
  }
  if (abgebrochen) {
    platform::RemoveFile(PdfArbeitsDatei());
    Melde("{{PDF export cancelled}}");
    return;
  }
  KopierePdf();
}

}  // namespace

std::string PdfArbeitsDatei() { return EinstellungsPfad + "preview.pdf"; }

int ZeigeAlleTakteAlsPdf(const std::string& lektion, int preview) {
  return PdfExportStarten(lektion, preview, AktDatei);
}

int PdfExportStarten(const std::string& lektion, int preview, const std::string& nach) {
  if (GrossEndung(lektion) != "LSN") return 0;
  // A new export replaces a running one; a PDF of the old one is not written.
  if (PdfSchritt > 0 && PDF_TYP::PdfVorschauModus == 0) Melde("{{PDF export cancelled}}");
  PDF_TYP::Verwerfen();
  if (preview == 1) VorschauZumAnfang();
  PdfSchritt = 0;
  abgebrochen = false;
  geschrieben = false;
  fehlend.clear();

  // Loading a lesson runs the bar search, which tells the score that a search begins: the
  // score's own lesson is no new search and must not drop the pages it shows.
  eigeneLektion = true;
  SaveTyp::LoadLektionFromKlartext(lektion);
  eigeneLektion = false;
  SetzeMassstabFest(kLayoutMassstab);
  PdfLektion = lektion;
  ziel = preview == 1 ? std::string() : nach;
  if (preview != 1) platform::MakeFolders(EinstellungsPfad);
  if (PDF_TYP::CreatePDF(PdfArbeitsDatei(), kPdfMassstab, preview) != 1) {
    Melde(ErsetzePlatzhalter("{{The PDF could not be written: [*]}}", PDF_TYP::FehlerText()));
    return 0;
  }
  const int level = IniClass::Value(lektion, "General", "Level");
  PdfHandzettelBeginnt(LektionsTitel(), level > 0 ? level : 1);
  MdiGadgets::SchalteWerkzeug(MdiGadgets::TOOL_SAVE, true);
  // The tick's hooks are a dynamic object that tests reset: installed as the export
  // starts, the step is there whenever one runs.
  TimerTaktHooks.PdfSchritt = &PdfTimerSchritt;
  PdfAnzahl = StepAnzahl;
  PdfSchritt = 1;
  return 1;
}

int PdfSchrittAusfuehren() {
  if (PdfSchritt <= 0) return 0;
  // A preview has places for nine pages; once they are full the rest is not drawn.
  if (PdfSchritt > PdfAnzahl || PDF_TYP::VorschauVoll() == 1) {
    Beenden();
    return 1;
  }
  // The window may have been resized since the last step.
  SetzeMassstabFest(kLayoutMassstab);
  SystemAbstand = 20;
  std::string name;
  for (const LektionTyp& step : LektionsListe) {
    if (step.Nr == PdfSchritt) name = step.Datei;
  }
  if (SaveTyp::VerwendeDiesenTakt(PdfSchritt) == 1) {
    PDF_TYP::SetzeTaktTitel(std::to_string(PdfSchritt), name);
    BildElement::DrawPDF();
  } else {
    // What is laid out is still the previous bar: nothing of it may appear here.
    fehlend.push_back(name);
  }
  PdfSchritt += 1;
  return 1;
}

void PdfTimerSchritt() {
  if (PdfSchritt <= 0) return;
  if (MdiGadgets::PdfFortschritt && PdfAnzahl > 0) {
    const float rest = 1.0f - static_cast<float>(PdfSchritt) / static_cast<float>(PdfAnzahl);
    MdiGadgets::PdfFortschritt->SetProgress(rest > 0 ? static_cast<int>(rest * 100.0f) : 0);
  }
  PdfSchrittAusfuehren();
}

void PdfExportZuEnde() {
  while (PdfSchritt > 0) PdfSchrittAusfuehren();
}

int KopierePdf() {
  if (PDF_TYP::PdfVorschauModus == 1) return 0;
  if (GrossEndung(ziel) != "PDF") {
    Melde("{{A PDF name must end in .pdf}}");
    return 0;
  }
  std::string fehler;
  if (!Verschieben(PdfArbeitsDatei(), ziel, &fehler)) {
    Melde(ErsetzePlatzhalter("{{The PDF could not be written: [*]}}", NurDateiName(ziel) + ": " + fehler));
    return 0;
  }
  geschrieben = true;
  std::string text = ErsetzePlatzhalter("{{PDF saved as '[*]'}}", NurDateiName(ziel)) + ".";
  if (!fehlend.empty()) text += " " + ErsetzePlatzhalter("{{Bars left out: [*]}}", FehlendText()) + ".";
  // The file is there either way; the user is told when no program could show it.
  SystemViewer* viewer = AktuellerSystemViewer();
  if (viewer && !viewer->Oeffne(ziel)) text += " " + Lokalisiere("{{No program was found to show it}}") + ".";
  Melde(text);
  return 1;
}

void PdfSucheBeginnt() {
  if (eigeneLektion) return;
  PdfExportAbbrechen();
  for (platform::Image& seite : PdfVorschau) seite = platform::Image();
}

void PdfExportAbbrechen() {
  if (PdfSchritt <= 0) return;
  abgebrochen = true;
  PdfSchritt = PdfAnzahl + 1;
  PdfSchrittAusfuehren();
}

bool PdfGeschrieben() { return geschrieben; }
std::string PdfMeldung() { return meldung; }
const std::vector<std::string>& PdfFehlendeTakte() { return fehlend; }

void PdfExportResetForTest() {
  PDF_TYP::ResetForTest();
  PdfLektion.clear();
  PdfSchritt = PdfAnzahl = 0;
  ziel.clear();
  abgebrochen = geschrieben = false;
  meldung.clear();
  fehlend.clear();
}
