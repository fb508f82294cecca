// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome of the idle canvas: its texts in the three languages, its ways in by click and
// by key, the lesson to go on with from the history, and that it goes when something opens.
#include "shell/willkommen.h"

#include <gtest/gtest.h>

#include "base/ini_class.h"
#include "base/language_file.h"
#include "base/localization.h"
#include "dispatch_fixture.h"
#include "practice/uebungs_chronik.h"

namespace {

using W = Willkommen::Weg;

class WillkommenTest : public DispatchTest {
 protected:
  void TearDown() override {
    AktSprache = 0;
    Willkommen::Vergessen();
    DispatchTest::TearDown();
  }

  // The field of the way on the window's canvas.
  static Willkommen::Feld FeldVon(W weg) {
    const platform::Canvas& c = *M::LeinwandBild();
    for (const Willkommen::Feld& f :
         Willkommen::Felder(c.Width(), c.Height(), !Willkommen::LetzteLektion().empty())) {
      if (f.weg == weg) return f;
    }
    ADD_FAILURE() << "no field";
    return {};
  }

  static void Klick(const Willkommen::Feld& f) {
    const int x = static_cast<int>(f.x + f.w / 2), y = static_cast<int>(f.y + f.h / 2);
    MeldeEreignis({EreignisArt::kMausAb, M::Leinwand, 1, x, y});
  }

  // The key's square in the corner of a way's field shows the accent blue, and so does the
  // button of "go on" at the right end of its row.
  bool ZeigtFeld(W weg) {
    app_.Draw();
    const Willkommen::Feld f = FeldVon(weg);
    const double x = weg == W::kWeiter ? f.x + f.w - 15 : f.x + 16;
    const auto p = M::LeinwandBild()->Pixel(static_cast<int>(x), static_cast<int>(f.y + 20));
    return p.r == 34 && p.g == 84 && p.b == 150;
  }

  // A practice run of the lesson in the history, and a quiz run after it.
  std::string GeuebteLektion() {
    const std::string pfad = SchreibeLektion(
        "Meine.LSN", {SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()))});
    IniClass::Schreiben(pfad, "General", "Name_EN", "My quarters");
    IniClass::Schreiben(pfad, "General", "Name_DE", "Meine Viertel");
    ChronikEintrag e;
    e.Zeit = "2026-12-13T20:50:00";
    e.Datei = "Meine.LSN";
    e.Titel = "My quarters";
    e.Art = "practice";
    EXPECT_TRUE(ChronikAnhaengen(e));
    e.Datei = "Quiz.LSN";
    e.Art = "quiz";
    EXPECT_TRUE(ChronikAnhaengen(e));
    Willkommen::Vergessen();
    return pfad;
  }
};

TEST_F(WillkommenTest, SpeaksEachLanguage) {
  ASSERT_EQ(LadeSprachen(), 3);
  const std::vector<std::vector<std::string>> erwartet = {
      {"Welcome to Tappwerk", "Where would you like to start? Click a box or press its number.",
       "Practise a lesson", "Pick a lesson and tap its rhythms along with the metronome.", "Hear rhythms",
       "Four bars are shown and one is played: find the one you heard.", "Write a bar",
       "Write your own bars note by note and hear them played.", "Help and the manual: F1"},
      {"Willkommen bei Tappwerk",
       "Womit möchten Sie beginnen? Klicken Sie auf ein Feld oder drücken Sie seine Zahl.",
       "Eine Lektion üben", "Wählen Sie eine Lektion und klopfen Sie ihre Rhythmen zum Metronom mit.",
       "Rhythmen hören", "Vier Takte werden gezeigt und einer gespielt: Finden Sie den gehörten.",
       "Einen Takt schreiben", "Schreiben Sie eigene Takte Note für Note und hören Sie sie sich an.",
       "Hilfe und Anleitung: F1"},
      {"Vítejte v programu Tappwerk", "Čím chcete začít? Klikněte na pole nebo stiskněte jeho číslo.",
       "Procvičit lekci", "Vyberte lekci a vyťukávejte její rytmy s metronomem.", "Poslech rytmů",
       "Zobrazí se čtyři takty a jeden zazní: najděte ten, který jste slyšeli.", "Napsat takt",
       "Pište vlastní takty nota po notě a poslechněte si je.", "Nápověda a návod: F1"},
  };
  for (int sprache : {0, 1, 2}) {
    AktSprache = sprache;
    EXPECT_EQ(Willkommen::Texte(), erwartet[sprache]) << sprache;
  }

  // With a lesson in the history, its name in the user's language and "go on".
  GeuebteLektion();
  const std::vector<std::pair<std::string, std::string>> weiter = {
      {"Last practised: My quarters", "Go on"},
      {"Zuletzt geübt: Meine Viertel", "Weiter üben"},
      {"Naposledy procvičováno: My quarters", "Pokračovat"},
  };
  for (int sprache : {0, 1, 2}) {
    AktSprache = sprache;
    const std::vector<std::string> texte = Willkommen::Texte();
    ASSERT_EQ(texte.size(), 11u);
    EXPECT_EQ(texte[8], weiter[sprache].first);
    EXPECT_EQ(texte[9], weiter[sprache].second);
  }
}

