// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson browser and the information window built headless: their gadgets, the level
// filters, the names in the user's language, the lesson page from its template, the pages
// of the information window, and "OK" leading into a practice run.
#include "shell/lektionen_browser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bars/gesamt_takte.h"
#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/gadget_fabrik_headless.h"
#include "base/kopiere.h"
#include "base/language_file.h"
#include "base/localization.h"
#include "platform/files.h"
#include "practice/info_fenster.h"
#include "practice/lauf_flags.h"
#include "shell/info_fenster_form.h"
#include "shell/lektion_html.h"
#include "shell/lektion_text_html.h"
#include "shell/mdi.h"
#include "support/temp_home.h"

namespace {

using G = AufgezeichnetesGadget;
using B = LektionenBrowser;

// This is the prefix every list item carries ahead of the lesson's name; the tests build their
// expected items from it.
const std::string kPunkt = "\xE2\x80\xA2 ";

// The fixture builds both windows headless over a main window in a fresh temporary home and takes
// them down after each test.
class LektionenBrowserTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    LocalizationResetForTest();
    LegeOrdnerAn();
    platform::MakeFolders(ApiClass::AppPfad());
    // The browser and the information window lie over the main window.
    Mdi::Fenster = fabrik_.Fenster("Tappwerk", 990, 440);
    ASSERT_EQ(B::FormLoad(fabrik_), 0);
    ASSERT_EQ(InfoFenster::FormLoad(fabrik_), 0);
    // Stufe and Modus are static members of the browser and keep their values from one test to the
    // next. Each test therefore starts them from level 0 and mode 4.
    B::Stufe = 0;
    B::Modus = 4;
    AktDatei.clear();
    AktModus = 0;
  }
  void TearDown() override {
    InfoFenster::Abbauen();
    B::Abbauen();
    Mdi::Abbauen();
    HtmlAusLektionHook = nullptr;
    // "OK" started a practice run.
    AktModus = UebungLaeuft = ErwartungenAn = TaktAnzeigen = 0;
    AutoStartZeit = 0;
    LocalizationResetForTest();
    TempHome::TearDown();
  }

  // Writes a minimal lesson into the user's folder: the given [General] lines and one step.
  // general has to end in CR LF itself, because the [Step 1] header follows it directly.
  static void Lektion(const std::string& datei, const std::string& general) {
    WriteText(BenutzerPfad + datei, "[General]\r\n" + general + "[Step 1]\r\nTakt=Takt00001.tkt\r\n");
  }
  static void Druecke(int knopf) { B::Event({EreignisArt::kGadgetAktion, B::Button[knopf], 0, 0, 0}); }
  // Waehle sends a list selection with the item index in daten. Tests also pass indices past the
  // end, and -1, to see them ignored.
  static void Waehle(int item) { B::Event({EreignisArt::kGadgetAuswahl, B::Liste, item, 0, 0}); }
  // dynamic_cast gives null for any other kind of gadget. The recording view keeps the list of
  // pages loaded into it, which the tests count.
  static AufgezeichneteHtmlAnsicht* Ansicht(Gadget* html) {
    return dynamic_cast<AufgezeichneteHtmlAnsicht*>(html);
  }
  // Reads the lesson page afresh on every call, so it shows what the last HtmlAusLektion wrote.
  static std::string Seite() { return ReadText(ApiClass::AppPfad() + "Lektion.html"); }

  HeadlessFabrik fabrik_;
};

