// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the progress charts with the canvas.
#include "practice/fortschritt_diagramm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/api_class.h"
#include "base/localization.h"
#include "practice/fortschritt_daten.h"

namespace {

// The plotting area in canvas pixels; the values map upward from its bottom edge.
struct Feld {
  double x, y, w, h;  // the plotting area, axes at its left and bottom edge
};

// Both fonts are loaded once, on the first call. Any size above 12 gets the 16-pixel font; all
// others get the 12-pixel one.
const platform::Font& Schrift(int groesse) {
  static const platform::Font klein = platform::LoadFont(DatenPfad + "arial.ttf", 12);
  static const platform::Font gross = platform::LoadFont(DatenPfad + "arial.ttf", 16);
  return groesse > 12 ? gross : klein;
}

void Text(platform::Canvas& c, const std::string& text, double x, double y, int groesse = 12) {
  c.SetFont(Schrift(groesse));
  c.DrawText(text, x, y);
}

// Shifts the text left by its own width so that it ends at x.
void TextRechts(platform::Canvas& c, const std::string& text, double x, double y) {
  c.SetFont(Schrift(12));
  c.DrawText(text, x - c.TextWidth(text), y);
}

void TextMitte(platform::Canvas& c, const std::string& text, double x, double y) {
  c.SetFont(Schrift(12));
  c.DrawText(text, x - c.TextWidth(text) / 2, y);
}

// "12-13" of "2026-12-13T...": short enough to stand under every point.
std::string KurzDatum(const std::string& zeit) { return zeit.size() >= 10 ? zeit.substr(5, 5) : zeit; }

// Rounds to one decimal place: 2.345 becomes 23.45 after scaling, rounds to 23, and prints "2.3".
std::string EineStelle(double x) {
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%.1f", std::round(x * 10.0) / 10.0);
  return puffer;
}

// Scale values such as 0.25 keep their second decimal.
std::string Skalenwert(double x) {
  // %g drops trailing zeros: 0.25 prints "0.25" and 1.0 prints "1".
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%g", std::round(x * 100.0) / 100.0);
  return puffer;
}

// A scale of 4 steps of a round size that reaches at least `max`.
double Schritt(double max) {
  // Takes the smallest step whose four steps reach max. A max of 7 gives 2.5, because 4 × 2.5 =
  // 10. A max of 0 gives 0.25. Beyond 480, the step is a multiple of 60: a max of 500 gives
  // ceil(500 / 240) × 60 = 180.
  for (double s : {0.25, 0.5, 1.0, 2.5, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0}) {
    if (4 * s >= max) return s;
  }
  return std::ceil(max / 4 / 60.0) * 60.0;
}

void Achsen(platform::Canvas& c, const Feld& f, double max, double schritt, bool ganz) {
  // Draws five grid lines, from 0 to 4 × schritt, with each value mapped from the bottom edge
  // upward. ganz selects whole-number labels.
  for (int k = 0; k <= 4; ++k) {
    const double wert = k * schritt;
    const double y = f.y + f.h - f.h * wert / max;
    c.SetColor(225, 225, 225);
    c.DrawLine(f.x, y, f.x + f.w, y);
    c.SetColor(90, 90, 90);
    TextRechts(c, ganz ? std::to_string(static_cast<int>(wert)) : Skalenwert(wert), f.x - 6, y - 7);
  }
  c.SetColor(90, 90, 90);
  c.DrawLine(f.x, f.y, f.x, f.y + f.h);
  c.DrawLine(f.x, f.y + f.h, f.x + f.w, f.y + f.h);
}

// Labels under the x axis, as many as fit without touching; a second line (the time of a
// run) below each where given.
void XBeschriftung(platform::Canvas& c, const Feld& f, const std::vector<std::string>& texte,
                   const std::vector<std::string>& zweite = {}) {
  const size_t n = texte.size();
  if (n == 0) return;
  const double abstand = f.w / static_cast<double>(n);
  // Keeps labels at least 44 px apart. With 20 points across 400 px, each point gets 20 px, so
  // ceil(2.2) = 3 and every third label is drawn.
  const size_t jede = std::max<size_t>(1, static_cast<size_t>(std::ceil(44.0 / abstand)));
  c.SetColor(90, 90, 90);
  for (size_t i = 0; i < n; i += jede) {
    TextMitte(c, texte[i], f.x + (static_cast<double>(i) + 0.5) * abstand, f.y + f.h + 4);
    // A second line is drawn only for the labels that have one.
    if (i < zweite.size())
      TextMitte(c, zweite[i], f.x + (static_cast<double>(i) + 0.5) * abstand, f.y + f.h + 18);
  }
}

void ProzentKurve(platform::Canvas& c, const Feld& f, const std::vector<ChronikEintrag>& laeufe) {
  // The scale reaches at least 100 and is rounded up to a multiple of 25. A best run of 103 gives
  // 125, with steps of 31.25 that are labelled as whole numbers ("31").
  double max = 100;
  for (const ChronikEintrag& e : laeufe) max = std::max(max, static_cast<double>(e.Prozent));
  max = std::ceil(max / 25.0) * 25.0;
  Achsen(c, f, max, max / 4, true);
  const double abstand = f.w / static_cast<double>(laeufe.size());
  auto punkt = [&](size_t i) {
    // Percentages outside 0..max are pinned to the chart's edge.
    const double p = std::clamp(static_cast<double>(laeufe[i].Prozent), 0.0, max);
    return std::make_pair(f.x + (static_cast<double>(i) + 0.5) * abstand, f.y + f.h - f.h * p / max);
  };
  c.SetColor(40, 100, 200);
  // Lines join neighbouring points, so a single run gets only its dot.
  for (size_t i = 1; i < laeufe.size(); ++i) {
    const auto [x0, y0] = punkt(i - 1);
    const auto [x1, y1] = punkt(i);
    // Two lines side by side: a thin pixel line reads poorly on a chart.
    c.DrawLine(x0, y0, x1, y1);
    c.DrawLine(x0, y0 + 1, x1, y1 + 1);
  }
  std::vector<std::string> daten, zeiten;
  for (size_t i = 0; i < laeufe.size(); ++i) {
    const auto [x, y] = punkt(i);
    c.SetColor(40, 100, 200);
    c.DrawOval(x - 4, y - 4, 8, 8);
    c.SetColor(30, 30, 30);
    TextMitte(c, std::to_string(laeufe[i].Prozent), x, y - 20);
    daten.push_back(KurzDatum(laeufe[i].Zeit));
    // Takes the clock time from characters 11 to 15 of the stamp; shorter stamps get an empty
    // second line.
    zeiten.push_back(laeufe[i].Zeit.size() >= 16 ? laeufe[i].Zeit.substr(11, 5) : "");
  }
  XBeschriftung(c, f, daten, zeiten);
}

void MinutenBalken(platform::Canvas& c, const Feld& f, const std::vector<ChronikEintrag>& laeufe) {
  const auto tage = MinutenProTag(laeufe);
  double max = 0;
  for (const auto& t : tage) max = std::max(max, t.second);
  const double schritt = Schritt(max);
  // The axis tops out at four steps, so the highest grid line is the scale's top. Labels are whole
  // numbers only when the step is at least 1.
  Achsen(c, f, 4 * schritt, schritt, schritt >= 1.0);
  const double abstand = f.w / static_cast<double>(tage.size());
  // Each bar takes 60% of its day's slot, but never more than 40 px.
  const double breite = std::min(40.0, abstand * 0.6);
  std::vector<std::string> daten;
  for (size_t i = 0; i < tage.size(); ++i) {
    // The bar's height is its share of the scale: 3 minutes on steps of 1 give three quarters of
    // f.h.
    const double h = f.h * tage[i].second / (4 * schritt);
    const double mitte = f.x + (static_cast<double>(i) + 0.5) * abstand;
    c.SetColor(90, 170, 90);
    c.DrawRect(mitte - breite / 2, f.y + f.h - h, breite, h);
    c.SetColor(30, 30, 30);
    TextMitte(c, EineStelle(tage[i].second), mitte, f.y + f.h - h - 16);
    daten.push_back(KurzDatum(tage[i].first));
  }
  XBeschriftung(c, f, daten);
}

}  // namespace

