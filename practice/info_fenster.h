// SPDX-License-Identifier: GPL-3.0-or-later
// The information window as the practice run reaches it: a page shown by kind while the
// main window is disabled, and what closing it means to a run that waits for it. The Qt
// window implements the interface; HeadlessInfoFenster stands in for tests and the
// command line.
#pragma once

#include <functional>
#include <string>

class InfoFensterSchnittstelle {
 public:
  virtual ~InfoFensterSchnittstelle() = default;
  // Shows the window and disables the main window, then the page of the kind: 1 a help
  // page (name without ".html"), 2 the rating report, 3 a named page ("Lektion", "info").
  virtual int ShowAs(int kind, const std::string& name) = 0;
};

// The window the program uses; null goes back to the headless one.
void SetzeInfoFenster(InfoFensterSchnittstelle* fenster);
InfoFensterSchnittstelle& DasInfoFenster();

// The page file of a kind in the settings folder. For the rating report the report is
// written first; a missing help page falls back to "LektionOhneText.html".
std::string InfoSeitenPfad(int kind, const std::string& name);

// Closing the information window (its OK button or its close box): the main window is
// enabled again, a practice run waiting for the lesson information starts 300 ms later,
// and a quiz starts the clock of its first round.
void InfoFensterGeschlossen();

// The lesson's information page and the rating report, in the information window. A lesson
// in the user's folder is named by its file name, one from elsewhere by its whole path.
int ZeigeLektionenInfo(const std::string& datei);
int ZeigeBewertung();

// Writes the lesson's information page "Lektion.html" (lesson file name, wide 0 or 1).
// The lesson browser provides it; until then the page stays as it was.
extern std::function<int(const std::string& name, int breit)> HtmlAusLektionHook;

// Records what it was asked to show; Schliessen acts like the OK button.
class HeadlessInfoFenster : public InfoFensterSchnittstelle {
 public:
  int ShowAs(int kind, const std::string& name) override;
  void Schliessen();

  bool Sichtbar = false;
  int Art = 0;
  std::string Name;
  std::string Seite;  // the page file it would show
  int Anzahl = 0;     // how often something was shown
};
