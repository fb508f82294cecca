// SPDX-License-Identifier: GPL-3.0-or-later
// Beams: the notes shorter than a quarter, joined within one grid cell under a common beam
// with stems, a second beam or stub for sixteenths; a note alone gets its flag.
#include <cmath>

#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "notation/bild_element.h"
#include "notation/geometrie.h"
#include "notation/pos_typ.h"

namespace {

struct Gruppe {
  int anzahl = 0;
  float x[kGruppeMax] = {};
  float y[kGruppeMax] = {};
  int tick[kGruppeMax] = {};
};

bool IstSechzehntelArt(int l) { return l > 0 && l < 12 && l != 8; }

// The grid cell a group may not cross. A grid of 0 or below (a broken file) would divide by
// zero; such a bar is grouped by its beats.
int RasterZelle() {
  if (Raster > 0) return Raster;
  const int schlag = MetrumNenner > 0 ? 96 / MetrumNenner : 0;
  return schlag > 0 ? schlag : 24;
}

void Hinzu(Gruppe& g, int t, int s) {
  g.x[g.anzahl] = PosFeld[t].X;
  g.y[g.anzahl] = PosFeld[t].S_Y[s];
  g.tick[g.anzahl] = t;
  ++g.anzahl;
}

void EinzelNote(int t, int s) {
  const PosTyp& p = PosFeld[t];
  const int x = GanzZahl(p.X), y = GanzZahl(p.S_Y[s]);
  const int lang = p.S_Lang[s];
  const int bogen = p.S_Bogen[s];
  const bool achtelArt = lang == 18 || lang == 12 || lang == 8;
  const bool sechzehntelArt = lang == 9 || lang == 6 || lang == 4;
  if (achtelArt) BildElement::AddElement(x, y, Art::Achtel, t, 0, 0, "", bogen);
  if (sechzehntelArt) BildElement::AddElement(x, y, Art::Sechzehntel, t, 0, 0, "", bogen);
  if (lang == 18 || lang == 9) BildElement::AddElement(x, PunktY(y), Art::Punkt, -1, 0, 0, "", 0);
}

struct Linie {
  float m = 0;  // slope
  float o = 0;  // offset upwards (negative) from the line through the first note
};

Linie Neigung(const Gruppe& g) {
  const int n = g.anzahl - 1;
  const float dx = g.x[n] - g.x[0];
  Linie l;
  l.m = dx != 0.0f ? (g.y[n] - g.y[0]) / dx : 0.0f;
  float yMin = g.y[0], yMax = g.y[0];
  for (int k = 1; k <= n; ++k) {
    if (g.y[k] < yMin) yMin = g.y[k];
    if (g.y[k] > yMax) yMax = g.y[k];
  }
  if (g.y[n] == yMin && g.y[0] == yMax) {
    if (l.m < -0.4f) l.m = -0.4f;
  } else if (g.y[0] == yMin && g.y[n] == yMax) {
    if (l.m > 0.4f) l.m = 0.4f;
  } else {
    // A middle note above the line from first to last: the beam moves up to its stem. The
    // last note lies on the line; float rounding can put it a hair above, which must not
    // count as a note above the line and undo the offset.
    constexpr float kAufDerLinie = 0.001f;
    for (int k = 0; k <= n; ++k) {
      const float d = (g.y[k] - g.y[0]) - (g.x[k] - g.x[0]) * l.m;
      if (d < -kAufDerLinie) l.o = static_cast<float>(GanzZahl(d));
    }
  }
  return l;
}

void ZweiteBalken(const Gruppe& g, int s, const Linie& l) {
  const float m = Massstab;
  const int n = g.anzahl - 1;
  const float basis = static_cast<float>(GanzZahl(g.y[0] - 7 * m + l.o));
  auto lang = [&](int k) { return PosFeld[g.tick[k]].S_Lang[s]; };
  int k = 0;
  while (k <= n) {
    if (!(lang(k) == 9 || lang(k) < 7)) {
      ++k;
      continue;
    }
    int j = k;
    while (j + 1 <= n && lang(j + 1) < 10 && lang(j + 1) != 8) ++j;
    const float startX = g.x[k] + 1.2f * m;
    const int startY = GanzZahl(basis + (g.x[k] - g.x[0]) * l.m);
    float endeX, endeY;
    if (j > k) {
      endeX = g.x[j] + 1.2f * m;
      endeY = basis + (g.x[j] - g.x[0]) * l.m;
    } else if (k < n) {  // a single sixteenth inside the group: stub to the right
      endeX = g.x[k] + 3.2f * m;
      endeY = basis + (g.x[k] - g.x[0] + 2 * m) * l.m;
    } else {  // a single sixteenth at the end: stub to the left
      endeX = g.x[k] - 0.8f * m;
      endeY = basis + (g.x[k] - g.x[0] - 2 * m) * l.m;
    }
    BildElement::AddElement(GanzZahl(startX), startY, Art::ZweiterBalken, -1, endeX, endeY, "", 0);
    k = j + 1;
  }
}

void GruppeZeichnen(const Gruppe& g, int s, bool sechzehntel) {
  const float m = Massstab;
  const int n = g.anzahl - 1;
  const Linie l = Neigung(g);
  const float linie0 = g.y[0] - 7 * m + l.o;
  BildElement::AddElement(GanzZahl(g.x[0] + 1.2f * m), GanzZahl(linie0), Art::Balken, -1, g.x[n] + 1.2f * m,
                          linie0 + (g.x[n] - g.x[0]) * l.m, "", 0);
  for (int k = 0; k <= n; ++k) {
    // The member's own tick: finding it back from its x could pick a neighbouring column
    // where columns lie closer than a pixel (small scales, dense bars).
    const int t = g.tick[k];
    const PosTyp& p = PosFeld[t];
    const int x = GanzZahl(g.x[k]), y = GanzZahl(g.y[k]);
    BildElement::AddElement(x, y, Art::Kopf, t, 0, 0, "", p.S_Bogen[s]);
    if (p.S_Lang[s] == 18 || p.S_Lang[s] == 9)
      BildElement::AddElement(x, PunktY(y), Art::Punkt, -1, 0, 0, "", 0);
    const float hoehe = (linie0 + (g.x[k] - g.x[0]) * l.m) - g.y[k];
    BildElement::AddElement(GanzZahl(g.x[k] + 1.2f * m), y, Art::Hals, t, 0, hoehe, "", 0);
  }
  if (sechzehntel) ZweiteBalken(g, s, l);
}

}  // namespace

