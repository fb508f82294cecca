// SPDX-License-Identifier: GPL-3.0-or-later
// The progress page's form and its actions.
#include "shell/fortschritt_seite.h"

#include <algorithm>

#include "bars/datei_namen.h"
#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "practice/fortschritt_daten.h"
#include "practice/fortschritt_diagramm.h"
#include "shell/mdi.h"

namespace {

// The AktModus value that "Practise these bars" switches to before it starts the lesson it has
// written.
constexpr int kUebung = 4;

// The picture the chart gadget shows; Malt recognises this canvas by its address and refuses any
// other.
platform::Canvas bild{FortschrittSeite::kBildBreite, FortschrittSeite::kBildHoehe};
std::vector<ChronikEintrag> chronik;
// Combo item i and lektionen[i] always belong together, because Show fills both in the same loop.
std::vector<std::string> lektionen;  // file names, in the order of the combo box
// The index into lektionen of the lesson shown, or -1 when none is shown.
int gezeigt = -1;
// Pairs of bar name and percentage for the lesson shown, as SchlechtesteTakte returned them; the
// practise button is enabled only while this is non-empty.
std::vector<std::pair<std::string, int>> schlechteste;

void MainWindowEnabled(bool an) {
  if (Mdi::Fenster) Mdi::Fenster->SetEnabled(an);
}

// An index outside lektionen (no lesson, or after Abbauen) gives no runs, so the chart and the
// lists come out empty.
std::vector<ChronikEintrag> Laeufe() {
  if (gezeigt < 0 || gezeigt >= static_cast<int>(lektionen.size())) return {};
  return LaeufeDer(chronik, lektionen[gezeigt]);
}

// The chart's heading is the title stored with the newest run; with no runs it is the localized
// "Progress".
std::string Titel(const std::vector<ChronikEintrag>& laeufe) {
  if (laeufe.empty()) return Lokalisiere("{{Progress}}");
  return laeufe.back().Titel;
}

// Without a factory or a chart gadget there is nothing to redraw now, but the picture in bild has
// already been updated.
void NeuMalen() {
  if (Mdi::Fabrik() && FortschrittSeite::Diagramm) Mdi::Fabrik()->ZeichneJetzt(FortschrittSeite::Diagramm);
}

}  // namespace

int FortschrittSeite::FormLoad(GadgetFabrik& f) {
  // Forgets the gadgets and data of an earlier build first, so no stale pointer survives into Show
  // or Event.
  Abbauen();
  Fenster = f.Unterfenster(Mdi::Fenster, "{{Progress}}", 1000, 500);
  Fenster->SetColour(200, 200, 200);
  f.Label(Fenster, "{{Exercise}}", {10, 12, 70, 20}, Ausrichtung::kLinks, Rahmen::kKeiner);
  Lektion = f.Combo(Fenster, {85, 8, 280, 26});
  Diagramm = f.Leinwand(Fenster, {10, 45, kBildBreite, kBildHoehe}, kAnkerStandard, &bild);
  f.Label(Fenster, "{{Bars that went worst}}", {780, 45, 210, 20}, Ausrichtung::kLinks, Rahmen::kKeiner);
  Schlechteste = f.Liste(Fenster, {780, 68, 210, 150});
  Button[BUT_UEBEN] = f.Knopf(Fenster, KnopfArt::kDruck, "{{Practise these bars}}", {780, 225, 210, 26});
  Button[BUT_PNG] = f.Knopf(Fenster, KnopfArt::kDruck, "{{Save as PNG}}...", {780, 260, 210, 26});
  Button[BUT_ZU] = f.Knopf(Fenster, KnopfArt::kStandard, "{{Close}}", {890, 465, 100, 26});
  Fenster->SetVisible(false);
  return 0;
}

int FortschrittSeite::Show() {
  if (!Fenster) return 0;
  chronik = LiesChronik();
  lektionen.clear();
  std::vector<std::string> texte;
  for (auto& [datei, titel] : ChronikLektionenMitTitel(chronik)) {
    lektionen.push_back(std::move(datei));
    texte.push_back(std::move(titel));
  }
  Lektion->SetItems(texte);
  // Preselects the lesson whose file name matches AktDatei; for example, with lektionen {"a", "b"}
  // and AktDatei ending in "/b" the index is 1, and without a match it is 0.
  const auto aktuell = std::find(lektionen.begin(), lektionen.end(), NurDateiName(AktDatei));
  const int index = aktuell == lektionen.end() ? 0 : static_cast<int>(aktuell - lektionen.begin());
  Fenster->SetVisible(true);
  // The main window stays disabled until Geschlossen enables it again.
  MainWindowEnabled(false);
  // With an empty history, -1 is passed and the chart shows "Progress" with no runs.
  ZeigeLektion(lektionen.empty() ? -1 : index);
  return 0;
}

