// SPDX-License-Identifier: GPL-3.0-or-later
// The main window built headless by Mdi::FormLoad: every gadget's kind, parent, place,
// text and first state, the menus and the toolbar, the combo box contents, and the
// commands that stay off until their modes exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/api_class.h"
#include "base/gadget_fabrik_headless.h"
#include "base/kopiere.h"
#include "base/language_file.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "editor/editor_zustand.h"
#include "notation/leinwand.h"
#include "platform/canvas.h"
#include "shell/mdi.h"
#include "shell/mdi_bilder.h"
#include "sound/drums.h"
#include "support/idle_commands.h"
#include "support/temp_home.h"

namespace {

using G = AufgezeichnetesGadget;

// Fixture for building the main window headless in a temporary home. Mdi keeps its gadgets in
// static members, so TearDown calls Mdi::Abbauen before the home folder is removed. That way each
// test's FormLoad starts from nothing, and no window survives into the next test.
class MdiFormTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    LocalizationResetForTest();
    // Runs after the localization reset, so every build uses the default language unless a test
    // picks another one before calling Bauen.
    LegeOrdnerAn();
  }
  void TearDown() override {
    // Taken down first, while the temporary home and the localization the window was built with
    // still exist.
    Mdi::Abbauen();
    LocalizationResetForTest();
    TempHome::TearDown();
  }
  // The ASSERT sits in a helper, so a failing FormLoad returns only from Bauen and the calling
  // test carries on with its next line. FormLoad reports success as 0.
  void Bauen() { ASSERT_EQ(Mdi::FormLoad(fabrik), 0); }
  // Looks up the factory's record for a gadget. The check is non-fatal, so a null record is still
  // handed back to the caller.
  static G* I(Gadget* gadget) {
    G* info = HeadlessFabrik::Info(gadget);
    EXPECT_NE(info, nullptr);
    return info;
  }

  // Records every gadget FormLoad makes, together with its kind, parent, place, text and flags.
  // The tests read it back through Info, Kinder and Alle.
  HeadlessFabrik fabrik;
};

// One row of an expected-layout table. The name is used only to label failures, and the rectangle
// is compared field by field.
struct Erwartet {
  const char* name;
  Gadget* gadget;
  GadgetArt art;
  Gadget* eltern;
  Platz ort;
  std::string text;
};

// Checks each row's kind, parent, rectangle and text against the factory's record. A gadget with
// no record stops the whole table through ASSERT_NE, so the rows after it go unchecked.
void Pruefe(const std::vector<Erwartet>& tabelle) {
  for (const Erwartet& e : tabelle) {
    SCOPED_TRACE(e.name);
    G* g = HeadlessFabrik::Info(e.gadget);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Art, e.art);
    // Parents are compared through their recorded entries rather than the Gadget pointers, so the
    // top-level window's null parent is matched through Info(nullptr).
    EXPECT_EQ(g->Eltern, HeadlessFabrik::Info(e.eltern));
    EXPECT_EQ(g->Ort.x, e.ort.x);
    EXPECT_EQ(g->Ort.y, e.ort.y);
    EXPECT_EQ(g->Ort.w, e.ort.w);
    EXPECT_EQ(g->Ort.h, e.ort.h);
    // The raw text is compared, with "{{...}}" tokens still in place; the gadgets hold tokens, not
    // translated words.
    EXPECT_EQ(g->Text(), e.text);
  }
}

