// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's pages, its headless stand-in, and the lesson information and
// rating report of the main window.
#include "practice/info_fenster.h"

#include "bars/datei_namen.h"
#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/mdi_gadgets.h"
#include "platform/clock.h"
#include "practice/bewertung.h"
#include "practice/lauf_flags.h"
#include "practice/quiz.h"

std::function<int(const std::string& name, int breit)> HtmlAusLektionHook;

namespace {

constexpr int kUebung = 4;  // AktModus of a practice run
constexpr int kQuiz = 5;

InfoFensterSchnittstelle* installiert = nullptr;
// The page shown is a lesson's information, which the run waits for; help or about pages
// opened while a run is stopped start nothing.
bool lektionsInfo = false;

HeadlessInfoFenster& Ersatz() {
  static HeadlessInfoFenster fenster;
  return fenster;
}

}  // namespace

void SetzeInfoFenster(InfoFensterSchnittstelle* fenster) { installiert = fenster; }

InfoFensterSchnittstelle& DasInfoFenster() { return installiert ? *installiert : Ersatz(); }

std::string InfoSeitenPfad(int kind, const std::string& name) {
  const std::string ordner = ApiClass::AppPfad();
  switch (kind) {
    case 1:
      return ApiClass::FileExists(ordner + name + ".html") ? ordner + name + ".html"
                                                           : ordner + "LektionOhneText.html";
    case 2:
      BewertungErstellen();
      return ordner + "Bewertung.html";
    default:
      return ordner + name + ".html";
  }
}

void InfoFensterGeschlossen() {
  if (MdiGadgets::Fenster) MdiGadgets::Fenster->SetEnabled(true);
  // The run waited for the player to read the lesson information.
  if (AktModus == kUebung && lektionsInfo) AutoStartZeit = Millisecs() + 300;
  lektionsInfo = false;
  // The quiz's first round begins only now, with its full time.
  if (AktModus == kQuiz) QuizFortsetzen();
}

int HeadlessInfoFenster::ShowAs(int kind, const std::string& name) {
  Sichtbar = true;
  if (MdiGadgets::Fenster) MdiGadgets::Fenster->SetEnabled(false);
  Art = kind;
  Name = name;
  Seite = InfoSeitenPfad(kind, name);
  ++Anzahl;
  return 0;
}

void HeadlessInfoFenster::Schliessen() {
  Sichtbar = false;
  InfoFensterGeschlossen();
}

int ZeigeLektionenInfo(const std::string& datei) {
  const std::string name = NurDateiName(datei);
  if (HtmlAusLektionHook) HtmlAusLektionHook(datei == BenutzerPfad + name ? name : datei, 1);
  lektionsInfo = true;
  return DasInfoFenster().ShowAs(3, "Lektion");
}

int ZeigeBewertung() {
  lektionsInfo = false;
  return DasInfoFenster().ShowAs(2, "");
}
