// SPDX-License-Identifier: GPL-3.0-or-later
// The tie's arc, drawn oval by oval or from a kept picture of the same ovals.
#include "notation/bogen_malen.h"

#include <cmath>
#include <map>
#include <utility>

#include "bars/modus_flags.h"

namespace {

constexpr double kTiefe = 20;  // pixels the arc bends down in the middle, at any scale

struct Durchgang {
  double alpha, von, dicke, versatz;  // dicke: how much thinner than a
};

// Three passes from a wide faint halo to a thinner, denser core.
constexpr Durchgang kDurchgaenge[] = {{0.03, -2, 0.0, 2}, {0.06, -2, 0.5, 1}, {0.1, 0, 1.0, 0}};

void Ovale(platform::Canvas& c, double x, double y, double b, double m) {
  const double a = m / 5;
  const double mitte = x + b / 2;
  const double alt = c.Alpha();
  const platform::Blend blend = c.GetBlend();
  c.SetBlend(platform::Blend::kAlpha);
  for (const Durchgang& d : kDurchgaenge) {
    c.SetAlpha(d.alpha);
    // The angle advances in steps of 0.3 degrees up to 70, counted in whole steps so that
    // rounding cannot add or drop one.
    const int schritte = static_cast<int>(std::floor((70 - d.von) / 0.3 + 1e-9));
    for (int i = 0; i <= schritte; ++i) {
      const double phi = d.von + 0.3 * i;
      const double r = (70 - phi) / 70 * (a - d.dicke);
      if (r <= 0) continue;  // at small scales the core pass has no thickness left
      const double rad = phi * M_PI / 180;
      const double dx = std::sin(rad) * b / 2;
      const double oy = y + kTiefe * std::cos(rad) - r;
      c.DrawOval(mitte + dx + d.versatz, oy, 2 * r, 2 * r);
      c.DrawOval(mitte - dx - d.versatz, oy, 2 * r, 2 * r);
    }
  }
  c.SetAlpha(alt);
  c.SetBlend(blend);
}

// The kept arcs, white on transparent, by width and scale. Bars use a handful of widths.
struct Gepuffert {
  platform::Image bild;
  int links = 0, oben = 0;  // where the picture's corner lies relative to the arc's start
};

std::map<std::pair<int, float>, Gepuffert>& Puffer() {
  static std::map<std::pair<int, float>, Gepuffert> puffer;
  return puffer;
}

constexpr size_t kPufferMax = 256;

const Gepuffert& BogenBild(int b, float m) {
  auto& puffer = Puffer();
  const auto schluessel = std::make_pair(b, m);
  if (auto it = puffer.find(schluessel); it != puffer.end()) return it->second;
  if (puffer.size() >= kPufferMax) puffer.clear();
  // Room for the widest oval and the halo's offsets on every side.
  const int rand = static_cast<int>(std::ceil(2 * m / 5)) + 4;
  const int links = (b < 0 ? b : 0) - rand;
  const int breite = std::abs(b) + 2 * rand + 1;
  const int oben = -rand;
  const int hoehe = static_cast<int>(kTiefe) + 2 * rand + 1;
  Gepuffert g;
  g.links = links;
  g.oben = oben;
  platform::Canvas c(breite, hoehe);
  if (c.Ok()) {
    c.SetColor(255, 255, 255);
    Ovale(c, -links, -oben, b, m);
    g.bild = c.Grab(0, 0, breite, hoehe);
  }
  return puffer.emplace(schluessel, std::move(g)).first->second;
}

}  // namespace

void MaleHalteBogen(platform::Canvas& leinwand, int x, int y, int b) { Ovale(leinwand, x, y, b, Massstab); }

void MaleHalteBogenGepuffert(platform::Canvas& leinwand, int x, int y, int b) {
  const Gepuffert& g = BogenBild(b, Massstab);
  if (g.bild.Empty()) return;
  const double alt = leinwand.Alpha();
  const double sx = leinwand.ScaleX(), sy = leinwand.ScaleY();
  leinwand.SetAlpha(1);
  leinwand.SetScale(1, 1);
  leinwand.DrawImage(g.bild, x + g.links, y + g.oben);
  leinwand.SetAlpha(alt);
  leinwand.SetScale(sx, sy);
}