void FortschrittSeite::ZeigeLektion(int index) {
  gezeigt = index;
  // With -1, the combo box keeps whatever selection it had.
  if (index >= 0) Lektion->SetSelection(index);
  const std::vector<ChronikEintrag> laeufe = Laeufe();
  schlechteste = SchlechtesteTakte(laeufe, 5, SchlechtSchwelle());
  std::vector<std::string> texte;
  // Each line reads, for example, "T3  42%".
  for (const auto& [takt, prozent] : schlechteste)
    texte.push_back(takt + "  " + std::to_string(prozent) + "%");
  // Every bar went above the move-on threshold: the list says so instead of staying blank.
  if (texte.empty() && !laeufe.empty()) texte.push_back(Lokalisiere("{{none}}"));
  Schlechteste->SetItems(texte);
  // Practising needs listed bars, and the PNG needs at least one run.
  Button[BUT_UEBEN]->SetEnabled(!schlechteste.empty());
  Button[BUT_PNG]->SetEnabled(!laeufe.empty());
  MaleFortschritt(bild, Titel(laeufe), laeufe);
  NeuMalen();
}

int FortschrittSeite::Event(const GadgetEreignis& ereignis) {
  Gadget* quelle = ereignis.Quelle;
  if (!quelle || !Fenster) return 0;
  if (quelle == Lektion) {
    // A combo index outside lektionen is ignored.
    if (ereignis.Daten >= 0 && ereignis.Daten < static_cast<int>(lektionen.size()))
      ZeigeLektion(ereignis.Daten);
  } else if (quelle == Button[BUT_ZU]) {
    Geschlossen();
  } else if (quelle == Button[BUT_PNG]) {
    // An empty path means the file dialog was cancelled.
    const std::string pfad = DateiAuswahl(Lokalisiere("{{Progress}}") + ".png", 16, 1);
    if (!pfad.empty()) SpeicherePng(pfad);
  } else if (quelle == Button[BUT_UEBEN] && !schlechteste.empty()) {
    // A non-empty schlechteste implies that runs were found, so gezeigt is a valid index here.
    const std::string lektion = SchreibeUebeLektion(SchlechtesteTaktNamen(), lektionen[gezeigt]);
    // An empty name means no lesson was written, and the page stays open.
    if (lektion.empty()) return 0;
    // Closing first enables the main window again before the mode switches to practice.
    Geschlossen();
    AktModus = kUebung;
    AktDatei = lektion;
    Mdi::StartAls(2, 0);
  }
  // Every branch returns 0, including ones that handled the event.
  return 0;
}

bool FortschrittSeite::SpeicherePng(const std::string& pfad) {
  // Draws into a canvas of its own at the fixed size, so the picture shown on screen is left
  // untouched.
  platform::Canvas export_bild(kBildBreite, kBildHoehe);
  const std::vector<ChronikEintrag> laeufe = Laeufe();
  MaleFortschritt(export_bild, Titel(laeufe), laeufe);
  std::string fehler;
  if (!export_bild.WritePng(pfad, &fehler)) {
    // The reason from WritePng follows the file name in parentheses.
    SetzeStatusText(ErsetzePlatzhalter("{{The picture could not be saved: [*]}}",
                                       NurDateiName(pfad) + " (" + fehler + ")"));
    return false;
  }
  SetzeStatusText(ErsetzePlatzhalter("{{Picture saved as '[*]'}}", NurDateiName(pfad)));
  return true;
}

bool FortschrittSeite::Malt(platform::Canvas& ziel) {
  // Each paint of the chart redraws it from the history read by Show.
  if (&ziel != &bild) return false;
  const std::vector<ChronikEintrag> laeufe = Laeufe();
  MaleFortschritt(bild, Titel(laeufe), laeufe);
  return true;
}

std::string FortschrittSeite::GezeigteLektion() {
  return gezeigt >= 0 && gezeigt < static_cast<int>(lektionen.size()) ? lektionen[gezeigt] : "";
}

std::vector<std::string> FortschrittSeite::SchlechtesteTaktNamen() {
  std::vector<std::string> namen;
  for (const auto& [takt, prozent] : schlechteste) namen.push_back(takt);
  return namen;
}

int FortschrittSeite::Geschlossen() {
  // Enables the main window even when the page was never built.
  MainWindowEnabled(true);
  if (Fenster) Fenster->SetVisible(false);
  return 0;
}

bool FortschrittSeite::Gehoert(const Gadget* gadget) {
  if (!gadget) return false;
  if (gadget == Fenster || gadget == Lektion || gadget == Diagramm || gadget == Schlechteste) return true;
  // Without the null check, a null gadget would match the entries that Abbauen has cleared.
  return std::find(std::begin(Button), std::end(Button), gadget) != std::end(Button);
}

void FortschrittSeite::Abbauen() {
  Fenster = Lektion = Diagramm = Schlechteste = nullptr;
  std::fill(std::begin(Button), std::end(Button), nullptr);
  // Clearing the data as well makes Laeufe return no runs and GezeigteLektion return "".
  chronik.clear();
  lektionen.clear();
  schlechteste.clear();
  gezeigt = -1;
}