TEST_F(MdiFormTest, WindowScrollBarsCanvasAndPanelsSitWhereTheWindowSizeSays) {
  // Kept so the test can see that drawing switches to the window's own picture while it exists and
  // falls back to this canvas after teardown.
  platform::Canvas* eigene = &Leinwand();
  Bauen();
  using M = Mdi;
  // The window is 990 by 440. The right strip sits at 972, which is 990 minus its width of 18.
  // Every bottom panel starts at x -2, and most end exactly at the window's bottom edge: 270+170,
  // 340+100, 380+60 and 300+140 each make 440, while the score panel ends at 321+118 = 439.
  Pruefe({
      {"window", M::Fenster, GadgetArt::kFenster, nullptr, {0, 0, 990, 440}, "{{Tappwerk}} (Version 4.3.10)"},
      {"instruments", M::Combo[M::COMBO_INSTR], GadgetArt::kCombo, M::Fenster, {111, 111, 158, 30}, ""},
      {"source strip", M::Slider[M::SLID_SUCH_QUELLE], GadgetArt::kSchieber, M::Fenster, {0, 0, 18, 300}, ""},
      {"lesson strip", M::Slider[M::SLID_SUCH_ZIEL], GadgetArt::kSchieber, M::Fenster, {972, 0, 18, 300}, ""},
      {"pdf slider", M::Slider[M::SLID_SUCH_PDF], GadgetArt::kSchieber, M::Fenster, {368, 312, 254, 18}, ""},
      {"canvas", M::Leinwand, GadgetArt::kLeinwand, M::Fenster, {0, 0, 2000, 1000}, ""},
      {"editor", M::Panel[M::PAN_EDIT], GadgetArt::kPanel, M::Fenster, {-2, 270, 2000, 170}, ""},
      {"drums", M::Panel[M::PAN_DRUM], GadgetArt::kPanel, M::Fenster, {-2, 340, 2000, 100}, ""},
      {"play", M::Panel[M::PAN_SPIEL], GadgetArt::kPanel, M::Fenster, {-2, 380, 2000, 60}, ""},
      {"search", M::Panel[M::PAN_LESSON], GadgetArt::kPanel, M::Fenster, {-2, 300, 2000, 140}, ""},
      {"score", M::Panel[M::PAN_PDF], GadgetArt::kPanel, M::Fenster, {-2, 321, 994, 118}, ""},
  });
  // The two strips are pinned to top and bottom, so a change of window height stretches them. Each
  // is pinned to the side it sits on.
  EXPECT_EQ(I(M::Slider[M::SLID_SUCH_QUELLE])->Anker, kAnkerLinks | kAnkerOben | kAnkerUnten);
  EXPECT_EQ(I(M::Slider[M::SLID_SUCH_ZIEL])->Anker, kAnkerRechts | kAnkerOben | kAnkerUnten);
  EXPECT_TRUE(I(M::Slider[M::SLID_SUCH_ZIEL])->Senkrecht);
  EXPECT_FALSE(I(M::Slider[M::SLID_SUCH_PDF])->Senkrecht);
  // Slider ranges as FormLoad sets them: the source strip runs 300 to 3000, the lesson strip
  // reaches 5000, and the PDF slider runs 1 to 10.
  EXPECT_EQ(M::Slider[M::SLID_SUCH_QUELLE]->Minimum(), 300);
  EXPECT_EQ(M::Slider[M::SLID_SUCH_QUELLE]->Maximum(), 3000);
  EXPECT_EQ(M::Slider[M::SLID_SUCH_ZIEL]->Maximum(), 5000);
  EXPECT_EQ(M::Slider[M::SLID_SUCH_PDF]->Minimum(), 1);
  EXPECT_EQ(M::Slider[M::SLID_SUCH_PDF]->Maximum(), 10);
  // The canvas is anchored only at its top-left corner and keeps its 2000-pixel picture, the same
  // width as the canvas gadget.
  EXPECT_EQ(I(M::Leinwand)->Anker, kAnkerLinks | kAnkerOben);
  ASSERT_NE(M::LeinwandBild(), nullptr);
  EXPECT_EQ(I(M::Leinwand)->Bild, M::LeinwandBild());
  EXPECT_EQ(M::LeinwandBild()->Width(), 2000);
  // Each bottom panel is anchored left and bottom with a sunken border, so it stays on the
  // window's lower edge when the window is resized.
  for (int p : {M::PAN_EDIT, M::PAN_DRUM, M::PAN_SPIEL, M::PAN_LESSON, M::PAN_PDF}) {
    EXPECT_EQ(I(M::Panel[p])->Anker, kAnkerLinks | kAnkerUnten) << p;
    EXPECT_EQ(I(M::Panel[p])->Rand, Rahmen::kEingesunken) << p;
  }
  // The bar is painted into the window's canvas, and only while that exists.
  EXPECT_EQ(&Leinwand(), M::LeinwandBild());
  // Torn down inside the test as well; TearDown then calls Abbauen a second time, so a repeated
  // teardown must be harmless.
  M::Abbauen();
  // After teardown the window picture is gone, and Leinwand() hands back the canvas that was
  // active before Bauen.
  EXPECT_EQ(M::LeinwandBild(), nullptr);
  EXPECT_EQ(&Leinwand(), eigene);
}