// Each row names a gadget with the kind, parent, place and text it must have. Texts are compared
// as the {{...}} tokens the gadgets were created with.
TEST_F(LektionenBrowserTest, WindowsAreBuiltHiddenOverTheMainWindow) {
  struct Erwartet {
    const char* name;
    Gadget* gadget;
    GadgetArt art;
    Gadget* eltern;
    Platz ort;
    const char* text;
  };
  // The panel has no member of its own, so it is reached as the recorded parent of the list.
  Gadget* panel = HeadlessFabrik::Info(B::Liste)->Eltern;
  const Erwartet tabelle[] = {
      {"browser",
       B::Fenster,
       GadgetArt::kUnterfenster,
       Mdi::Fenster,
       {0, 0, 820, 440},
       "{{Exercise Browser}}"},
      {"ok", B::Button[B::BUT_OK], GadgetArt::kKnopf, B::Fenster, {700, 410, 100, 24}, "{{OK}}"},
      {"view", B::Html, GadgetArt::kHtml, B::Fenster, {385, 5, 430, 390}, ""},
      {"panel", panel, GadgetArt::kPanel, B::Fenster, {5, 5, 380, 390}, ""},
      {"list", B::Liste, GadgetArt::kListe, panel, {8, 55, 360, 320}, ""},
      {"all", B::Button[B::BUT_ALL], GadgetArt::kKnopf, panel, {5, 5, 150, 24}, "{{All}}"},
      {"beginners", B::Button[B::BUT_ANF], GadgetArt::kKnopf, panel, {5, 25, 150, 24}, "{{Beginners}}"},
      {"moderates", B::Button[B::BUT_FORT], GadgetArt::kKnopf, panel, {200, 5, 150, 24}, "{{Moderates}}"},
      {"experts", B::Button[B::BUT_EXP], GadgetArt::kKnopf, panel, {200, 25, 150, 24}, "{{Experts}}"},
      {"info",
       InfoFenster::Fenster,
       GadgetArt::kUnterfenster,
       Mdi::Fenster,
       {0, 0, 640, 440},
       "{{Informations}}"},
      {"info ok",
       InfoFenster::Button[0],
       GadgetArt::kKnopf,
       InfoFenster::Fenster,
       {500, 410, 100, 24},
       "{{OK}}"},
      {"info view", InfoFenster::Html, GadgetArt::kHtml, InfoFenster::Fenster, {5, 5, 630, 390}, ""},
  };
  for (const Erwartet& e : tabelle) {
    SCOPED_TRACE(e.name);
    // A gadget the factory did not record ends the whole test here, since ASSERT returns from the
    // test body. SCOPED_TRACE names the failing row.
    G* g = HeadlessFabrik::Info(e.gadget);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Art, e.art);
    // Parents are compared as recorded entries: both windows must be children of the main window,
    // and the list a child of the panel.
    EXPECT_EQ(g->Eltern, HeadlessFabrik::Info(e.eltern));
    EXPECT_EQ(std::vector<int>({g->Ort.x, g->Ort.y, g->Ort.w, g->Ort.h}),
              std::vector<int>({e.ort.x, e.ort.y, e.ort.w, e.ort.h}));
    EXPECT_EQ(g->Text(), e.text);
  }
  // Both windows start hidden and in the same grey; only Show makes them visible.
  for (Gadget* fenster : {B::Fenster, InfoFenster::Fenster}) {
    EXPECT_FALSE(fenster->Visible());
    EXPECT_EQ(HeadlessFabrik::Info(fenster)->Colour(), std::vector<int>({155, 155, 155}));
  }
  EXPECT_EQ(HeadlessFabrik::Info(panel)->Rand, Rahmen::kEingesunken);
  EXPECT_EQ(HeadlessFabrik::Info(panel)->Colour(), std::vector<int>({200, 200, 200}));
  EXPECT_EQ(HeadlessFabrik::Info(B::Button[B::BUT_OK])->Knopf, KnopfArt::kStandard);
  EXPECT_EQ(HeadlessFabrik::Info(B::Button[B::BUT_ANF])->Knopf, KnopfArt::kOption);
  // All is the pressed filter before the browser is first shown.
  EXPECT_TRUE(B::Button[B::BUT_ALL]->Pressed());
  EXPECT_EQ(HeadlessFabrik::Info(B::Liste)->Font.Art, 3);
  EXPECT_EQ(HeadlessFabrik::Info(B::Liste)->Font.Punkte, 13);
  EXPECT_EQ(HeadlessFabrik::Info(InfoFenster::Html)->Anker,
            kAnkerLinks | kAnkerOben | kAnkerRechts | kAnkerUnten);
  // Building hidden windows leaves the main window usable; it is only disabled once a window is
  // shown.
  EXPECT_TRUE(Mdi::Fenster->Enabled());
}