void PosTyp::BalkenErstellen() {
  const int laenge = FeldTaktLaenge();
  for (int s = 0; s < 2; ++s) {
    for (int t = 0; t <= laenge; ++t) {
      const PosTyp& p = PosFeld[t];
      if (p.Belegt == 1 && p.S_NotenTyp[s] == 1 && (p.S_Lang[s] < 13 || p.S_Lang[s] == 18)) {
        t = BalkenWeiter(t, s);
      }
    }
  }
}

int PosTyp::BalkenWeiter(int t, int s) {
  const int laenge = FeldTaktLaenge();
  const int raster = RasterZelle();
  Gruppe g;
  Hinzu(g, t, s);
  bool sechzehntel = IstSechzehntelArt(PosFeld[t].S_Lang[s]);
  int u = t + 1;
  for (; u <= laenge; ++u) {
    const int l = PosFeld[u].S_Lang[s];
    if (IstSechzehntelArt(l)) sechzehntel = true;
    if (u % raster == raster - 1) break;
    if (l > 15 && l != 18) break;
    if (l > 0 && PosFeld[u].S_NotenTyp[s] == 2) break;
    if (l > 0) {
      // A group never holds more than a 60-tick cell of triplet sixteenths; a longer run
      // (possible only with a hand-made grid) is cut and goes on as a new group.
      if (g.anzahl == kGruppeMax) {
        --u;
        break;
      }
      Hinzu(g, u, s);
    }
  }
  if (g.anzahl == 1) {
    EinzelNote(t, s);
    return t;
  }
  GruppeZeichnen(g, s, sechzehntel);
  return u;
}