TEST_F(MdiFormTest, PanelContentsHaveTheirPlacesTextsAndFirstStates) {
  Bauen();
  using M = Mdi;
  // Parent panels named once, so the table rows below can point at them.
  Gadget* drum = M::Panel[M::PAN_DRUM];
  Gadget* spiel = M::Panel[M::PAN_SPIEL];
  Gadget* such = M::Panel[M::PAN_LESSON];
  Gadget* sonst = M::Panel[M::PAN_SONST];
  // Stepper captions start at x -50 and are 150 wide, so they end at 100, where the stepper
  // begins. The value label sits at 132, which is 100 plus the stepper's width of 32. Track bars
  // follow the same pattern: the caption lies under the bar at y 10+24 = 34, and the value label
  // sits at x 210+150 = 360.
  Pruefe({
      // A stepper and its two labels.
      {"beats", M::Slider[M::SLID_DRUM_ZAHL], GadgetArt::kSchieber, drum, {100, 38, 32, 26}, ""},
      {"beats caption",
       M::SliderText[M::SLID_DRUM_ZAHL],
       GadgetArt::kLabel,
       drum,
       {-50, 41, 150, 20},
       "{{Time signature}} "},
      {"beats value", M::SliderAnzeige[M::SLID_DRUM_ZAHL], GadgetArt::kLabel, drum, {132, 41, 40, 20}, "4"},
      {"unit caption", M::SliderText[M::SLID_DRUM_NENN], GadgetArt::kLabel, drum, {-50, 65, 150, 20}, " "},
      // A track bar and its two labels.
      {"drum tempo", M::Slider[M::SLID_DRUM_TEMPO], GadgetArt::kSchieber, drum, {210, 10, 150, 24}, ""},
      {"drum tempo caption",
       M::SliderText[M::SLID_DRUM_TEMPO],
       GadgetArt::kLabel,
       drum,
       {210, 34, 150, 15},
       "{{Speed}}"},
      {"drum tempo value",
       M::SliderAnzeige[M::SLID_DRUM_TEMPO],
       GadgetArt::kLabel,
       drum,
       {360, 20, 40, 20},
       "0"},
      {"resolution", M::Combo[M::COMBO_RASTER], GadgetArt::kCombo, drum, {560, 15, 250, 26}, ""},
      {"pdf progress",
       M::PdfFortschritt,
       GadgetArt::kFortschritt,
       M::Panel[M::PAN_PDF],
       {200, 44, 200, 30},
       ""},
      {"pdf bar name", M::PdfTaktName, GadgetArt::kLabel, M::Panel[M::PAN_PDF], {450, 44, 300, 30}, ""},
      {"max tempo",
       M::SliderText[M::SlID_TEMPO_SUCH_2],
       GadgetArt::kLabel,
       such,
       {360, 34, 150, 15},
       "max. {{Speed}}"},
      {"min tempo", M::Slider[M::SlID_TEMPO_SUCH_1], GadgetArt::kSchieber, such, {360, 50, 150, 24}, ""},
      {"tempo all", M::Button[M::BUT_TEMPO_ALL], GadgetArt::kKnopf, such, {545, 20, 45, 60}, "{{All}}"},
      {"drums all", M::Button[M::BUT_DRUM_ALL], GadgetArt::kKnopf, such, {948, 30, 30, 22}, "{{All}}"},
      {"counting all", M::Button[M::BUT_ZAEHL_ALL], GadgetArt::kKnopf, such, {948, 55, 30, 22}, "{{All}}"},
      {"search pictures", M::Panel[M::PAN_NOTEN_S], GadgetArt::kPanel, such, {5, 30, 352, 105}, ""},
      {"search sixteenth",
       M::Button[M::BUT_S + 4],
       GadgetArt::kPanel,
       M::Panel[M::PAN_NOTEN_S],
       {280, 0, 68, 32},
       ""},
      {"search x/8",
       M::Button[M::BUT_S + 13],
       GadgetArt::kPanel,
       M::Panel[M::PAN_NOTEN_S],
       {210, 68, 68, 32},
       ""},
      {"speed", M::Slider[M::SLID_TEMPO], GadgetArt::kSchieber, spiel, {10, 10, 150, 24}, ""},
      {"progress", M::Fortschritt, GadgetArt::kFortschritt, spiel, {200, 10, 200, 30}, ""},
      // Made with "00000"; the idle mode the window starts in has cleared the hit lists
      // once, which shows the percentages of a run without taps: no overall figure.
      {"left percent", M::ProzentLinks, GadgetArt::kLabel, spiel, {450, 10, 100, 30}, "0%"},
      {"right percent", M::ProzentRechts, GadgetArt::kLabel, spiel, {650, 10, 100, 30}, "\u2013"},
      {"lengths", M::Panel[M::PAN_NOTEN], GadgetArt::kPanel, M::Panel[M::PAN_EDIT], {2, 5, 400, 50}, ""},
      {"sixteenth",
       M::Button[M::BUT_LANG + 4],
       GadgetArt::kPanel,
       M::Panel[M::PAN_NOTEN],
       {320, 0, 77, 47},
       ""},
      {"rest", M::Button[M::BUT_PAUSE], GadgetArt::kPanel, M::Panel[M::PAN_HOEHE], {350, 0, 48, 47}, ""},
      {"triplet",
       M::Button[M::BUT_TYP + 2],
       GadgetArt::kKnopf,
       M::Panel[M::PAN_TYP],
       {-2, -2, 110, 53},
       "{{Triplet}}"},
      {"normal",
       M::Button[M::BUT_TYP],
       GadgetArt::kKnopf,
       M::Panel[M::PAN_TYP],
       {106, -2, 184, 53},
       "{{Normal}}"},
      {"dotted",
       M::Button[M::BUT_TYP + 1],
       GadgetArt::kKnopf,
       M::Panel[M::PAN_TYP],
       {288, -2, 110, 53},
       "{{Dotted}}"},
      {"beams", M::Panel[M::PAN_BALKEN], GadgetArt::kPanel, M::Panel[M::PAN_EDIT], {420, 120, 370, 41}, ""},
      {"6 beam",
       M::Button[M::BUT_BALK + 4],
       GadgetArt::kPanel,
       M::Panel[M::PAN_BALKEN],
       {296, 0, 72, 36},
       ""},
      {"others", sonst, GadgetArt::kPanel, M::Panel[M::PAN_EDIT], {400, 0, 920, 210}, ""},
      {"ties", M::Button[M::BUT_SONST], GadgetArt::kKnopf, sonst, {232, 70, 90, 36}, "{{Ties}}"},
      {"2 bars", M::Button[M::BUT_ZWEI], GadgetArt::kKnopf, sonst, {332, 70, 110, 36}, "{{2 bars}}"},
      {"staves", M::Panel[M::PAN_SYSTEM], GadgetArt::kPanel, sonst, {470, 66, 70, 110}, ""},
      {"stave 2",
       M::Button[M::BUT_SYSTEM_2],
       GadgetArt::kKnopf,
       M::Panel[M::PAN_SYSTEM],
       {5, 49, 60, 44},
       "{{in stave 2}}"},
      {"insert", M::Button[M::BUT_SONST + 1], GadgetArt::kKnopf, sonst, {15, 5, 145, 48}, "{{Insert}}"},
      {"new", M::Button[M::BUT_SONST + 3], GadgetArt::kKnopf, sonst, {325, 5, 145, 48}, "{{New}}"},
      {"editor beats", M::Slider[M::SLID_ZAHL], GadgetArt::kSchieber, sonst, {150, 68, 32, 26}, ""},
      {"editor unit value", M::SliderAnzeige[M::SLID_NENN], GadgetArt::kLabel, sonst, {182, 95, 40, 20}, "4"},
  });

  // Ranges and values.
  EXPECT_EQ(M::Slider[M::SLID_DRUM_ZAHL]->Minimum(), 2);
  // The beats stepper allows 2 to 12 and starts at 4, matching the "4" shown in its value label
  // above.
  EXPECT_EQ(M::Slider[M::SLID_DRUM_ZAHL]->Maximum(), 12);
  EXPECT_EQ(M::Slider[M::SLID_DRUM_ZAHL]->Value(), 4);
  EXPECT_EQ(M::Slider[M::SLID_DRUM_VOLUME]->Maximum(), 120);
  EXPECT_EQ(M::Slider[M::SlID_TEMPO_SUCH_2]->Value(), 80);
  EXPECT_EQ(M::Slider[M::SLID_TEMPO]->Maximum(), 250);
  // Two slider kinds come out of the same builder: the editor's beats become a stepper, while the
  // tempo becomes a track bar.
  EXPECT_EQ(I(M::Slider[M::SLID_ZAHL])->Schieber, SchieberArt::kStepper);
  EXPECT_EQ(I(M::Slider[M::SLID_TEMPO])->Schieber, SchieberArt::kSpur);
  EXPECT_EQ(I(M::SliderText[M::SLID_ZAHL])->Ausgerichtet, Ausrichtung::kRechts);
  EXPECT_EQ(I(M::SliderAnzeige[M::SLID_ZAHL])->Rand, Rahmen::kEingesunken);

  // Picture buttons: picture, colour, mouse.
  struct Bild {
    // One picture button row: its index in Mdi::Button, the picture number it shows, and the
    // colour that marks its state.
    int button, bild;
    Mdi::Farbe farbe;
  };
  // Length, pitch, rest and beam buttons take the chosen or not-chosen colour. Every search button
  // starts in the neutral colour.
  for (const Bild& b : std::vector<Bild>{{M::BUT_LANG, 5, M::kGewaehlt},
                                         {M::BUT_LANG + 1, 6, M::kNichtGewaehlt},
                                         {M::BUT_NOTE, 35, M::kNichtGewaehlt},
                                         {M::BUT_NOTE + 2, 37, M::kGewaehlt},
                                         {M::BUT_PAUSE, 42, M::kNichtGewaehlt},
                                         {M::BUT_BALK, 0, M::kNichtGewaehlt},
                                         {M::BUT_BALK + 1, 1, M::kGewaehlt},
                                         {M::BUT_S, 5, M::kSucheNeutral},
                                         {M::BUT_S + 5, 42, M::kSucheNeutral},
                                         {M::BUT_S + 8, 21, M::kSucheNeutral},
                                         {M::BUT_S + 10, 18, M::kSucheNeutral},
                                         {M::BUT_S + 12, 23, M::kSucheNeutral}}) {
    SCOPED_TRACE(b.button);
    G* g = I(M::Button[b.button]);
    EXPECT_EQ(g->Picture(), b.bild);
    // Colour is recorded as an r, g, b vector, so the expected Farbe is unpacked the same way.
    EXPECT_EQ(g->Colour(), (std::vector<int>{b.farbe.r, b.farbe.g, b.farbe.b}));
    // Every picture button must have Maus set and no border, whatever its colour.
    EXPECT_TRUE(g->Maus);
    EXPECT_EQ(g->Rand, Rahmen::kKeiner);
  }
  // The note-picture panels behind the buttons are a flat grey of 111, 111, 111.
  EXPECT_EQ(I(M::Panel[M::PAN_NOTEN_S])->Colour(), (std::vector<int>{111, 111, 111}));
  EXPECT_EQ(I(M::Panel[M::PAN_HOEHE])->Colour(), (std::vector<int>{111, 111, 111}));
  // The two fraction bars of the metre steppers.
  int bars = 0;
  // The bars are matched by their 40 by 4 size and colour 1, 1, 1, not by a stored pointer. Any
  // other panel with that shape and colour would change the count.
  for (G* p : fabrik.Kinder(nullptr, GadgetArt::kPanel)) {
    if (p->Ort.w == 40 && p->Ort.h == 4 && p->Colour() == std::vector<int>{1, 1, 1}) ++bars;
  }
  // One bar for the drum metre stepper and one for the editor's.
  EXPECT_EQ(bars, 2);

  // Buttons: kinds and states.
  EXPECT_EQ(I(M::Button[M::BUT_TYP])->Knopf, KnopfArt::kRadio);
  // The note-type buttons are radio buttons, with Normal pressed at start and Dotted not pressed.
  EXPECT_TRUE(M::Button[M::BUT_TYP]->Pressed());
  EXPECT_FALSE(M::Button[M::BUT_TYP + 1]->Pressed());
  // The ties button is a toggle that shows picture 21.
  EXPECT_EQ(I(M::Button[M::BUT_SONST])->Knopf, KnopfArt::kUmschalter);
  EXPECT_EQ(I(M::Button[M::BUT_SONST])->Picture(), 21);
  // Stave 1 (picture 17) starts pressed and stave 2 (picture 19) does not. Insert also starts
  // pressed.
  EXPECT_EQ(I(M::Button[M::BUT_SYSTEM_1])->Picture(), 17);
  EXPECT_TRUE(M::Button[M::BUT_SYSTEM_1]->Pressed());
  EXPECT_EQ(I(M::Button[M::BUT_SYSTEM_2])->Picture(), 19);
  EXPECT_FALSE(M::Button[M::BUT_SYSTEM_2]->Pressed());
  EXPECT_TRUE(M::Button[M::BUT_SONST + 1]->Pressed());
  // The editor's current choices after the build agree with the picture table above: length 0 and
  // pitch 2 match BUT_LANG and BUT_NOTE + 2, which carry the chosen colour.
  EXPECT_EQ(AktLaenge, 0);
  EXPECT_EQ(AktHoehe, 2);
  EXPECT_EQ(AktPause, 0);
  EXPECT_EQ(AktTyp, 0);
  EXPECT_EQ(AktBalken, 2);
  EXPECT_EQ(AktBogen, 0);

  // Fonts.
  EXPECT_TRUE(I(M::ProzentLinks)->HatSchrift);
  EXPECT_EQ(I(M::ProzentLinks)->Font.Art, 1);
  EXPECT_EQ(I(M::ProzentRechts)->Font.Punkte, 16);
  EXPECT_FALSE(I(M::ProzentRechts)->Font.Fett);
  // The overall box explains its formula in its tip.
  EXPECT_NE(M::ProzentRechts->Tip().find("five bars at 20 % counted in"), std::string::npos);
  std::vector<G*> fett;
  // Exactly one label in the search panel carries its own font: the bold 10-point heading at x 10,
  // width 200.
  for (G* l : fabrik.Kinder(such, GadgetArt::kLabel)) {
    if (l->HatSchrift) fett.push_back(l);
  }
  ASSERT_EQ(fett.size(), 1u);
  EXPECT_EQ(fett[0]->Text(), "{{Preselection}}:");
  EXPECT_EQ(fett[0]->Ort.x, 10);
  EXPECT_EQ(fett[0]->Ort.w, 200);
  EXPECT_EQ(fett[0]->Font.Art, 3);
  EXPECT_EQ(fett[0]->Font.Punkte, 10);
  EXPECT_TRUE(fett[0]->Font.Fett);

  // The combo captions are right-aligned labels beside their boxes.
  bool reihe = false;
  // Labels are found by their token text. The reihe flag makes the test fail if no such label
  // exists at all.
  for (G* l : fabrik.Kinder(such, GadgetArt::kLabel)) {
    if (l->Text() == "{{Succesion}}") {
      reihe = true;
      EXPECT_EQ(l->Ort.x, 580);
      EXPECT_EQ(l->Ort.y, 7);
      EXPECT_EQ(l->Ort.w, 110);
      EXPECT_EQ(l->Ort.h, 24);
      EXPECT_EQ(l->Ausgerichtet, Ausrichtung::kRechts);
    }
  }
  EXPECT_TRUE(reihe);
}

