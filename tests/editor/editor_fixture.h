// SPDX-License-Identifier: GPL-3.0-or-later
// The bar editor on the headless main window, entered through its menu entry and driven
// through the same events the window sends: picture presses, buttons, steppers, canvas
// clicks, menu commands and toolbar items.
#pragma once

#include <string>
#include <vector>

#include "bars/noten_zeile.h"
#include "bars/such_kriterien.h"
#include "editor/editor_zustand.h"
#include "editor/verlauf.h"
#include "notation/bild_element.h"
#include "practice/practice_fixture.h"
#include "shell/editor_form.h"
#include "shell/layout_anpassen.h"
#include "shell/tmy_app.h"

class EditorTest : public PracticeTest {
 protected:
  using M = Mdi;

  void SetUp() override {
    PracticeTest::SetUp();
    EditorForm::ResetForTest();
    ModusHooks.LayoutAnpassen = LayoutAnpassen;
    SetzeProgrammEndeHook([this] { ++enden_; });
    app_.Create("Tappwerk");
    Menue(M::MENU_EDIT);
    ASSERT_EQ(AktModus, 1);
  }

  void TearDown() override {
    EditorForm::ResetForTest();
    SetzeEreignisHook(nullptr);
    SetzeZeichenHook(nullptr);
    SetzeProgrammEndeHook(nullptr);
    ModusHooks = StartAlsHooks{};
    PracticeTest::TearDown();
  }

 public:
  // The user's actions, also for helpers outside the tests.
  static void Melde(EreignisArt art, Gadget* quelle, int daten = 0, int x = 0, int y = 0) {
    MeldeEreignis({art, quelle, daten, x, y});
  }
  static void Menue(int id) { Melde(EreignisArt::kMenueAktion, M::Menu[id], id); }
  static void Werkzeug(int item) { Melde(EreignisArt::kGadgetAktion, M::ToolBar, item); }
  static void Knopf(int button) { Melde(EreignisArt::kGadgetAktion, M::Button[button]); }
  // A toggle or radio button the user clicked into state `an`.
  static void Umschalten(int button, bool an) {
    M::Button[button]->SetPressed(an);
    Melde(EreignisArt::kGadgetAktion, M::Button[button], an ? 1 : 0);
  }
  static void Bild(int button) { Melde(EreignisArt::kMausAb, M::Button[button], 1); }
  static void Stepper(int slider, int wert) {
    M::Slider[slider]->SetValue(wert);
    Melde(EreignisArt::kGadgetAktion, M::Slider[slider], wert);
  }
  static void Klick(int x, int y) { Melde(EreignisArt::kMausAb, M::Leinwand, 1, x, y); }

  static void Laenge(int i) { Bild(M::BUT_LANG + i); }  // 0 whole ... 4 sixteenth
  static void Hoehe(int i) { Bild(M::BUT_NOTE + i); }   // 0 C ... 5 A, 6 random, 7 rest
  static void Typ(int t) { Umschalten(M::BUT_TYP + t, true); }
  static void System(int s) { Umschalten(M::BUT_SYSTEM_1 + s, true); }
  static void Bogen(bool an) { Umschalten(M::BUT_SONST, an); }
  static void Einfuegen(int mal = 1) {
    for (int i = 0; i < mal; ++i) Knopf(M::BUT_SONST + 1);
  }
  static void Loeschen() { Knopf(M::BUT_SONST + 2); }
  static void Neu() { Knopf(M::BUT_SONST + 3); }

  // The note lines of the buffer, in buffer order.
  static std::vector<NoteTyp> Noten() {
    std::vector<NoteTyp> noten;
    for (int i = 4; i < ZeilenAnzahl; ++i) {
      NoteTyp n;
      if (LiesNotenZeile(TaktZeilen[i], n)) noten.push_back(n);
    }
    return noten;
  }
  static std::vector<std::string> Zeilen() { return EditorVerlauf::Jetzt().zeilen; }
  static int Gefuellt(int s) { return SaveTyp::NenneAktTaktLaenge(s); }

  // The x of the note picture at `tick` (the click point the editor finds it by).
  static int XVon(int tick) {
    for (const BildElement& e : BildListe) {
      if (e.OriginalPos == tick) return static_cast<int>(e.X);
    }
    ADD_FAILURE() << "no picture at tick " << tick;
    return -1000;
  }
  static int YOben() { return static_cast<int>(10 * Massstab); }
  static int YUnten() { return static_cast<int>(30 * Massstab); }
  static void WaehleNote(int tick, int system = 1) { Klick(XVon(tick), system == 1 ? YOben() : YUnten()); }

  static bool An(Gadget* g) { return g && g->Enabled(); }
  static bool SpeichernAn() { return An(M::Werkzeug[M::TOOL_SAVE]) && An(M::Menu[M::MENU_SAVE]); }
  static std::vector<int> Farbe(int button) { return HeadlessFabrik::Info(M::Button[button])->Colour(); }
  static std::vector<int> Gewaehlt() { return {233, 231, 227}; }

  TMyApp app_;
  int enden_ = 0;
};
