// SPDX-License-Identifier: GPL-3.0-or-later
// Making the thumbnails of the bar library, one per tick.
#include "notation/muster_bild.h"

#include "bars/datei_namen.h"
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
constexpr int kLetztesBenutzerMuster = 999;  // the user's bar 399
constexpr int kFotoBreite = 340;

int muster = 0;            // the built-in bar made last
int64_t naechsteZeit = 0;  // the next built-in thumbnail is due after this
int benutzerMuster = 0;    // 600 + the user's bar made last

bool LaedtImHintergrund() { return AktModus == kIdle || AktModus == kSuche; }

void AlleGemacht(const char* meldung) {
  SetzeStatusText(meldung);
  MdiGadgets::SchalteMenu(MdiGadgets::MENU_LESSON, true);
}

void Aufraeumen() {
  BildBreite = 950;
  NamenAnzeigen = 0;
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
  NamenAnzeigen = 1;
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
  return foto;
}

void LadeNaechstesMuster() {
  if (!(Millisecs() > naechsteZeit) || !LaedtImHintergrund()) return;
  if (muster > kLetztesMuster) return;
  ++muster;
  if (muster > kLetztesMuster) return;
  if (muster == kLetztesMuster) {
    AlleGemacht("{{All patterns loaded!}}");
    BenutzerMusterPhase = 1;
  }
  const std::string datei = "Takt0000" + std::to_string(muster) + ".tkt";
  platform::Image bild = MusterBildErstellen(TaktePfad + datei);
  if (muster % 13 == 0) SetzeStatusText(ErsetzePlatzhalter("{{Loading pattern [*]...}}", datei));
  if (!bild.Empty()) {
    MusterBilder[muster] = bild;
    naechsteZeit = Millisecs() + 1;
  }
  Aufraeumen();
}

void LadeNaechstesBenutzerMuster() {
  if (!LaedtImHintergrund() || BenutzerMusterPhase == 0) return;
  // A new request starts over from bar 0, even when it comes while the last bar is due.
  if (BenutzerMusterPhase == 1) {
    BenutzerMusterPhase = 2;
    benutzerMuster = kBenutzerMusterAnfang;
  } else {
    ++benutzerMuster;
  }
  if (benutzerMuster >= kLetztesBenutzerMuster) {
    benutzerMuster = kLetztesBenutzerMuster;
    AlleGemacht("{{Additional patterns added!}}");
    BenutzerMusterPhase = 0;
  }
  const std::string datei =
      std::string("Takt") + Inhaber + std::to_string(benutzerMuster - kBenutzerMusterAnfang) + ".tkt";
  platform::Image bild = MusterBildErstellen(TaktePfad + datei);
  if (benutzerMuster % 13 == 0) SetzeStatusText(ErsetzePlatzhalter("{{Loading user pattern [*]...}}", datei));
  if (!bild.Empty()) MusterBilder[benutzerMuster] = bild;
  Aufraeumen();
}

void MusterLadenResetForTest() {
  muster = 0;
  naechsteZeit = 0;
  benutzerMuster = 0;
}

int MusterLadenStand() { return muster; }