TEST_F(MdiFormTest, MenusCarryTheirIdsTextsAndTrailingBlanks) {
  Bauen();
  using M = Mdi;
  // One expected menu gadget: its Mdi::Menu id, the id of its parent menu, its text, and whether
  // it opens a submenu.
  struct Eintrag {
    int id, menue;  // menue 0: the menu bar
    std::string text;
    bool untermenue;
  };
  // Trailing blanks are part of the menu texts: 3 after each bar title, and 19 or 16 after some
  // entries.
  const std::string b3(3, ' '), b16(16, ' '), b19(19, ' ');
  const std::vector<Eintrag> eintraege = {
      {M::MENU_FILE, 0, "{{File}}" + b3, true},
      {M::MENU_BROWS, M::MENU_FILE, "{{Exercise Browser}}" + b19, false},
      {M::MENU_OPEN, M::MENU_FILE, "{{Open}}" + b19, false},
      {M::MENU_RECENT, M::MENU_FILE, "{{Automatic Exercises}}...", true},
      {M::MENU_SUB_5, M::MENU_RECENT, "{{Recent Bar}}", false},
      {M::MENU_SUB_6, M::MENU_RECENT, "{{Recent 5 Bars}}", false},
      {M::MENU_SUB_7, M::MENU_RECENT, "{{Preselection Bars}}", false},
      {M::MENU_SAVE, M::MENU_FILE, "{{Save as}}...", false},
      {M::MENU_CLOSE, M::MENU_FILE, "{{Close}}", false},
      {M::MENU_PDF, M::MENU_FILE, "{{Export Exercise as PDF}}", false},
      {M::MENU_EXIT, M::MENU_FILE, "{{Exit}}", false},
      {M::MENU_BEARBEITEN, 0, "{{Edit}}" + b3, true},
      {M::MENU_UNDO, M::MENU_BEARBEITEN, "{{Undo}}", false},
      {M::MENU_REDO, M::MENU_BEARBEITEN, "{{Redo}}", false},
      {M::MENU_START, 0, "{{Themes}}" + b3, true},
      {M::MENU_PLAY, M::MENU_START, "{{Practice rhythm}}", false},
      {M::MENU_VIER, M::MENU_START, "{{Hear rhythms}}" + b16, false},
      {M::MENU_DRUM, M::MENU_START, "{{Drums}}", false},
      {M::MENU_EDIT, M::MENU_START, "{{Create new bars}}", false},
      {M::MENU_LESSON, M::MENU_START, "{{Create exercise}}", false},
      {M::MENU_OPTI, 0, "{{Options}}" + b3, true},
      {M::MENU_ABOUT, M::MENU_OPTI, "{{Info about}} Tappwerk", false},
      {M::MENU_PARA, M::MENU_OPTI, "{{Program settings}}", false},
      {M::MENU_JUST, M::MENU_OPTI, "{{Adjustment}}", false},
      {M::MENU_FORTSCHRITT, M::MENU_OPTI, "{{Progress}}", false},
      {M::MENU_HELP, M::MENU_OPTI, "{{Help}}", false},
      {M::MENU_MIKRO, M::MENU_OPTI, "{{MIKRO}}", false},
  };
  // Counts the filled slots in Mdi::Menu. It must equal the table's length, so no stored menu can
  // be left out of the table.
  int stored = 0;
  for (Gadget* g : M::Menu) stored += g != nullptr;
  EXPECT_EQ(stored, static_cast<int>(eintraege.size()));
  for (const Eintrag& e : eintraege) {
    SCOPED_TRACE(e.text);
    G* g = I(M::Menu[e.id]);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Text(), e.text);
    // Submenus are kMenue gadgets with Tag 0. Plain entries are kMenueEintrag gadgets whose Tag is
    // their own id.
    EXPECT_EQ(g->Art, e.untermenue ? GadgetArt::kMenue : GadgetArt::kMenueEintrag);
    EXPECT_EQ(g->Tag, e.untermenue ? 0 : e.id);
    // A parent id of 0 means the menu bar, which belongs to the window itself.
    EXPECT_EQ(g->Eltern, e.menue ? I(M::Menu[e.menue]) : I(M::Fenster));
  }
  // Order within the menus, separators included.
  auto folge = [&](int menue) {
    std::vector<std::string> texte;
    for (const auto& g : fabrik.Alle()) {
      if (g->Eltern == I(M::Menu[menue]))
        texte.push_back(g->Art == GadgetArt::kMenueTrenner ? "-" : g->Text());
    }
    return texte;
  };
  // The File menu has four separators, splitting Browser/Open/Automatic from Save, Close, PDF and
  // Exit.
  EXPECT_EQ(folge(M::MENU_FILE),
            (std::vector<std::string>{"{{Exercise Browser}}" + b19, "{{Open}}" + b19,
                                      "{{Automatic Exercises}}...", "-", "{{Save as}}...", "-", "{{Close}}",
                                      "-", "{{Export Exercise as PDF}}", "-", "{{Exit}}"}));
  EXPECT_EQ(folge(M::MENU_START),
            (std::vector<std::string>{"{{Practice rhythm}}", "{{Hear rhythms}}" + b16, "{{Drums}}", "-",
                                      "{{Create new bars}}", "{{Create exercise}}"}));
  // The bar titles must come in the order File, Edit, Themes, Options.
  std::vector<std::string> leiste;
  for (G* m : fabrik.Kinder(M::Fenster, GadgetArt::kMenue)) leiste.push_back(m->Text());
  EXPECT_EQ(leiste, (std::vector<std::string>{"{{File}}" + b3, "{{Edit}}" + b3, "{{Themes}}" + b3,
                                              "{{Options}}" + b3}));
  // Undo and redo carry the usual keys.
  EXPECT_EQ(I(M::Menu[M::MENU_UNDO])->Kuerzel, (std::vector<std::string>{"Ctrl+Z"}));
  EXPECT_EQ(I(M::Menu[M::MENU_FORTSCHRITT])->Kuerzel, (std::vector<std::string>{"Ctrl+G"}));
  EXPECT_EQ(I(M::Menu[M::MENU_REDO])->Kuerzel, (std::vector<std::string>{"Ctrl+Shift+Z", "Ctrl+Y"}));
}