TEST_F(LektionenBrowserTest, LevelFiltersListLessonsSortedByLevel) {
  // The levels are written out of order, so the order of the list can only come from sorting by
  // level.
  for (int level : {9, 7, 5, 3, 1, 8}) {
    Lektion("L" + std::to_string(level) + ".LSN",
            "Name_EN=Level " + std::to_string(level) + "\r\nLevel=" + std::to_string(level) + "\r\n");
  }
  Lektion("L0.lsn", "Name_EN=Ohne\r\n");  // no level; the extension in any letter case
  // A text file is not a lesson, even with a Level line, and must not be listed.
  WriteText(BenutzerPfad + "Notiz.txt", "Level=1");

  struct Fall {
    int knopf;
    std::vector<std::string> dateien;  // in list order; the last two of "All" in directory order
  } faelle[] = {
      {B::BUT_ALL, {"L1.LSN", "L3.LSN", "L5.LSN", "L7.LSN", "L8.LSN", "L0.lsn"}},
      {B::BUT_ANF, {"L1.LSN", "L3.LSN"}},
      {B::BUT_FORT, {"L3.LSN", "L5.LSN"}},
      {B::BUT_EXP, {"L5.LSN", "L7.LSN"}},
  };
  // The filter ranges overlap: level 3 belongs to both beginners and moderates, and level 5 to
  // both moderates and experts.
  ASSERT_EQ(B::Show(4), 0);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.knopf);
    Druecke(f.knopf);
    EXPECT_TRUE(B::Button[f.knopf]->Pressed());
    // This is a copy, since the All case cuts it down before comparing.
    std::vector<std::string> dateien = B::Dateien;
    if (f.knopf == B::BUT_ALL) {
      // Level 8 and the lesson without a level share the last pass.
      ASSERT_EQ(dateien.size(), 6u);
      // Within the last pass the order is the directory's, so only the set of the two files is
      // checked.
      EXPECT_EQ(std::set<std::string>(dateien.begin() + 4, dateien.end()),
                std::set<std::string>({"L8.LSN", "L0.lsn"}));
      dateien.resize(4);
      EXPECT_EQ(dateien, std::vector<std::string>(f.dateien.begin(), f.dateien.begin() + 4));
    } else {
      EXPECT_EQ(dateien, f.dateien);
    }
    // One item per lesson, named in the user's language behind a bullet.
    const std::vector<std::string> items = B::Liste->Items();
    ASSERT_EQ(items.size(), B::Dateien.size());
    // substr(1, 1) takes the level digit out of the file name. For example, "L3.LSN" gives "3",
    // which matches that lesson's Name_EN of "Level 3".
    EXPECT_EQ(items[0], kPunkt + "Level " + B::Dateien[0].substr(1, 1));
    EXPECT_EQ(B::Modus, 4) << "a filter keeps the mode";
  }
}

