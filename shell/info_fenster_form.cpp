// SPDX-License-Identifier: GPL-3.0-or-later
// The information window's gadgets, its pages and its "OK".
#include "shell/info_fenster_form.h"

#include "base/kopiere.h"
#include "practice/info_fenster.h"
#include "shell/mdi.h"

namespace {

// The practice run reaches the window through its interface.
class Anschluss : public InfoFensterSchnittstelle {
 public:
  // Forwards the practice run's request to the form's static ShowAs.
  int ShowAs(int kind, const std::string& name) override { return InfoFenster::ShowAs(kind, name); }
};

// The single connection object; FormLoad registers its address and Abbauen withdraws it.
Anschluss anschluss;

}  // namespace

int InfoFenster::FormLoad(GadgetFabrik& f) {
  Abbauen();
  Fenster = f.Unterfenster(Mdi::Fenster, "{{Informations}}", 640, 440);
  Fenster->SetColour(155, 155, 155);
  Button[BUT_OK] = f.Knopf(Fenster, KnopfArt::kStandard, "{{OK}}", {500, 410, 100, 24});
  Html = f.HtmlAnsicht(Fenster, {5, 5, 630, 390}, kAnkerLinks | kAnkerOben | kAnkerRechts | kAnkerUnten);
  Fenster->SetVisible(false);
  // Registered only after the gadgets exist, so the pages the practice run shows land in this
  // window.
  SetzeInfoFenster(&anschluss);
  return 0;
}

int InfoFenster::ShowAs(int kind, const std::string& name) {
  // Without a window nothing is shown, and the main window stays enabled.
  if (!Fenster) return 0;
  Fenster->SetVisible(true);
  if (Mdi::Fenster) Mdi::Fenster->SetEnabled(false);
  const std::string seite = InfoSeitenPfad(kind, name);
  if (HtmlAnzeige* html = AlsHtml(Html)) html->GeheZu(seite);
  return 0;
}

int InfoFenster::Event(Gadget* quelle) {
  // Any gadget other than "OK" is ignored and returns 0.
  if (!quelle || quelle != Button[BUT_OK]) return 0;
  return Geschlossen();
}

int InfoFenster::Geschlossen() {
  if (Fenster) Fenster->SetVisible(false);
  // The practice run is told about the closing even when there is no window.
  InfoFensterGeschlossen();
  return 0;
}

int InfoFenster::ZeigeHilfe() {
  KopiereSprachDatei("anleitung.html");
  // Shown through the registered information window rather than directly, after the language file
  // has been copied.
  return DasInfoFenster().ShowAs(1, "anleitung");
}

int InfoFenster::ZeigeUeber() {
  KopiereSprachDatei("info.html");
  return DasInfoFenster().ShowAs(3, "info");
}

bool InfoFenster::Gehoert(const Gadget* gadget) {
  return gadget && (gadget == Fenster || gadget == Html || gadget == Button[BUT_OK]);
}

void InfoFenster::Abbauen() {
  // Withdraws the registration only when a window was built, that is, after FormLoad has run.
  if (Fenster) SetzeInfoFenster(nullptr);
  Fenster = Html = nullptr;
  Button[BUT_OK] = nullptr;
}

int Mdi::ShowLektionenInfo(const std::string& datei) { return ZeigeLektionenInfo(datei); }

int Mdi::ShowBewertung() { return ZeigeBewertung(); }