TEST_F(MdiFormTest, ToolbarHasTwentyIconsWithTheirTips) {
  Bauen();
  using M = Mdi;
  // The tip "{{}}" marks the empty icons at 5, 12 and 16, and the last three icons have no tip at
  // all.
  const std::vector<std::string> tipps = {"{{Close}}",
                                          "{{Practice rhythm}}",
                                          "{{Hear rhythms}}",
                                          "{{Drums}}",
                                          "{{Export Exercise as PDF}}",
                                          "{{}}",
                                          "{{Start}}",
                                          "{{Next}}",
                                          "{{Stop}}",
                                          "{{Play}}",
                                          "{{Metronome on/off}}",
                                          "{{with drums}}",
                                          "{{}}",
                                          "{{Program settings}}",
                                          "{{Open}}",
                                          "{{Save as}}...",
                                          "{{}}",
                                          "",
                                          "",
                                          ""};
  // Exactly 20 tool items are children of the toolbar, and the toolbar itself is a child of the
  // window.
  const auto items = fabrik.Kinder(M::ToolBar, GadgetArt::kWerkzeug);
  ASSERT_EQ(items.size(), 20u);
  EXPECT_EQ(I(M::ToolBar)->Eltern, I(M::Fenster));
  // Item i must be the gadget stored in Werkzeug[i] and carry index i. Each is 48 by 48, and only
  // items 9 to 11 (Play, metronome, with drums) are toggles.
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i], I(M::Werkzeug[i]));
    EXPECT_EQ(items[i]->Index, i);
    EXPECT_EQ(items[i]->Tipp, tipps[i]);
    EXPECT_FALSE(items[i]->IconLeer);
    EXPECT_EQ(items[i]->Ort.w, 48);
    EXPECT_EQ(items[i]->Ort.h, 48);
    EXPECT_EQ(items[i]->Umschalter, i >= 9 && i <= 11);
  }
}

