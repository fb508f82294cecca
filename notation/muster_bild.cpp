// SPDX-License-Identifier: GPL-3.0-or-later
// Making the thumbnails of the bar library, in time-bounded slices.
#include "notation/muster_bild.h"

#include <vector>

#include "bars/benutzer_takte.h"
#include "bars/datei_namen.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/muster_bilder.h"
#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/localization.h"
#include "base/mdi_gadgets.h"
#include "base/status_line.h"
#include "notation/bild_element.h"
#include "notation/bilder.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/takt_foto.h"
#include "notation/takt_malen.h"
#include "notation/takt_rahmen.h"
#include "platform/canvas.h"
#include "platform/clock.h"

namespace {

constexpr int kIdle = 0, kSuche = 11;
constexpr int kLetztesMuster = 600;
constexpr int kLetzteBenutzerNummer = 399;
constexpr int kFotoBreite = 340;
constexpr int kNamensBand = 12;          // pixels below the bar for its name
constexpr double kNamensGroesse = 0.26;  // of the text font

int muster = 0;                    // the built-in bar made last
std::vector<int> benutzerNummern;  // the user's bars still to be made, in order
size_t benutzerNaechster = 0;      // index into benutzerNummern
int gezeigterStand = -1;           // the percentage the status line shows

bool LaedtImHintergrund() { return AktModus == kIdle || AktModus == kSuche; }

std::string eigenerText;  // what the loading last put into the status line

// The status line is the loading's only while it shows nothing else: a message of the user's
// work is never overwritten by it, nor wiped when it ends.
void Melde(const std::string& text) {
  if (!StatusText().empty() && StatusText() != eigenerText) return;
  eigenerText = Lokalisiere(text);
  SetzeStatusText(text);
}

void AlleGemacht() {
  // Done: nothing to tell, nothing to wait for.
  if (!eigenerText.empty() && StatusText() == eigenerText) SetzeStatusText("");
  eigenerText.clear();
  MdiGadgets::SchalteMenu(MdiGadgets::MENU_LESSON, true);
  if (Gadget* eintrag = MdiGadgets::Menu[MdiGadgets::MENU_LESSON]) eintrag->SetTip("");
}

void Aufraeumen() {
  BildBreite = 950;
  NamenAnzeigen = 0;
}

// While the library is prepared (and "Create exercise" waits for it), the status line says
// so and how far, in steps of ten percent.
void ZeigeStand() {
  const int prozent = muster * 100 / kLetztesMuster / 10 * 10;
  if (prozent == gezeigterStand) return;
  gezeigterStand = prozent;
  Melde(ErsetzePlatzhalter("{{Preparing the bar library: [*] %}}", std::to_string(prozent)));
}

void NaechstesEingebautes() {
  ++muster;
  const std::string datei = "Takt0000" + std::to_string(muster) + ".tkt";
  platform::Image bild = MusterBildErstellen(TaktePfad + datei);
  if (!bild.Empty()) MusterBilder[muster] = bild;
  Aufraeumen();
  if (muster == kLetztesMuster) {
    gezeigterStand = -1;
    AlleGemacht();
    BenutzerMusterPhase = 1;
  }
}

// A new request (a bar may have been saved) lists the folder afresh; pictures of bars no
// longer there are dropped, and those kept by name are made again when next needed.
void BenutzerRundeBeginnen() {
  BenutzerMusterPhase = 2;
  EigeneMusterVergessen();
  benutzerNummern = BenutzerTaktNummern(0, kLetzteBenutzerNummer);
  benutzerNaechster = 0;
  std::vector<bool> da(kLetzteBenutzerNummer + 1, false);
  for (int n : benutzerNummern) da[n] = true;
  for (int n = 0; n <= kLetzteBenutzerNummer; ++n) {
    if (!da[n]) MusterBilder[kBenutzerMusterAnfang + n] = platform::Image{};
  }
}

void NaechstesBenutzerMuster() {
  if (BenutzerMusterPhase == 1) BenutzerRundeBeginnen();
  if (benutzerNaechster < benutzerNummern.size()) {
    const int n = benutzerNummern[benutzerNaechster++];
    platform::Image bild = MusterBildErstellen(TaktePfad + BenutzerTaktName(n));
    MusterBilder[kBenutzerMusterAnfang + n] = bild;
    Aufraeumen();
  }
  if (benutzerNaechster >= benutzerNummern.size() && BenutzerMusterPhase == 2) {
    AlleGemacht();
    BenutzerMusterPhase = 0;
  }
}

// What a thumbnail is labelled with: a built-in bar by its number, any other by its file
// name without the extension.
std::string MusterName(const std::string& datei) {
  const int nummer = EingebauteNummer(datei);
  if (nummer >= 0) return std::to_string(nummer);
  const size_t punkt = datei.find_last_of('.');
  return punkt == std::string::npos ? datei : datei.substr(0, punkt);
}

// The picture with a band below it that carries the name, small and dark grey, cut at the
// picture's width.
platform::Image MitNamensBand(const platform::Image& foto, const std::string& name) {
  if (foto.Empty()) return foto;
  platform::Canvas band(foto.Width(), foto.Height() + kNamensBand);
  if (!band.Ok()) return foto;
  band.SetBlend(platform::Blend::kAlpha);
  band.SetColor(255, 255, 255);
  band.DrawImage(foto, 0, 0);
  band.SetFont(Schrift);
  band.SetScale(kNamensGroesse, kNamensGroesse);
  band.SetColor(90, 90, 90);
  band.DrawText(name, 2, foto.Height() + (kNamensBand - band.TextHeight()) / 2);
  return band.Grab(0, 0, foto.Width(), foto.Height() + kNamensBand);
}

}  // namespace

