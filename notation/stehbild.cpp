// SPDX-License-Identifier: GPL-3.0-or-later
// The kept picture of the standing bar and the frames made from it.
#include "notation/stehbild.h"

#include <algorithm>
#include <string>

#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_zustand.h"
#include "base/digest.h"
#include "base/gadget_fabrik.h"
#include "notation/bild_element.h"
#include "notation/geometrie.h"
#include "notation/leinwand.h"
#include "notation/notation_hooks.h"
#include "notation/pos_typ.h"
#include "notation/takt_malen.h"
#include "notation/takt_rahmen.h"

namespace {

// A digest of everything the standing part is painted from.
unsigned long long StehbildSchluessel(const platform::Canvas& c) {
  Digest s;
  for (double v :
       {1.0 * c.PixelWidth(), 1.0 * c.PixelHeight(), c.DeviceScale(), 1.0 * EreignisZahl(), 1.0 * AktModus,
        1.0 * Massstab, 1.0 * RandLinks, 1.0 * RandOben, 1.0 * BildBreite, 1.0 * BildHoehe, 1.0 * SystemOben,
        1.0 * SystemAbstand, 1.0 * ZweiSysteme, 1.0 * GezeigteSysteme(), 1.0 * FeldTaktLaenge(),
        1.0 * PosTyp::IstGelegt(), 1.0 * Justiermodus, 1.0 * AuswahlPos, 1.0 * AuswahlSystem}) {
    s.Zahl(v);
  }
  if (FeldTaktLaenge() >= 0 && PosTyp::IstGelegt()) {
    s.Zahl(PosTyp::GetXPos(0));
    s.Zahl(PosTyp::GetXPos(FeldTaktLaenge()));
  }
  s.Zahl(static_cast<double>(BildListe.size()));
  for (const BildElement& e : BildListe) {
    for (double v : {1.0 * e.X, 1.0 * e.Y, 1.0 * e.Typ, 1.0 * e.B, 1.0 * e.H, 1.0 * e.OriginalPos}) s.Zahl(v);
    s.Text(e.T);
    if (AuswahlPos >= 0) s.Zahl(PosTyp::WerStehtAufEchtPos(static_cast<int>(e.X)));
  }
  return s.Wert();
}

struct Stehbild {
  platform::Canvas bild{1, 1};
  const platform::Canvas* ziel = nullptr;    // the canvas the last frame went to
  const cairo_surface_t* flaeche = nullptr;  // and its surface (a resize makes a new one)
  bool gueltig = false;
  unsigned long long schluessel = 0;
  platform::Canvas::State nachGrund;         // the drawing state the standing part left
  std::vector<platform::PixelRect> zuletzt;  // what the last frame drew over it
  bool mitTrefferStand = false;              // the last frame knew what its hits were painted from
  unsigned long long trefferStand = 0;       // and this is it
  long gemalt = 0;
};

Stehbild& Kept() {
  static Stehbild s;
  return s;
}

bool MitGleicherDichte(platform::Canvas& bild, const platform::Canvas& c) {
  if (bild.DeviceScale() != c.DeviceScale() && !bild.SetDeviceScale(c.DeviceScale())) return false;
  if ((bild.Width() != c.Width() || bild.Height() != c.Height()) && !bild.Resize(c.Width(), c.Height()))
    return false;
  return bild.PixelWidth() == c.PixelWidth() && bild.PixelHeight() == c.PixelHeight();
}

// Paints the standing part into the kept picture. False when no picture of the canvas's
// size can be had.
bool GrundMalen(Stehbild& s, platform::Canvas& c) {
  if (!MitGleicherDichte(s.bild, c)) return false;
  s.bild.SetState(c.GetState());
  platform::Canvas* vorher = &Leinwand();
  SetzeLeinwand(&s.bild);
  MaleTaktGrund();
  SetzeLeinwand(vorher);
  s.nachGrund = s.bild.GetState();
  ++s.gemalt;
  return true;
}

}  // namespace

LeinwandAenderung MaleTaktMitStehbild() {
  platform::Canvas& c = Leinwand();
  Stehbild& s = Kept();
  LeinwandAenderung aenderung;
  const unsigned long long schluessel = StehbildSchluessel(c);
  const bool neu = !s.gueltig || s.ziel != &c || s.flaeche != c.Surface() || schluessel != s.schluessel ||
                   !s.bild.Ok() || s.bild.PixelWidth() != c.PixelWidth() ||
                   s.bild.PixelHeight() != c.PixelHeight();
  // Taken before the painting, which may act on it (drop the oldest pass, take the next bar).
  const bool mitStand = NotationHaken.TrefferStand != nullptr;
  const unsigned long long stand = mitStand ? NotationHaken.TrefferStand() : 0;
  if (neu) {
    s.gueltig = false;
    if (!GrundMalen(s, c) || !c.CopyFrom(s.bild)) {
      MaleTakt();  // no picture to keep: the plain way
      return aenderung;
    }
    s.gueltig = true;
    s.ziel = &c;
    s.flaeche = c.Surface();
    s.schluessel = schluessel;
  } else if (mitStand && s.mitTrefferStand && stand == s.trefferStand) {
    // The hits would be painted from what they were painted from last time: the canvas
    // already shows this frame.
    aenderung.alles = false;
    return aenderung;
  } else {
    c.CopyFrom(s.bild, s.zuletzt);
  }
  s.mitTrefferStand = mitStand;
  s.trefferStand = stand;
  c.SetState(s.nachGrund);
  std::vector<platform::PixelRect> jetzt;
  c.TrackDamage(&jetzt);
  MaleTaktTreffer();
  c.TrackDamage(nullptr);
  if (!neu) {
    // Only what differs from the last frame, operation by operation, reaches the screen.
    aenderung.alles = false;
    const size_t n = std::max(jetzt.size(), s.zuletzt.size());
    for (size_t i = 0; i < n; ++i) {
      const bool alt = i < s.zuletzt.size(), da = i < jetzt.size();
      if (alt && da && s.zuletzt[i] == jetzt[i]) continue;
      if (alt) aenderung.bereiche.push_back(s.zuletzt[i]);
      if (da) aenderung.bereiche.push_back(jetzt[i]);
    }
  }
  s.zuletzt = std::move(jetzt);
  return aenderung;
}

void StehbildVergessen() { Kept().gueltig = false; }

long StehbildGemalt() { return Kept().gemalt; }