// The window starts idle and offers only commands whose modes work: of the idle items 1,
// 2, 3, 4 and 13 all work; the menu entries are on as far as their
// modes work, save and close off, "Create exercise" off until the thumbnails are made, undo
// and redo off outside a mode with a history; no bottom panel and no search scroll bar.
TEST_F(MdiFormTest, IdleWindowOffersOnlyCommandsWhoseModesWork) {
  Bauen();
  using M = Mdi;
  // An item up to TOOL_SAVE is enabled exactly when kIdleTools lists it once; an item listed twice
  // would fail too.
  for (int i = 0; i <= M::TOOL_SAVE; ++i) {
    EXPECT_EQ(M::Werkzeug[i]->Enabled(), std::count(kIdleTools.begin(), kIdleTools.end(), i) == 1) << i;
  }
  // The toggles for hearing, metronome and drums all start released.
  for (int i : {M::TOOL_HOER, M::TOOL_METRO, M::TOOL_DRUM}) EXPECT_FALSE(M::Werkzeug[i]->Pressed()) << i;
  // Ids 0 to 49 are scanned, skipping ids with no gadget. Each remaining id must appear in exactly
  // one of the two idle tables, and it is enabled only if it is in the on table.
  for (int id = 0; id < 50; ++id) {
    G* g = HeadlessFabrik::Info(M::Menu[id]);
    if (!g) continue;
    EXPECT_TRUE(kIdleMenusOn.count(id) + kIdleMenusOff.count(id) == 1) << id << " is in neither table";
    EXPECT_EQ(g->Enabled(), kIdleMenusOn.count(id) == 1) << id;
  }
  // Create exercise stays off until the thumbnails exist.
  EXPECT_FALSE(M::Menu[M::MENU_LESSON]->Enabled());
  // In idle mode no bottom panel, search strip or instrument chooser is shown.
  for (int p : {M::PAN_EDIT, M::PAN_DRUM, M::PAN_SPIEL, M::PAN_LESSON, M::PAN_PDF}) {
    EXPECT_FALSE(M::Panel[p]->Visible()) << p;
  }
  for (int s : {M::SLID_SUCH_QUELLE, M::SLID_SUCH_ZIEL, M::SLID_SUCH_PDF})
    EXPECT_FALSE(M::Slider[s]->Visible()) << s;
  EXPECT_FALSE(M::Combo[M::COMBO_INSTR]->Visible());

  // Switching on an empty icon, which has no command, leaves it off; switching off works.
  M::SchalteWerkzeug(5, true);
  EXPECT_FALSE(M::Werkzeug[5]->Enabled());
  // Menus switch both ways: File can be turned off and back on.
  M::SchalteMenu(M::MENU_FILE, false);
  EXPECT_FALSE(M::Menu[M::MENU_FILE]->Enabled());
  M::SchalteMenu(M::MENU_FILE, true);
  EXPECT_TRUE(M::Menu[M::MENU_FILE]->Enabled());
}