TEST_F(LektionenBrowserTest, NamesComeInTheUsersLanguageThenEnglishThenAsFileName) {
  ASSERT_EQ(LadeSprachen(), 3);
  Lektion("nurde.LSN", "Name_DE=Nur Deutsch\r\nLevel=1\r\n");
  Lektion("beide.LSN", "Name_EN=English\r\nName_DE=Deutsch\r\nLevel=2\r\n");
  Lektion("nuren.LSN", "Name_EN=Only English\r\nLevel=3\r\n");
  // Neither a bare Name key nor a line with an empty key counts as a name, so this lesson is shown
  // by its file name in every language.
  Lektion("ohne.LSN", "Name=Ohne Sprache\r\n=Leerer Schluessel\r\nLevel=4\r\n");

  struct Fall {
    int sprache;
    std::vector<std::string> items;
  } faelle[] = {
      // English reads Name_EN only; a name without a suffix is never read.
      {0, {"file:nurde.LSN", "English", "Only English", "file:ohne.LSN"}},
      {1, {"Nur Deutsch", "Deutsch", "Only English", "file:ohne.LSN"}},
      {2, {"file:nurde.LSN", "English", "Only English", "file:ohne.LSN"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.sprache);
    // Show reads the names again on each call, so switching AktSprache and showing again is
    // enough.
    AktSprache = f.sprache;
    B::Show(4);
    std::vector<std::string> erwartet;
    for (const std::string& item : f.items) erwartet.push_back(kPunkt + item);
    EXPECT_EQ(B::Liste->Items(), erwartet);
  }
}

TEST_F(LektionenBrowserTest, TemplateLinesGetTheirFirstPlaceholderFilled) {
  // In a.LSN the name carries a tag and the description a token. {001} stands for the name and
  // {002} for the description.
  Lektion("a.LSN", "Name_EN=Rhythmus <i>eins</i>\r\nBeschreib_EN=Viertel {{Speed}} und Halbe\r\n");
  Lektion("leer.LSN", "Level=1\r\n");
  struct Fall {
    const char* zeile;
    const char* lektion;
    std::string erwartet;
  } faelle[] = {
      {" {001}", "a.LSN", " Rhythmus <i>eins</i>"},
      // The lesson's text is inserted as written, tokens included, with its harmless tags.
      {"x {002}<br>", "a.LSN", "x Viertel {{Speed}} und Halbe<br>"},
      {"{001} steht vorn", "a.LSN", "{001} steht vorn"},
      {"a {001} b {002}", "a.LSN", "a Rhythmus <i>eins</i> b {002}"},
      {"x{005}y", "a.LSN", "x!PARSER-ERROR!y"},
      {"x{1}abc", "a.LSN", "xRhythmus <i>eins</i>c"},
      {"ohne Platzhalter", "a.LSN", "ohne Platzhalter"},
      {" {001}", "leer.LSN", " Unknown Exercise"},
      {" {002}", "leer.LSN",
       " Exercise from unknown provider.<br><br> There is no despcription about this exercise. "},
      {" {001}", "fehlt.LSN", " Unknown Exercise"},
  };
  // Only the first placeholder of a line is filled, and only when it does not start the line. An
  // unknown number gives !PARSER-ERROR!. The placeholder is taken as five characters from its
  // brace, so in x{1}abc the text {1}ab is replaced and c stays. A lesson without the keys, or no
  // lesson at all, gives the default texts.
  for (const Fall& f : faelle) {
    EXPECT_EQ(LektionsZeileFuellen(f.zeile, f.lektion), f.erwartet) << f.zeile << " / " << f.lektion;
  }
  // A lesson opened from another folder is read where it lies, not from the user's folder.
  const std::string anderswo = root_ + "/anderswo/a.LSN";
  platform::MakeFolders(root_ + "/anderswo/");
  WriteText(anderswo, "[General]\r\nName_EN=Woanders\r\n[Step 1]\r\nTakt=Takt00001.tkt\r\n");
  EXPECT_EQ(LektionsZeileFuellen(" {001}", anderswo), " Woanders");
}

// A lesson's text keeps line breaks, bold, italic and underline, properly nested; any other
// markup is shown as written, and what is too long or too deep is left out.
TEST_F(LektionenBrowserTest, ALessonsTextKeepsOnlyHarmlessTags) {
  // Twenty nested bold tags: eight are kept and closed again at the end, and the deeper ones are
  // dropped.
  const std::string tief = [] {
    std::string t;
    for (int i = 0; i < 20; ++i) t += "<b>";
    return t + "x";
  }();
  const struct {
    std::string text, html;
  } faelle[] = {
      {"a<br>b<BR/>c<br />d", "a<br>b<br>c<br>d"},
      {"<B>fett</B> <i>schräg</i> <u>u</u>", "<b>fett</b> <i>schräg</i> <u>u</u>"},
      {"<style>@import url(Lektion.html);</style>", "&lt;style&gt;@import url(Lektion.html);&lt;/style&gt;"},
      {"<div><p onclick=x>", "&lt;div&gt;&lt;p onclick=x&gt;"},
      {"<b class=\"x\">a</b>", "&lt;b class=\"x\"&gt;a"},
      {"<b><i>kreuz</b></i>", "<b><i>kreuz</i></b>"},
      {"</i>zu früh", "zu früh"},
      {"offen <b>bleibt", "offen <b>bleibt</b>"},
      {"R&B &amp; &#228; &#xE4; &nbsp; &; a<b", "R&amp;B &amp; &#228; &#xE4; &nbsp; &amp;; a&lt;b"},
      {tief, std::string("<b><b><b><b><b><b><b><b>x</b></b></b></b></b></b></b></b>")},
  };
  // A tag with attributes is escaped, and its closing tag is dropped because nothing is open.
  // Closes that cross are put back in nesting order, and what is left open is closed at the end.
  // Entities stay as written, while a bare & or a < without a whole tag is escaped.
  for (const auto& f : faelle) EXPECT_EQ(LektionsTextAlsHtml(f.text), f.html) << f.text;

  // Cut at the limit, never inside a character.
  std::string ae;
  // Each ä is two bytes in UTF-8, so this string is twice the limit and the result fills the limit
  // exactly.
  for (size_t i = 0; i < kLektionsTextMaxBytes; ++i) ae += "ä";
  EXPECT_EQ(LektionsTextAlsHtml(ae).size(), kLektionsTextMaxBytes);
  // With one x in front, the ä after the last whole one would straddle the limit, so the cut falls
  // one byte earlier.
  EXPECT_EQ(LektionsTextAlsHtml("x" + ae).size(), kLektionsTextMaxBytes - 1);
}

TEST_F(LektionenBrowserTest, LessonPageIsTheLocalizedTemplateWithNameAndDescription) {
  ASSERT_EQ(LadeSprachen(), 3);
  // German is the user's language: the name comes from Name_DE, and the description, found only in
  // English, comes from Beschreib_EN.
  AktSprache = 1;
  Lektion("a.LSN", "Name_DE=Walzer\r\nBeschreib_EN=Three beats\r\n");

  // The second argument picks the width, 0 for narrow at 360px and 1 for wide at 560px. A result
  // of 1 means the page was written.
  ASSERT_EQ(HtmlAusLektion("a.LSN", 0), 1);
  const std::string schmal = Seite();
  EXPECT_NE(schmal.find(">\r\n Walzer\r\n</div>"), std::string::npos);
  EXPECT_NE(schmal.find(">\r\n Three beats\r\n</div>"), std::string::npos);
  EXPECT_NE(schmal.find(Lokalisiere("{{Exercise}}") + ":</div>"), std::string::npos);
  // Every {{...}} token of the template has been replaced by its localized text.
  EXPECT_EQ(schmal.find("{{"), std::string::npos);
  EXPECT_NE(schmal.find("width: 360px"), std::string::npos);
  // Every line, the last one too, ends in CR LF.
  EXPECT_EQ(schmal.substr(schmal.size() - 9), "</html>\r\n");
  // There are as many CRs as LFs; a line ending in a bare LF would make the counts differ.
  EXPECT_EQ(std::count(schmal.begin(), schmal.end(), '\n'), std::count(schmal.begin(), schmal.end(), '\r'));

  ASSERT_EQ(HtmlAusLektion("a.LSN", 1), 1);
  EXPECT_NE(Seite().find("width: 560px"), std::string::npos);
  EXPECT_EQ(Seite().find("width: 360px"), std::string::npos);
}

TEST_F(LektionenBrowserTest, ShowListsSelectsAndShowsTheFirstLesson) {
  // b is written first, so the order of the list here comes from the levels.
  Lektion("b.LSN", "Name_EN=Zweite\r\nLevel=2\r\n");
  Lektion("a.LSN", "Name_EN=Erste\r\nLevel=1\r\n");
  AufgezeichneteHtmlAnsicht* view = Ansicht(B::Html);
  ASSERT_NE(view, nullptr);

  // Show(5) sets the mode, selects the first item, makes it the current file and writes its page
  // into the view.
  ASSERT_EQ(B::Show(5), 0);
  EXPECT_TRUE(B::Fenster->Visible());
  EXPECT_FALSE(Mdi::Fenster->Enabled());
  EXPECT_EQ(B::Modus, 5);
  EXPECT_EQ(B::Liste->Selection(), 0);
  EXPECT_EQ(AktDatei, BenutzerPfad + "a.LSN");
  EXPECT_EQ(view->Seiten, std::vector<std::string>({ApiClass::AppPfad() + "Lektion.html"}));
  EXPECT_NE(Seite().find(" Erste\r\n"), std::string::npos);

  Waehle(1);
  EXPECT_EQ(AktDatei, BenutzerPfad + "b.LSN");
  EXPECT_NE(Seite().find(" Zweite\r\n"), std::string::npos);
  EXPECT_EQ(view->Seiten.size(), 2u);
  // An item that is not there changes nothing.
  Waehle(7);
  Waehle(-1);
  EXPECT_EQ(AktDatei, BenutzerPfad + "b.LSN");
  EXPECT_EQ(view->Seiten.size(), 2u);

  // Show(0), as the menu entry does, keeps the mode.
  B::Show(0);
  EXPECT_EQ(B::Modus, 5);

  // The close box hides the window and starts nothing.
  B::Geschlossen();
  EXPECT_FALSE(B::Fenster->Visible());
  EXPECT_TRUE(Mdi::Fenster->Enabled());
  EXPECT_EQ(AktModus, 0);
}

TEST_F(LektionenBrowserTest, FilterThatMatchesNothingKeepsThePreviousPage) {
  Lektion("a.LSN", "Name_EN=Anfang\r\nLevel=1\r\n");
  B::Show(4);
  // The page and the view's page count are kept from before filtering, to see that the filter
  // leaves both alone.
  const std::string seite = Seite();
  AufgezeichneteHtmlAnsicht* view = Ansicht(B::Html);
  const size_t gezeigt = view->Seiten.size();

  // The only lesson is level 1, which the Experts filter does not take.
  Druecke(B::BUT_EXP);

  EXPECT_TRUE(B::Liste->Items().empty());
  EXPECT_TRUE(B::Dateien.empty());
  EXPECT_EQ(view->Seiten.size(), gezeigt);
  EXPECT_EQ(Seite(), seite);
  EXPECT_EQ(AktDatei, BenutzerPfad + "a.LSN");
  // A selection event from the emptied list does nothing either.
  Waehle(0);
  EXPECT_EQ(view->Seiten.size(), gezeigt);
}

TEST_F(LektionenBrowserTest, EmptyLessonFolderGivesAnEmptyListAndNoPage) {
  // With no lessons, Show writes no page and sets no current file.
  B::Show(4);
  EXPECT_TRUE(B::Liste->Items().empty());
  EXPECT_TRUE(Ansicht(B::Html)->Seiten.empty());
  EXPECT_FALSE(platform::FileExists(ApiClass::AppPfad() + "Lektion.html"));
  EXPECT_TRUE(AktDatei.empty());
}

TEST_F(LektionenBrowserTest, OkStartsTheChosenLessonWithItsInformation) {
  // A lesson starts with a step whose bar loads (here a built-in one).
  static const bool bibliothek = LadeGesamtDatei() > 0;
  ASSERT_TRUE(bibliothek);
  // Each lesson has one step on bar Takt00001.tkt, which the built-in library has to provide for
  // the run to start.
  Lektion("a.LSN", "Name_EN=Erste\r\nLevel=1\r\nSteps=1\r\n");
  Lektion("b.LSN", "Name_EN=Zweite\r\nLevel=2\r\nSteps=1\r\n");
  B::Show(4);
  Waehle(1);

  // OK hides the browser and starts the chosen lesson in the browser's mode 4. Before the run, it
  // shows the lesson's wide page in the information window.
  Druecke(B::BUT_OK);

  EXPECT_FALSE(B::Fenster->Visible());
  EXPECT_EQ(AktModus, 4);
  // The run waits for its lesson information: the wide page of the chosen lesson.
  EXPECT_TRUE(InfoFenster::Fenster->Visible());
  EXPECT_FALSE(Mdi::Fenster->Enabled());
  EXPECT_EQ(Ansicht(InfoFenster::Html)->Seite(), ApiClass::AppPfad() + "Lektion.html");
  EXPECT_NE(Seite().find(" Zweite\r\n"), std::string::npos);
  EXPECT_NE(Seite().find("width: 560px"), std::string::npos);
}

TEST_F(LektionenBrowserTest, InformationWindowShowsEachKindOfPage) {
  AufgezeichneteHtmlAnsicht* view = Ansicht(InfoFenster::Html);
  const std::string app = ApiClass::AppPfad();
  // The fallback page is copied into the app folder, where the window looks for it.
  ASSERT_TRUE(platform::CopyFile(DatenPfad + "LektionOhneText.html", app + "LektionOhneText.html"));

  // A help page that is not there gives the page without text.
  InfoFenster::ShowAs(1, "fehlt");
  EXPECT_TRUE(InfoFenster::Fenster->Visible());
  EXPECT_FALSE(Mdi::Fenster->Enabled());
  EXPECT_EQ(view->Seite(), app + "LektionOhneText.html");

  // Help and about in the user's language, copied out of the default data first.
  ASSERT_EQ(LadeSprachen(), 3);
  AktSprache = 1;
  // Help in German is copied from Anleitung.html.de to anleitung.html in the app folder and shown
  // from there.
  InfoFenster::ZeigeHilfe();
  EXPECT_EQ(view->Seite(), app + "anleitung.html");
  EXPECT_EQ(ReadText(app + "anleitung.html"), *platform::ReadFile(DatenPfad + "Anleitung.html.de"));
  InfoFenster::ZeigeUeber();
  EXPECT_EQ(view->Seite(), app + "info.html");
  EXPECT_EQ(ReadText(app + "info.html"), *platform::ReadFile(DatenPfad + "info.html.de"));

  // The rating report is written, then shown.
  InfoFenster::ShowAs(2, "");
  EXPECT_EQ(view->Seite(), app + "Bewertung.html");
  EXPECT_TRUE(platform::FileExists(app + "Bewertung.html"));

  // The practice run's lesson information reaches this window.
  Lektion("a.LSN", "Name_EN=Erste\r\n");
  // Mdi::ShowLektionenInfo writes the lesson page and points the information window at it.
  Mdi::ShowLektionenInfo("a.LSN");
  EXPECT_EQ(view->Seite(), app + "Lektion.html");
  EXPECT_NE(Seite().find(" Erste\r\n"), std::string::npos);

  InfoFenster::Event(InfoFenster::Html);  // not the button: nothing happens
  EXPECT_TRUE(InfoFenster::Fenster->Visible());
  // Only the OK button closes the window, giving the main window back.
  InfoFenster::Event(InfoFenster::Button[InfoFenster::BUT_OK]);
  EXPECT_FALSE(InfoFenster::Fenster->Visible());
  EXPECT_TRUE(Mdi::Fenster->Enabled());
}

}  // namespace
