// SPDX-License-Identifier: GPL-3.0-or-later
// The headless main window with its lesson browser and information window, the application
// object's event table and the window's last start steps: the fixture of the dispatch tests.
#pragma once

#include <string>
#include <vector>

#include "practice/practice_fixture.h"
#include "shell/info_fenster_form.h"
#include "shell/layout_anpassen.h"
#include "shell/lektionen_browser.h"
#include "shell/tmy_app.h"

class DispatchTest : public PracticeTest {
 protected:
  using M = Mdi;

  void SetUp() override {
    PracticeTest::SetUp();
    LektionenBrowser::Stufe = 0;
    LektionenBrowser::Modus = 4;
    LektionenBrowser::FormLoad(fabrik_);
    InfoFenster::FormLoad(fabrik_);
    // The last steps of the start, as the window runs them.
    InstalliereTimerTakt();
    ModusHooks.LayoutAnpassen = LayoutAnpassen;
    SetzeProgrammEndeHook([this] { ++enden_; });
    LayoutAnpassen();
    app_.Create("Tappwerk");
  }

  void TearDown() override {
    SetzeEreignisHook(nullptr);
    SetzeZeichenHook(nullptr);
    SetzeAktivesFensterHook(nullptr);
    SetzeProgrammEndeHook(nullptr);
    ModusHooks = StartAlsHooks{};
    AudioEingangResetForTest();
    InfoFenster::Abbauen();
    LektionenBrowser::Abbauen();
    PracticeTest::TearDown();
  }

  static void Melde(EreignisArt art, Gadget* quelle, int daten = 0) {
    MeldeEreignis({art, quelle, daten, 0, 0});
  }
  static void Menue(int id) { Melde(EreignisArt::kMenueAktion, M::Menu[id], id); }
  static void Werkzeug(int item) { Melde(EreignisArt::kGadgetAktion, M::ToolBar, item); }
  static void Taste(int key) {
    Melde(EreignisArt::kTasteAb, M::Fenster, key);
    Melde(EreignisArt::kTasteAuf, M::Fenster, key);
  }

  // File > Open answered with `pfad`; ticks on until the bar's first pass has begun.
  void OeffneUndStarte(const std::string& pfad) {
    dialog_.antworten.push_back(pfad);
    Menue(M::MENU_OPEN);
    ASSERT_EQ(AktModus, 4);
    TickeBis(clock_.ms + 304);
    ASSERT_EQ(AutoStartZeit, 0);
  }

  std::vector<int> Eingeschaltet() const {
    std::vector<int> an;
    for (int i = 0; i <= M::TOOL_SAVE; ++i) {
      if (M::Werkzeug[i]->Enabled()) an.push_back(i);
    }
    return an;
  }

  static std::string Seite(Gadget* html) {
    HtmlAnzeige* h = AlsHtml(html);
    return h ? h->Seite() : "";
  }

  TMyApp app_;
  int enden_ = 0;
};