TEST_F(MdiFormTest, ComboBoxesListTheirItemsAndTheUsersDrumPatterns) {
  // A pattern written .Drm is listed without its extension; other files are not.
  WriteText(BenutzerPfad + "Samba.drm", "Param N=4 Z=4\r\n");
  WriteText(BenutzerPfad + "Funk.Drm", "Param N=4 Z=4\r\n");
  WriteText(BenutzerPfad + "notes.txt", "x");
  // The drum names are read before Bauen, because the drum combo is filled while the window is
  // built.
  LadeDrumNamen();
  Bauen();
  using M = Mdi;
  EXPECT_EQ(M::Combo[M::COMBO_RASTER]->Items(),
            (std::vector<std::string>{"1/8", "1/8-Triplet", "1/16", "1/16-Triplet"}));
  EXPECT_EQ(M::Combo[M::COMBO_SUCH_REIHE]->Items(),
            (std::vector<std::string>{"accidentially made", "with certain sequence", "with difficulty"}));
  EXPECT_EQ(M::Combo[M::COMBO_SUCH_ZAEHL]->Items(),
            (std::vector<std::string>{"No counting help", "Write the way to count", "count loudly"}));
  for (int c : {M::COMBO_SUCH_REIHE, M::COMBO_SUCH_DRUM, M::COMBO_SUCH_ZAEHL}) {
    EXPECT_EQ(M::Combo[c]->Selection(), 0) << c;
  }
  // 9 items: the 7 built-in choices followed by the user's 2 patterns.
  auto drums = M::Combo[M::COMBO_SUCH_DRUM]->Items();
  ASSERT_EQ(drums.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(drums.begin(), drums.begin() + 7),
            (std::vector<std::string>{"without drums", "Country", "BossaNova", "Rock", "SlowRock", "TakeFive",
                                      "Waltz"}));
  // Only the built-in part has a fixed order. The user's patterns are sorted before they are
  // compared.
  std::vector<std::string> eigene(drums.begin() + 7, drums.end());
  std::sort(eigene.begin(), eigene.end());
  EXPECT_EQ(eigene, (std::vector<std::string>{"Funk", "Samba"}));
  EXPECT_EQ(M::Combo[M::COMBO_SUCH_DRUM]->Text(), "without drums");
  // The instrument chooser holds the names list, key 35 first.
  const auto instrumente = M::Combo[M::COMBO_INSTR]->Items();
  // 47 instrument names, with "Snare Drum 1" at index 3.
  ASSERT_EQ(instrumente.size(), 47u);
  EXPECT_EQ(instrumente[3], "Snare Drum 1");
}

TEST_F(MdiFormTest, WithoutDrumPatternsTheDrumChoiceHasSevenItems) {
  Bauen();
  EXPECT_EQ(Mdi::Combo[Mdi::COMBO_SUCH_DRUM]->Items().size(), 7u);
}

TEST_F(MdiFormTest, ExplicitlyLocalizedItemsComeInTheActiveLanguage) {
  // Three languages are loaded, and language 1 is selected before the build so the combos are
  // filled in it.
  ASSERT_EQ(LadeSprachen(), 3);
  AktSprache = 1;
  Bauen();
  // Combo items are translated while the build fills them, unlike gadget texts.
  EXPECT_EQ(Mdi::Combo[Mdi::COMBO_SUCH_DRUM]->Items()[0], "ohne Schlagzeug");
  EXPECT_EQ(Mdi::Combo[Mdi::COMBO_RASTER]->Items()[1], "1/8-Triole");
  // Gadget texts stay tokens: the window localizes them itself, and again on a change
  // of language.
  EXPECT_EQ(Mdi::Button[Mdi::BUT_TEMPO_ALL]->Text(), "{{All}}");
}

