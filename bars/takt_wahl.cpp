// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the next lesson step (in order or at random without recent repeats) and
// putting its bar, tempo and drum pattern into use.
#include <algorithm>
#include <utility>

#include "bars/datei_namen.h"
#include "bars/format_grenzen.h"
#include "bars/lektion.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "bars/takt_puffer_hooks.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/mdi_gadgets.h"
#include "platform/clock.h"

namespace {

// Whether step n can be practised: it exists and its bar was not found missing.
bool Brauchbar(int n) {
  // Steps are read in order, so step n is usually the n-th.
  if (n >= 1 && n <= static_cast<int>(LektionsListe.size()) && LektionsListe[n - 1].Nr == n)
    return !LektionsListe[n - 1].Fehlt;
  for (const LektionTyp& s : LektionsListe) {
    if (s.Nr == n) return !s.Fehlt;
  }
  return false;
}

// The steps that can be practised, in order.
std::vector<int> BrauchbareSteps() {
  std::vector<int> steps;
  for (int n = 1; n <= StepAnzahl; ++n) {
    if (Brauchbar(n)) steps.push_back(n);
  }
  return steps;
}

// The next step after AktStep that can be practised, starting again at 1 after the last;
// 0 when there is none.
int NaechsterStep() {
  for (int k = 0; k < StepAnzahl; ++k) {
    const int n = ((AktStep + k) % StepAnzahl + StepAnzahl) % StepAnzahl + 1;
    if (Brauchbar(n)) return n;
  }
  return 0;
}

// A random step that is not among the most recent choices. With five or more steps the
// last four are avoided; a shorter lesson avoids as many as it can while one step is
// left, so the draw always ends. Steps whose bar is missing are never drawn; 0 when no
// step is left.
int ZufaelligerStep() {
  const std::vector<int> brauchbar = BrauchbareSteps();
  if (brauchbar.empty()) return 0;
  const int vermeiden = std::min(4, static_cast<int>(brauchbar.size()) - 1);
  std::vector<int> kandidaten;
  for (int n : brauchbar) {
    if (std::find(LetzteSteps + 4 - vermeiden, LetzteSteps + 4, n) == LetzteSteps + 4)
      kandidaten.push_back(n);
  }
  // Uniform among the allowed steps, as drawing again after each rejection would be.
  return kandidaten[DerZufall().Unter(static_cast<int>(kandidaten.size()))];
}

// The drum pattern a step without one gets, by the beats of its bar (quarter beats only).
std::string DrumNachMetrum() {
  if (MetrumNenner != 4) return "";
  switch (MetrumZaehler) {
    case 3:
    case 6:
      return "Waltz.drm";
    case 2:
    case 4:
    case 8:
      return "Country.drm";
    case 5:
      return "FiveFour.drm";
    default:
      return "";
  }
}

// The step's tempo range within the format's; a missing or broken upper bound ("90-")
// means the lower one alone.
std::pair<int, int> TempoBereich(const LektionTyp& step) {
  // Tempos outside the format's range are moved into it (tappwerk check reports them): a
  // hand-edited 300000 would give a bar of no length.
  const int tempo1 = Begrenzt(step.Tempo1, kTempoMin, kTempoMax);
  if (step.Tempo2 <= 0 || step.Tempo2 == step.Tempo1) return {tempo1, tempo1};
  const int tempo2 = Begrenzt(step.Tempo2, kTempoMin, kTempoMax);
  return {std::min(tempo1, tempo2), std::max(tempo1, tempo2)};
}

void NimmTempo(int tempo) {
  AktTempo = static_cast<float>(tempo);
  BerechneTaktZeiten();
}

void SetzeTempo(const LektionTyp& step) {
  if (step.Tempo1 <= 0) return;  // the bar keeps the tempo of its file
  const auto [unten, oben] = TempoBereich(step);
  NimmTempo(unten == oben ? unten : unten + DerZufall().Unter(oben - unten + 1));
}

}  // namespace

int SaveTyp::VerwendeIrgendeinenTakt() {
  int n = 0;
  if (!Justiermodus) {
    if (StepAnzahl <= 0) return 0;  // no step to choose
    n = Ablauf == 1 || Ablauf == 2 ? NaechsterStep() : ZufaelligerStep();
    if (n == 0) return 0;  // every step's bar is missing
  }
  std::copy(LetzteSteps + 1, LetzteSteps + 4, LetzteSteps);
  LetzteSteps[3] = n;
  VerwendeDiesenTakt(n);
  return 1;
}

int SaveTyp::VerwendeDiesenTakt(int n) {
  if (Justiermodus) return 0;
  auto step = std::find_if(LektionsListe.begin(), LektionsListe.end(),
                           [n](const LektionTyp& s) { return s.Nr == n; });
  if (step == LektionsListe.end()) return 0;
  AktStep = n;
  // While a lesson becomes a score, the score panel tells which bar is being written.
  if (MdiGadgets::PdfTaktName) MdiGadgets::PdfTaktName->SetText(step->Datei);

  // Names from a lesson file are file names: one that reaches into another folder is
  // refused, so a lesson from elsewhere cannot make the program read files outside its own.
  int geladen = 0;
  if (IstReinerDateiName(step->Datei)) geladen = LoadTaktFromKlartext(TaktePfad + step->Datei);

  SetzeTempo(*step);

  if (UebungLaeuft == 1) {
    if (step->Drum.empty()) step->Drum = DrumNachMetrum();  // stays chosen for this step
    // A name that reaches into another folder is refused like a bar's; it plays no drums.
    const std::string drum = IstReinerDateiName(step->Drum) ? step->Drum : std::string();
    if (TaktPufferHaken.LektionsDrums) TaktPufferHaken.LektionsDrums(drum);
  }
  return geladen;
}

void NimmAnfangsTempo() {
  if (Justiermodus) return;
  for (const LektionTyp& step : LektionsListe) {
    if (step.Nr != AktStep) continue;
    if (step.Tempo1 > 0) NimmTempo(TempoBereich(step).first);
    return;
  }
}