platform::Image MusterBildErstellen(const std::string& pfad) {
  std::string quelle = pfad;
  const std::string name = NurDateiName(pfad);
  if (EingebauteNummer(name) >= 0) {
    quelle = DatenPfad + name;
  } else if (!ApiClass::FileExists(pfad)) {
    return {};
  }
  ErwartungenAn = 0;
  // The name goes into a band of its own below the bar: drawn in the bar's head room it
  // met the clef's "8" and the stems.
  NamenAnzeigen = 0;
  SetzeMassstab(4);
  BildBreite = 330;
  if (!SaveTyp::LoadTaktFromKlartext(quelle)) return {};

  // A canvas of its own, transparent around the notes: the strips show the thumbnail on
  // white, or on yellow for the chosen step, and the window's canvas is left as it is.
  platform::Canvas bild(TaktBildBreite() + 40, TaktBildHoehe() + 40);
  if (!bild.Ok()) return {};
  platform::Canvas* vorher = &Leinwand();
  SetzeLeinwand(&bild);
  bild.SetBlend(platform::Blend::kAlpha);
  UebungLaeuft = 0;
  bild.SetColor(255, 255, 255);
  BildElement::DrawAll();
  platform::Image foto = TaktFoto(kFotoBreite);
  SetzeLeinwand(vorher);
  Aufraeumen();
  return MitNamensBand(foto, MusterName(name));
}

bool MusterLadenOffen() { return muster < kLetztesMuster || BenutzerMusterPhase != 0; }

void LadeMusterImHintergrund(double budgetMs) {
  if (!LaedtImHintergrund() || !MusterLadenOffen()) return;
  const double ende = MillisecsGenau() + budgetMs;
  do {
    if (muster < kLetztesMuster) {
      NaechstesEingebautes();
      if (muster < kLetztesMuster) ZeigeStand();
    } else {
      NaechstesBenutzerMuster();
    }
  } while (MusterLadenOffen() && MillisecsGenau() < ende);
}

void MusterFuerLektion() {
  if (AktModus != kSuche) return;
  for (const LektionTyp& step : LektionsListe) {
    if (step.Datei.empty() || MusterVon(step.Datei)) continue;
    if (!IstReinerDateiName(step.Datei)) continue;
    platform::Image bild = MusterBildErstellen(TaktePfad + step.Datei);
    Aufraeumen();
    if (!bild.Empty()) SetzeMuster(step.Datei, bild);
  }
}

void MusterLadenResetForTest() {
  muster = 0;
  benutzerNummern.clear();
  benutzerNaechster = 0;
  gezeigterStand = -1;
  eigenerText.clear();
}

int MusterLadenStand() { return muster; }
