// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the next lesson step (in order or at random without recent repeats) and
// putting its bar, tempo and drum pattern into use.
#include <algorithm>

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

// A random step that is not among the most recent choices. With five or more steps the
// last four are avoided; a shorter lesson avoids as many as it can while one step is
// left, so the draw always ends.
int ZufaelligerStep() {
  const int vermeiden = std::min(4, StepAnzahl - 1);
  std::vector<int> kandidaten;
  for (int n = 1; n <= StepAnzahl; ++n) {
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

void SetzeTempo(const LektionTyp& step) {
  if (step.Tempo1 <= 0) return;  // the bar keeps the tempo of its file
  // Tempos outside the format's range are moved into it (tappwerk check reports them): a
  // hand-edited 300000 would give a bar of no length.
  const int tempo1 = Begrenzt(step.Tempo1, kTempoMin, kTempoMax);
  int tempo = tempo1;
  // A missing or broken upper bound ("90-") means the lower one alone.
  if (step.Tempo2 > 0 && step.Tempo2 != step.Tempo1) {
    const int tempo2 = Begrenzt(step.Tempo2, kTempoMin, kTempoMax);
    const int unten = std::min(tempo1, tempo2);
    const int oben = std::max(tempo1, tempo2);
    tempo = unten + DerZufall().Unter(oben - unten + 1);
  }
  AktTempo = static_cast<float>(tempo);
  BerechneTaktZeiten();
}

}  // namespace

int SaveTyp::VerwendeIrgendeinenTakt() {
  int n = 0;
  if (!Justiermodus) {
    if (StepAnzahl <= 0) return 0;  // no step to choose
    if (Ablauf == 1 || Ablauf == 2) {
      n = ((AktStep % StepAnzahl) + StepAnzahl) % StepAnzahl + 1;
    } else {
      n = ZufaelligerStep();
    }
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