TEST_F(MdiFormTest, InstrumentChooserTakesAtMost49NamesUpToTheFirstEmptyOne) {
  Bauen();
  std::vector<std::string> viele;
  for (int i = 0; i < 60; ++i) viele.push_back("Drum " + std::to_string(i));
  // One refill case: the names handed in and the number of items expected.
  struct Fall {
    std::vector<std::string> namen;
    size_t erwartet;
  };
  // 60 names are cut to 49. A leading empty name gives no items, an empty name in third place
  // stops after 2, and no names give none.
  for (const Fall& fall : std::vector<Fall>{{viele, 49},
                                            {{"", "Bass Drum 1"}, 0},
                                            {{"Bass Drum 2", "Side Stick", "", "Snare Drum 1"}, 2},
                                            {{}, 0}}) {
    Mdi::FuelleInstrumente(fall.namen);
    const auto items = Mdi::Combo[Mdi::COMBO_INSTR]->Items();
    EXPECT_EQ(items.size(), fall.erwartet);
    if (!items.empty()) {
      // The last item must be the name at the same position, so the list is a prefix of the input.
      EXPECT_EQ(items.back(), fall.namen[items.size() - 1]);
    }
  }
}

TEST_F(MdiFormTest, MissingToolbarStripLeavesBlankItemsAndSaysSo) {
  const std::string alt = DatenPfad;
  // The data folder is pointed at the bare temporary root. It is restored right after Bauen, which
  // also happens when Bauen's ASSERT fails, because that only returns from the helper.
  DatenPfad = root_ + "/";  // a data folder without "toolbar.png"
  Bauen();
  DatenPfad = alt;
  const auto items = fabrik.Kinder(Mdi::ToolBar, GadgetArt::kWerkzeug);
  ASSERT_EQ(items.size(), 20u);
  // All 20 items are still made, but each has an empty icon, and the status line names the missing
  // file.
  for (G* item : items) EXPECT_TRUE(item->IconLeer);
  EXPECT_NE(StatusText().find("toolbar.png"), std::string::npos);
}

// Runs without the fixture, so it builds and tears down the window itself.
TEST(MdiSliderTest, AnIndexOutsideTheTablesMakesNothing) {
  HeadlessFabrik fabrik;
  ASSERT_EQ(Mdi::FormLoad(fabrik), 0);
  const size_t vorher = fabrik.Alle().size();
  // Slider indices 30 and -1 both return -1, and the factory's gadget count before and after shows
  // nothing was created.
  EXPECT_EQ(Mdi::CreateMySlider(30, "x", 0, 0, Mdi::Panel[Mdi::PAN_DRUM], 0, 1, 0, 0), -1);
  EXPECT_EQ(Mdi::CreateMySlider(-1, "x", 0, 0, Mdi::Panel[Mdi::PAN_DRUM], 0, 1, 0, 2), -1);
  EXPECT_EQ(fabrik.Alle().size(), vorher);
  Mdi::Abbauen();
}

TEST(ToolbarStripTest, CutsSquareIconsLeftToRight) {
  // A 12 by 4 strip painted as three 4-pixel squares, in red, green and blue from left to right.
  platform::Canvas streifen(3 * 4, 4);
  const int farben[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  for (int i = 0; i < 3; ++i) {
    streifen.SetColor(farben[i][0], farben[i][1], farben[i][2]);
    streifen.DrawRect(4 * i, 0, 4, 4);
  }
  const platform::Image bild = streifen.Grab(0, 0, 12, 4);
  const auto icons = SchneideStreifen(bild, 4, 4);
  // Four slots come back, but the 12-pixel strip holds only three squares.
  ASSERT_EQ(icons.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(icons[i].Empty());
    EXPECT_EQ(icons[i].Width(), 4);
    // Pixel (3,3), the far corner of each square, must have that square's colour with full alpha.
    // This shows the icons are cut left to right.
    const platform::Rgba p = icons[i].Pixel(3, 3);
    EXPECT_EQ(p, (platform::Rgba{static_cast<uint8_t>(farben[i][0]), static_cast<uint8_t>(farben[i][1]),
                                 static_cast<uint8_t>(farben[i][2]), 255}))
        << i;
  }
  EXPECT_TRUE(icons[3].Empty());  // beyond the strip
  // An empty image still yields slots, and they are empty.
  EXPECT_TRUE(SchneideStreifen(platform::Image(), 4, 2)[1].Empty());
}

TEST(ButtonPicturesTest, EveryPictureOfTheTableLoads) {
  std::vector<std::string> fehlend;
  // LadeButtonBilder returns 0 here, and on failure the first name in fehlend is printed.
  EXPECT_EQ(LadeButtonBilder(&fehlend), 0) << (fehlend.empty() ? "" : fehlend[0]);
  // Picture numbers the buttons use must load. The gaps between them, -1 and 50 give empty images
  // instead of failing.
  for (int i : {0, 4, 5, 9, 12, 16, 17, 20, 21, 27, 35, 40, 41, 42}) EXPECT_FALSE(ButtonBild(i).Empty()) << i;
  for (int i : {10, 11, 28, 34, 43, -1, 50}) EXPECT_TRUE(ButtonBild(i).Empty()) << i;
}

}  // namespace