TEST_F(WillkommenTest, ShowsWhileIdleAndGoesWhenALessonOpens) {
  const std::string pfad = GeuebteLektion();
  EXPECT_EQ(Willkommen::LetzteLektion(), pfad);  // the practice run, not the later quiz
  ASSERT_TRUE(Willkommen::Sichtbar());
  EXPECT_TRUE(ZeigtFeld(W::kUeben));
  EXPECT_TRUE(ZeigtFeld(W::kWeiter));

  // "Go on" by key opens the lesson for practice; the welcome is gone from the canvas, and
  // its keys are taps again.
  Taste('4');
  ASSERT_EQ(AktModus, 4);
  EXPECT_EQ(AktDatei, pfad);
  EXPECT_FALSE(Willkommen::Sichtbar());
  EXPECT_FALSE(ZeigtFeld(W::kUeben));
  EXPECT_FALSE(Willkommen::Taste('3'));
  EXPECT_EQ(AktModus, 4);

  // Closing the lesson brings it back.
  Menue(M::MENU_CLOSE);
  EXPECT_TRUE(Willkommen::Sichtbar());
  EXPECT_TRUE(ZeigtFeld(W::kUeben));
}

TEST_F(WillkommenTest, EachWayInOpensByClickAndByKey) {
  struct Fall {
    W weg;
    int taste;
  };
  for (const bool mitTaste : {false, true}) {
    for (const Fall& fall : {Fall{W::kUeben, '1'}, Fall{W::kHoeren, '2'}}) {
      LektionenBrowser::Modus = 0;
      if (mitTaste) {
        Taste(fall.taste);
      } else {
        Klick(FeldVon(fall.weg));
      }
      ASSERT_TRUE(LektionenBrowser::Fenster->Visible()) << fall.taste << mitTaste;
      EXPECT_EQ(LektionenBrowser::Modus, fall.weg == W::kUeben ? 4 : 5) << mitTaste;
      Melde(EreignisArt::kFensterZu, LektionenBrowser::Fenster);
      EXPECT_EQ(AktModus, 0);
    }
    if (mitTaste) {
      Taste('3');
    } else {
      Klick(FeldVon(W::kSchreiben));
    }
    EXPECT_EQ(AktModus, 1) << mitTaste;  // the bar editor
    Werkzeug(M::TOOL_EXIT);
    ASSERT_EQ(AktModus, 0);
  }

  // Without a lesson in the history there is no "go on", and its key does nothing; a click
  // beside the fields neither.
  Taste('4');
  EXPECT_EQ(AktModus, 0);
  MeldeEreignis({EreignisArt::kMausAb, M::Leinwand, 1, 2, 2});
  EXPECT_EQ(AktModus, 0);
  EXPECT_FALSE(LektionenBrowser::Fenster->Visible());

  // Help is a click away.
  Klick(FeldVon(W::kHilfe));
  EXPECT_TRUE(InfoFenster::Fenster->Visible());
}

TEST_F(WillkommenTest, FitsTheCanvasAboveTheHighestPanel) {
  // Idle keeps the height of the last mode's panel below the canvas: after the bar editor
  // the smallest window leaves 270 pixels.
  for (const bool mitWeiter : {false, true}) {
    for (int hoehe : {270, 300, 340, 440, 560}) {
      const std::vector<Willkommen::Feld> felder = Willkommen::Felder(980, hoehe, mitWeiter);
      ASSERT_EQ(felder.size(), mitWeiter ? 5u : 4u);
      EXPECT_GE(felder.front().y, 36 + 22) << hoehe;  // below the title and the line under it
      EXPECT_GE(felder.front().h, 92) << hoehe;       // room for a card's two lines of text
      EXPECT_LE(felder.back().y + felder.back().h, hoehe) << hoehe << " " << mitWeiter;
      for (size_t i = 1; i < felder.size(); ++i) {
        EXPECT_TRUE(felder[i].y >= felder[i - 1].y + felder[i - 1].h || felder[i].y == felder[i - 1].y)
            << hoehe;
      }
    }
  }
}

}  // namespace
