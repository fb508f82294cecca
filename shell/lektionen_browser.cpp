// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson browser's window, its list of lessons by level, and its buttons.
#include "shell/lektionen_browser.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/ini_class.h"
#include "base/kopiere.h"
#include "practice/info_fenster.h"
#include "practice/lade_nachspielen.h"
#include "practice/lauf_bilanz.h"
#include "practice/uebungs_chronik.h"
#include "shell/lektion_html.h"
#include "shell/mdi.h"

namespace {

constexpr const char* kPunkt = "\xE2\x80\xA2 ";  // "• " before each lesson name
constexpr int kLetzterDurchgang = 8;

// Whether a lesson of this level is listed in this pass under the filter: lessons come
// sorted by level, those without one last and only when nothing is filtered.
bool ImDurchgang(int level, int durchgang, int stufe) {
  if (std::abs(level - stufe) >= 2 && stufe != 0) return false;
  return level == durchgang || (level == 0 && durchgang == kLetzterDurchgang && stufe == 0);
}

void MainWindowEnabled(bool an) {
  if (Mdi::Fenster) Mdi::Fenster->SetEnabled(an);
}

}  // namespace

int LektionenBrowser::FormLoad(GadgetFabrik& f) {
  Abbauen();
  Fenster = f.Unterfenster(Mdi::Fenster, "{{Exercise Browser}}", 820, 440);
  Fenster->SetColour(155, 155, 155);
  Button[BUT_OK] = f.Knopf(Fenster, KnopfArt::kStandard, "{{OK}}", {700, 410, 100, 24});
  Html = f.HtmlAnsicht(Fenster, {385, 5, 430, 390});

  Gadget* panel = f.Panel(Fenster, {5, 5, 380, 390}, Rahmen::kEingesunken, false);
  panel->SetColour(200, 200, 200);
  Liste = f.Liste(panel, {8, 55, 360, 320});
  f.SetzeSchrift(Liste, {3, 13, false});
  Button[BUT_ALL] = f.Knopf(panel, KnopfArt::kOption, "{{All}}", {5, 5, 150, 24});
  Button[BUT_ANF] = f.Knopf(panel, KnopfArt::kOption, "{{Beginners}}", {5, 25, 150, 24});
  Button[BUT_FORT] = f.Knopf(panel, KnopfArt::kOption, "{{Moderates}}", {200, 5, 150, 24});
  Button[BUT_EXP] = f.Knopf(panel, KnopfArt::kOption, "{{Experts}}", {200, 25, 150, 24});
  Button[BUT_ALL]->SetPressed(true);
  Fenster->SetVisible(false);

  // The lesson information of a practice run uses the same page.
  HtmlAusLektionHook = [](const std::string& name, int breit) { return HtmlAusLektion(name, breit); };
  return 0;
}

int LektionenBrowser::Show(int modus) {
  if (!Fenster) return 0;
  if (modus > 0) Modus = modus;
  Fenster->SetVisible(true);
  MainWindowEnabled(false);
  Dateien.clear();
  Liste->SetItems({});

  const std::vector<std::string> lektionen = DateienMitEndung(BenutzerPfad, "LSN");
  std::vector<int> level;
  for (const std::string& datei : lektionen)
    level.push_back(IniClass::Value(BenutzerPfad + datei, "General", "Level"));

  std::vector<std::string> texte;
  for (int durchgang = 1; durchgang <= kLetzterDurchgang; ++durchgang) {
    for (size_t i = 0; i < lektionen.size(); ++i) {
      if (!ImDurchgang(level[i], durchgang, Stufe)) continue;
      const std::string name = LeseLokal(BenutzerPfad + lektionen[i], "General", "Name");
      texte.push_back(kPunkt + (name.empty() ? "file:" + lektionen[i] : name));
      Dateien.push_back(lektionen[i]);
    }
  }
  Liste->SetItems(texte);
  // With nothing to list, the page shown before stays.
  if (Dateien.empty()) return 0;
  Liste->SetSelection(0);
  ZeigeLektion(Dateien.front());
  return 0;
}

void LektionenBrowser::ZeigeLektion(const std::string& datei) {
  HtmlAusLektion(datei, 0);
  AktDatei = BenutzerPfad + datei;
  if (HtmlAnzeige* html = AlsHtml(Html)) html->GeheZu(LektionsSeite());
}

int LektionenBrowser::Event(const GadgetEreignis& ereignis) {
  Gadget* quelle = ereignis.Quelle;
  if (!quelle || !Fenster) return 0;
  if (quelle == Button[BUT_OK]) {
    MainWindowEnabled(true);
    Fenster->SetVisible(false);
    // A run that waited behind the browser ends here, with its record, before the chosen
    // lesson begins.
    OffenenLaufBuchen();
    AktModus = Modus;
    Mdi::StartAls(2, 0);
    return 0;
  }
  static constexpr int kStufen[5] = {0, 0, 2, 4, 6};
  for (int knopf = BUT_ALL; knopf <= BUT_EXP; ++knopf) {
    if (quelle != Button[knopf]) continue;
    Stufe = kStufen[knopf];
    // The pressed button follows the filter, also when the filter is chosen by the program.
    for (int k = BUT_ALL; k <= BUT_EXP; ++k) Button[k]->SetPressed(k == knopf);
    return Show(0);
  }
  if (quelle == Liste) {
    const int item = ereignis.Daten;
    if (item >= 0 && item < static_cast<int>(Dateien.size()) && !Dateien[item].empty())
      ZeigeLektion(Dateien[item]);
  }
  return 0;
}

int LektionenBrowser::Geschlossen() {
  MainWindowEnabled(true);
  if (Fenster) Fenster->SetVisible(false);
  // Opening the browser from the menu silenced a run; closed without a choice, the run
  // goes on, with its own file again (browsing named the lessons shown).
  if (!LaufArt().empty()) AktDatei = LaufDatei();
  LaufFortsetzen();
  return 0;
}

bool LektionenBrowser::Gehoert(const Gadget* gadget) {
  if (!gadget) return false;
  if (gadget == Fenster || gadget == Liste || gadget == Html) return true;
  return std::find(std::begin(Button), std::end(Button), gadget) != std::end(Button);
}

void LektionenBrowser::Abbauen() {
  Fenster = Liste = Html = nullptr;
  std::fill(std::begin(Button), std::end(Button), nullptr);
  Dateien.clear();
}
