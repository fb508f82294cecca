// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and painting of the two strips of the bar search.
#include "shell/such_leisten.h"

#include <algorithm>

#include "bars/lektion.h"
#include "bars/muster_bilder.h"
#include "bars/such_takte.h"
#include "notation/leinwand.h"
#include "platform/canvas.h"
#include "shell/mdi.h"
#include "shell/takt_ziehen.h"
#include "shell/tmy_app.h"

namespace {

using M = Mdi;

constexpr int kRandBreite = 40;  // the canvas leaves 20 pixels on either side of the window
constexpr int kLektionsPlaetze = 100;

// The strip's scroll offset; without its slider the strip stays unscrolled at 0.
int Rollwert(int slider) { return M::Slider[slider] ? M::Slider[slider]->Value() : 0; }

void Grund(platform::Canvas& c, int r, int g, int b, int x, int y, int w, int h) {
  c.SetColor(r, g, b);
  c.DrawRect(x, y, w, h);
}

void Bild(platform::Canvas& c, const platform::Image& bild, int x, int y) {
  c.SetColor(255, 255, 255);  // untinted
  c.DrawImage(bild, x, y);
}

// Paints the lesson strip down to height v. After the last step it pads the strip with empty
// places, up to 100 places in all, until one would start below v. Example: three steps of height
// 80 at scroll 0 end at y = 255, so empty places start at 255, 340, 425 and so on.
void MaleLektion(platform::Canvas& c, int v) {
  const int x = LektionsBildX();
  int y = -Rollwert(M::SLID_SUCH_ZIEL);
  int plaetze = 0;
  for (const LeistenPlatz& p : LektionsPlaetze()) {
    ++plaetze;
    y = p.y + p.h + kPlatzAbstand;
    // A place wholly above the top is skipped, but it still counts towards the 100 places.
    if (p.y + p.h + kPlatzAbstand <= 0) continue;
    if (p.y > v) return;
    // The pale highlight needs a thumbnail: a chosen step without one stays white.
    const bool gewaehlt = p.nummer == AuswahlStep && p.bild;
    if (gewaehlt) {
      Grund(c, 255, 255, 222, x, p.y, kBildBreite, p.h);
    } else {
      Grund(c, 255, 255, 255, x, p.y, kBildBreite, p.h);
    }
    if (p.bild) Bild(c, *p.bild, x, p.y);
  }
  for (; plaetze < kLektionsPlaetze && y <= v; ++plaetze, y += kLeerHoehe + kPlatzAbstand) {
    Grund(c, 255, 255, 255, x, y, kBildBreite, kLeerHoehe);
  }
}

void MaleErgebnisse(platform::Canvas& c, int v) {
  // Every place here has a thumbnail, because ErgebnisPlaetze leaves out results without one.
  for (const LeistenPlatz& p : ErgebnisPlaetze()) {
    if (p.y + p.h + kPlatzAbstand <= 0) continue;
    if (p.y > v) return;
    Grund(c, 255, 255, 255, kErgebnisBildX, p.y, kBildBreite, p.h);
    Bild(c, *p.bild, kErgebnisBildX, p.y);
  }
}

}  // namespace

int SuchBreite() {
  GadgetFabrik* f = M::Fabrik();
  // Without a factory or window, the stored window width stands in for the client width.
  const int breite = f && M::Fenster ? f->InnenBreite(M::Fenster) : M::FensterBreite;
  return breite - kRandBreite;
}

int SuchHoehe() { return SuchSichtHoehe(); }

int LektionsLeisteLinks() { return SuchBreite() - 368; }
int LektionsBildX() { return SuchBreite() - 363; }

bool InErgebnisLeiste(int x) { return x >= 19 && x <= 367; }
bool InLektionsLeiste(int x) { return x > LektionsLeisteLinks() && x < SuchBreite() - 18; }

std::vector<LeistenPlatz> ErgebnisPlaetze() {
  std::vector<LeistenPlatz> plaetze;
  int y = -Rollwert(M::SLID_SUCH_QUELLE);
  // Result slot 0 is never shown. A result without a thumbnail takes no room, so the next one
  // moves up.
  for (int j = 1; j < kSuchPlaetze; ++j) {
    const platform::Image* bild = MusterVon(SuchErgebnis[j]);
    if (!bild) continue;
    plaetze.push_back({j, y, bild->Height(), bild});
    y += bild->Height() + kPlatzAbstand;
  }
  return plaetze;
}

std::vector<LeistenPlatz> LektionsPlaetze() {
  std::vector<LeistenPlatz> plaetze;
  int y = -Rollwert(M::SLID_SUCH_ZIEL);
  for (size_t i = 0; i < LektionsListe.size(); ++i) {
    const platform::Image* bild = MusterVon(LektionsListe[i].Datei);
    // A step without a thumbnail still takes an empty place's height, so step indexes and heights
    // stay aligned.
    const int h = bild ? bild->Height() : kLeerHoehe;
    plaetze.push_back({static_cast<int>(i), y, h, bild});
    y += h + kPlatzAbstand;
  }
  return plaetze;
}

const LeistenPlatz* PlatzBei(const std::vector<LeistenPlatz>& plaetze, int y) {
  for (const LeistenPlatz& p : plaetze) {
    // The match is half-open, [y, y + h), so a point in the gap below a picture finds nothing.
    if (y >= p.y && y < p.y + p.h) return &p;
  }
  return nullptr;
}

int EinfuegeStelle(int y) {
  // The gap above a picture counts as before that step: a bar dropped between two steps
  // goes between them.
  for (const LeistenPlatz& p : LektionsPlaetze()) {
    // Example: with places at 0..80 and 85..165, a drop at y = 82 returns step 1.
    if (y < p.y + p.h) return p.nummer;
  }
  return static_cast<int>(LektionsListe.size());
}

void MaleSuchleisten() {
  platform::Canvas& c = Leinwand();
  const int w = SuchBreite(), v = SuchHoehe();
  c.SetBlend(platform::Blend::kAlpha);
  c.SetAlpha(1);
  c.SetScale(1, 1);
  c.Clear(232, 232, 232);
  Grund(c, 111, 111, 111, kErgebnisGrund, 0, kLeisteBreite, v);
  // This left edge is the same as LektionsLeisteLinks().
  Grund(c, 111, 111, 111, w - 368, 0, kLeisteBreite, v);
  MaleLektion(c, v);
  MaleErgebnisse(c, v);
  // The dragged picture is painted only while ZiehModus is positive.
  if (ZiehModus > 0) TaktZiehen(4);
}
