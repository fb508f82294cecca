// SPDX-License-Identifier: GPL-3.0-or-later
// Collecting the offsets of the rated taps and saying which way they lean.
#include "practice/timing_tendenz.h"

#include <cmath>

#include "base/localization.h"
#include "base/mdi_gadgets.h"
#include "sound/metronom_einstellungen.h"

namespace {

// Offsets of the current pass, emptied when the pass ends; laufVersatz keeps all offsets of the
// run.
std::vector<double> rundeVersatz;
std::vector<double> laufVersatz;
// Each offset plus the correction msec as it was at the moment of the tap.
std::vector<double> laufRoh;

void ZeigeImPanel(const std::string& text) {
  if (MdiGadgets::TendenzAnzeige) MdiGadgets::TendenzAnzeige->SetText(text);
}

}  // namespace

TendenzWerte BerechneTendenz(const std::vector<double>& versatzMs) {
  TendenzWerte w;
  w.Anzahl = static_cast<int>(versatzMs.size());
  if (w.Anzahl == 0) return w;
  double summe = 0.0;
  for (double v : versatzMs) summe += v;
  w.Mittel = summe / w.Anzahl;
  double quadrate = 0.0;
  for (double v : versatzMs) quadrate += (v - w.Mittel) * (v - w.Mittel);
  // Divides by the count, not count - 1. For offsets 10 and 20: mean 15, spread sqrt((25 + 25) /
  // 2) = 5.
  w.Streuung = std::sqrt(quadrate / w.Anzahl);
  return w;
}

std::string TendenzRichtung(double mittelMs) {
  // The mean is rounded first, so -0.4 reads "on time". The sign picks late or early, and the
  // magnitude is shown.
  const long ms = std::lround(mittelMs);
  if (ms == 0) return Lokalisiere("{{on time}}");
  const std::string zahl = std::to_string(ms > 0 ? ms : -ms);
  return ErsetzePlatzhalter(ms > 0 ? "{{[*] ms late}}" : "{{[*] ms early}}", zahl);
}

std::string TendenzText(const TendenzWerte& werte) {
  if (werte.Anzahl == 0) return "";
  return TendenzRichtung(werte.Mittel) + ", " +
         ErsetzePlatzhalter("{{spread [*] ms}}", std::to_string(std::lround(werte.Streuung)));
}

void TendenzTipp(double versatzMs) {
  rundeVersatz.push_back(versatzMs);
  laufVersatz.push_back(versatzMs);
  laufRoh.push_back(versatzMs + static_cast<double>(msec));
}

void TendenzRundeZuEnde() {
  // A pass without rated taps leaves the panel showing the previous pass's figures.
  if (rundeVersatz.empty()) return;
  ZeigeImPanel(TendenzText(BerechneTendenz(rundeVersatz)));
  rundeVersatz.clear();
}

TendenzWerte LaufTendenz() { return BerechneTendenz(laufVersatz); }

TendenzWerte LaufRohTendenz() { return BerechneTendenz(laufRoh); }

void TendenzLaufBeginn() {
  rundeVersatz.clear();
  laufVersatz.clear();
  laufRoh.clear();
  ZeigeImPanel("");
}