void MaleFortschritt(platform::Canvas& c, const std::string& titel,
                     const std::vector<ChronikEintrag>& laeufe) {
  // Resets the scale and blend left by earlier drawing before clearing to white.
  c.SetScale(1, 1);
  c.SetBlend(platform::Blend::kSolid);
  c.Clear(255, 255, 255);
  const double b = c.Width(), h = c.Height();
  c.SetColor(30, 30, 30);
  Text(c, titel, 16, 8, 16);
  if (laeufe.empty()) {
    c.SetColor(90, 90, 90);
    Text(c, Lokalisiere("{{No runs of this lesson yet.}}"), 16, 50);
    return;
  }
  // Room above each chart for its heading and the figures over the highest point, and
  // below it for the dates.
  const double hoehe = std::max(20.0, (h - 198) / 2);
  const Feld oben{60, 80, b - 90, hoehe};
  const Feld unten{60, oben.y + hoehe + 94, b - 90, hoehe};
  c.SetColor(30, 30, 30);
  Text(c, Lokalisiere("{{Overall percentage}}"), 16, oben.y - 42);
  Text(c, Lokalisiere("{{Minutes practised per day}}"), 16, unten.y - 42);
  ProzentKurve(c, oben, laeufe);
  MinutenBalken(c, unten, laeufe);
}
