// SPDX-License-Identifier: GPL-3.0-or-later
// What a student sees of the progress: the timing tendency of the taps, the practice
// history a run leaves behind (and how a damaged history is read), and the tempo ramp.
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/files.h"
#include "practice/bewertung.h"
#include "practice/lauf_werkzeuge.h"
#include "practice/tempo_rampe.h"
#include "practice/timing_tendenz.h"
#include "practice/tipp_eingabe.h"
#include "practice/uebungs_chronik.h"
#include "practice_fixture.h"
#include "shell/layout_anpassen.h"
#include "shell/tmy_app.h"

namespace {

class FortschrittTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    setenv("TZ", "UTC", 1);
    tzset();
    TickeWieDasFenster(MaleTakt);
  }

  // Starts a practice run of the lesson and closes its information; the clicks begin.
  void Starte(const std::string& lektion) {
    AktModus = 4;
    AktDatei = lektion;
    Mdi::StartAls(2, 0);
    info_.Schliessen();
    TickeBis(clock_.ms + 304);
  }

  // Taps (held 40 ms) at the given ms of the pass `n` counted from the current start.
  // False when the bar started afresh meanwhile.
  bool Pass(int n, const std::vector<int>& ms) {
    const int64_t basis = StartZeit;
    for (int t : ms) {
      // The tap falls on the exact millisecond, not on the next tick after it.
      const int64_t zeit = basis + n * TaktMs + t;
      TickeBis(zeit - 3);
      if (StartZeit != basis) return false;
      clock_.ms = zeit;
      TippEingabe('5', 1);
      TickeBis(clock_.ms + 40);
      TippEingabe('5', 0);
      if (StartZeit != basis) return false;
    }
    return true;
  }
};

TEST_F(FortschrittTest, TendencyFiguresMatchHandComputedOffsets) {
  struct Fall {
    std::vector<double> ms;
    int anzahl;
    double mittel, streuung;
    std::string text;
  };
  const std::vector<Fall> faelle = {
      {{}, 0, 0, 0, ""},
      {{30, -10, 20, 0}, 4, 10, 15.811, "10 ms late, spread 16 ms"},
      {{-4, -4, -4}, 3, -4, 0, "4 ms early, spread 0 ms"},
      {{12, -12}, 2, 0, 12, "on time, spread 12 ms"},
  };
  for (const Fall& f : faelle) {
    const TendenzWerte w = BerechneTendenz(f.ms);
    EXPECT_EQ(w.Anzahl, f.anzahl);
    EXPECT_NEAR(w.Mittel, f.mittel, 1e-3);
    EXPECT_NEAR(w.Streuung, f.streuung, 1e-3);
    EXPECT_EQ(TendenzText(w), f.text);
  }
  // The rating page advises the adjustment only beyond the tolerance (20 ms), either way.
  EXPECT_EQ(JustierHinweis({4, 20.0, 3.0}), "");
  EXPECT_NE(JustierHinweis({4, 21.0, 3.0}).find("21 ms late"), std::string::npos);
  EXPECT_NE(JustierHinweis({4, -33.0, 3.0}).find("33 ms early"), std::string::npos);
  EXPECT_EQ(JustierHinweis({0, 50.0, 0.0}), "");
  Setze("Allgemein", "TendenzToleranz", "40");
  EXPECT_EQ(JustierHinweis({4, -33.0, 3.0}), "");
}

TEST_F(FortschrittTest, ARunIsWrittenToTheHistoryAndReadBack) {
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  const std::string lektion = SchreibeLektion("Erste Schritte.LSN", {takt});
  clock_.calendar = 1797186600;  // 13 December 2026, 18:30 UTC
  AktModus = 4;
  AktDatei = lektion;
  Mdi::StartAls(2, 0);
  clock_.ms += 20000;  // reading the lesson's information is no practice
  info_.Schliessen();
  TickeBis(clock_.ms + 304);
  const int64_t anfang = StartZeit;

  // 20 ms per tick, 480 ms per beat. The first pass leans 10 ms late and scatters.
  ASSERT_TRUE(Pass(0, {30, 480 - 10, 960 + 20, 1440}));
  ASSERT_TRUE(Pass(1, {0, 480, 960, 1440}));
  EXPECT_EQ(Mdi::TendenzAnzeige->Text(), "10 ms late, spread 16 ms");
  ASSERT_TRUE(Pass(2, {10}));
  EXPECT_EQ(Mdi::TendenzAnzeige->Text(), "on time, spread 0 ms");
  const int64_t ende = clock_.ms;
  LaufWerkzeug(Mdi::TOOL_EXIT);

  // The rating page carries the run's figures: 9 taps, mean 50 / 9, spread 11.65.
  const std::string seite = ReadText(ApiClass::AppPfad() + "Bewertung.html");
  EXPECT_NE(seite.find("Timing: 6 ms late, spread 12 ms<br>"), std::string::npos) << seite;
  EXPECT_EQ(seite.find("adjustment"), std::string::npos);

  const std::vector<std::string> zeilen = platform::ReadLines(ChronikPfad());
  ASSERT_EQ(zeilen.size(), 1u);
  int kaputt = -1;
  const std::vector<ChronikEintrag> chronik = LiesChronik(&kaputt);
  EXPECT_EQ(kaputt, 0);
  ASSERT_EQ(chronik.size(), 1u);
  const ChronikEintrag& e = chronik[0];
  EXPECT_EQ(e.Zeit, "2026-12-13T18:30:00");
  EXPECT_EQ(e.Datei, "Erste Schritte.LSN");
  EXPECT_EQ(e.Titel, "Erste Schritte");
  EXPECT_EQ(e.Art, "practice");
  EXPECT_NEAR(e.Minuten, static_cast<double>(ende - anfang) / 60000.0, 0.006);
  EXPECT_LT(e.Minuten, 0.2);
  // Bars and overall percentage as the rating page shows them.
  EXPECT_NE(seite.find("Bars worked through: " + std::to_string(e.Takte) + "<br>"), std::string::npos)
      << seite;
  EXPECT_NE(seite.find("Overall result: " + BewertungsProzent(e.Prozent) + "<br>"), std::string::npos)
      << seite;
  EXPECT_GT(e.Takte, 0);
  // Pass one rates 1, 0, 1, 0 (99 %), pass two is exact (100 %); the third never ended.
  // (The rating measures from the tap's tick plus half a tick, so 30 ms late is two ticks.)
  ASSERT_EQ(e.TaktBeste.size(), 1u);
  EXPECT_EQ(e.TaktBeste[0], std::make_pair(takt, 100));
  EXPECT_EQ(e.Tipps, 9);
  EXPECT_NEAR(e.VersatzMittel, 5.56, 0.006);
  EXPECT_NEAR(e.VersatzStreuung, 11.65, 0.006);
}

// Quitting in the middle of a run keeps its practice time: the run is in the history.
TEST_F(FortschrittTest, ARunStillGoingWhenTheProgramEndsIsRecorded) {
  SetzeProgrammEndeHook([] {});
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  Starte(SchreibeLektion("Erste Schritte.LSN", {takt}));
  ASSERT_TRUE(Pass(0, {0, 480, 960, 1440}));
  ASSERT_TRUE(Pass(1, {0}));
  ProgrammEnde();
  ProgrammEnde();  // asked again by the closing window: still one line
  SetzeProgrammEndeHook(nullptr);
  const std::vector<ChronikEintrag> chronik = LiesChronik();
  ASSERT_EQ(chronik.size(), 1u);
  EXPECT_EQ(chronik[0].Datei, "Erste Schritte.LSN");
  EXPECT_EQ(chronik[0].Art, "practice");
  EXPECT_EQ(chronik[0].Tipps, 5);
  EXPECT_GT(chronik[0].Minuten, 0.0);
}

TEST_F(FortschrittTest, QuizAndAdjustmentRunsAreRecordedWithTheirKind) {
  // The adjustment run: a tap 20 ms after the fifth quarter (750 ms each), no rating page.
  Mdi::StartAls(0, 0);
  TickeBis(clock_.ms + 304);
  clock_.ms = StartZeit + 3020;
  TippEingabe('1', 1);
  TippEingabe('1', 0);
  Mdi::StartAls(4, 1);
  EXPECT_EQ(info_.Anzahl, 0);

  // A quiz with one right answer.
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  AktModus = 5;
  AktDatei = SchreibeLektion("Hoeren.LSN", {takt, takt, takt, takt});
  Mdi::StartAls(2, 0);
  info_.Schliessen();
  Mdi::StartAls(4, 1);

  const std::vector<ChronikEintrag> chronik = LiesChronik();
  ASSERT_EQ(chronik.size(), 2u);
  EXPECT_EQ(chronik[0].Art, "adjustment");
  EXPECT_EQ(chronik[0].Datei, "Takt0000999.tkt");
  EXPECT_EQ(chronik[0].Tipps, 1);
  EXPECT_NEAR(chronik[0].VersatzMittel, 20.0, 0.01);
  EXPECT_EQ(chronik[1].Art, "quiz");
  EXPECT_EQ(chronik[1].Titel, "Hoeren");
}

// The window runs in the user's locale, whose decimal mark may be a comma: the history is
// JSON all the same, and reads back whole.
TEST_F(FortschrittTest, AHistoryWrittenUnderAGermanLocaleReadsBack) {
  const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale on this machine";
  ChronikEintrag e;
  e.Zeit = "2026-12-14T20:05:07";
  e.Datei = "A.LSN";
  e.Art = "practice";
  e.Minuten = 0.25;
  e.VersatzMittel = -242.4;
  e.VersatzStreuung = 45.3;
  const std::string zeile = AlsJsonZeile(e);
  ChronikEintrag gelesen;
  const bool ok = AusJsonZeile(zeile, gelesen);
  std::setlocale(LC_NUMERIC, vorher.c_str());
  EXPECT_NE(zeile.find("\"minutes\":0.25,"), std::string::npos) << zeile;
  ASSERT_TRUE(ok) << zeile;
  EXPECT_DOUBLE_EQ(gelesen.Minuten, 0.25);
  EXPECT_DOUBLE_EQ(gelesen.VersatzMittel, -242.4);
  EXPECT_DOUBLE_EQ(gelesen.VersatzStreuung, 45.3);
}

TEST_F(FortschrittTest, DamagedLinesAreSkippedAndTheRestKept) {
  ChronikEintrag a;
  a.Zeit = "2026-12-01T10:00:00";
  a.Datei = "A.LSN";
  a.Titel = "A";
  a.Art = "practice";
  a.Minuten = 3.5;
  a.Takte = 4;
  a.Prozent = 40;
  a.TaktBeste = {{"Takt0000001.tkt", 80}, {"Takt7351002.tkt", 35}};
  a.Tipps = 10;
  a.VersatzMittel = -4.25;
  a.VersatzStreuung = 7;
  ChronikEintrag b = a;
  b.Titel = "Zwei \"Übungen\"\\ und mehr";
  b.Art = "quiz";
  const std::string alt =
      AlsJsonZeile(a) + "\n" +
      "{\"time\":\"2026-12-02T08:00:00\",\"fi\n"  // a write cut short
      "\n"
      "not json at all\n"
      "{\"time\":\"2026-12-03T08:00:00\"}\n"  // fields missing
      "{\"time\":\"2026-12-03T08:00:00\",\"file\":\"x\",\"lesson\":\"x\",\"mode\":\"practice\","
      "\"minutes\":1,\"bars\":1,\"overall\":\"high\"}\n"  // a field of the wrong kind
      "{\"time\":\"2026-12-03T08:00:00\",\"file\":\"x\",\"lesson\":\"x\",\"mode\":\"practice\","
      "\"minutes\":1,\"bars\":1e300,\"overall\":5}\n"  // a count no run has
      "{\"time\":\"2026-12-03T08:00:00\",\"file\":\"x\",\"lesson\":\"x\",\"mode\":\"practice\","
      "\"minutes\":1,\"bars\":1,\"overall\":5,\"bar_best\":{\"T.tkt\":-1e99}}\n" +  // nor a percentage
      AlsJsonZeile(b) +
      "\n" + AlsJsonZeile(a).substr(0, 40);  // the last write cut short
  WriteText(ChronikPfad(), alt);

  int kaputt = 0;
  std::vector<ChronikEintrag> c = LiesChronik(&kaputt);
  EXPECT_EQ(kaputt, 7);
  EXPECT_NE(StatusText().find("7"), std::string::npos) << StatusText();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(AlsJsonZeile(c[0]), AlsJsonZeile(a));
  EXPECT_EQ(c[1].Titel, b.Titel);
  EXPECT_EQ(c[1].Art, "quiz");

  // The next run lands on a line of its own after the torn one; nothing before it changes.
  ASSERT_TRUE(ChronikAnhaengen(b));
  c = LiesChronik(&kaputt);
  EXPECT_EQ(kaputt, 7);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(AlsJsonZeile(c[2]), AlsJsonZeile(b));
  EXPECT_EQ(ReadText(ChronikPfad()).substr(0, alt.size()), alt);
}

// The history has no size limit: a history beyond any whole-file cap still shows every run
// (here a long damaged stretch makes it 17 MiB), and a byte-order mark before the first line
// costs no run.
TEST_F(FortschrittTest, AHistoryOfAnySizeAndOneWithAByteOrderMarkAreReadWhole) {
  ChronikEintrag a;
  a.Zeit = "2026-12-01T10:00:00";
  a.Datei = "A.LSN";
  a.Titel = "A";
  a.Art = "practice";
  a.Takte = 1;
  a.Prozent = 40;
  WriteText(ChronikPfad(), "\xEF\xBB\xBF" + AlsJsonZeile(a) + "\n");
  int kaputt = -1;
  EXPECT_EQ(LiesChronik(&kaputt).size(), 1u);
  EXPECT_EQ(kaputt, 0);

  WriteText(ChronikPfad(), AlsJsonZeile(a) + "\n");
  ASSERT_EQ(::truncate(ChronikPfad().c_str(), static_cast<off_t>(platform::kMaxFileBytes) + (1 << 20)), 0);
  ASSERT_TRUE(ChronikAnhaengen(a));
  ASSERT_TRUE(ChronikAnhaengen(a));
  const std::vector<ChronikEintrag> c = LiesChronik(&kaputt);
  EXPECT_EQ(c.size(), 3u);
  EXPECT_EQ(kaputt, 1);  // the stretch of zero bytes
}

TEST_F(FortschrittTest, RampRaisesTheTempoAfterEnoughGoodPassesUpToItsTarget) {
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  const std::string lektion = SchreibeLektion("Rampe.LSN", {takt});
  ASSERT_EQ(IniClass::Schreiben(lektion, "Step 1", "Rampe", "5,2,135"), 0);
  Starte(lektion);
  ASSERT_FLOAT_EQ(AktTempo, 125.0f);
  EXPECT_EQ(Mdi::RampeAnzeige->Text(), "Tempo 125 / 135 bpm");

  auto perfekt = [] { return std::vector<int>{0, TaktMs / 4, TaktMs / 2, 3 * TaktMs / 4}; };
  auto daneben = [] { return std::vector<int>{TaktMs / 8, 3 * TaktMs / 8, 5 * TaktMs / 8, 7 * TaktMs / 8}; };
  // A poor pass does not count; two good ones do. The second good pass ends with the
  // first tap of the next, and the bar starts afresh 300 ms later, faster.
  ASSERT_TRUE(Pass(0, daneben()));
  ASSERT_TRUE(Pass(1, perfekt()));
  ASSERT_TRUE(Pass(2, perfekt()));
  EXPECT_FLOAT_EQ(AktTempo, 125.0f);
  EXPECT_FALSE(Pass(3, perfekt()));
  EXPECT_FLOAT_EQ(AktTempo, 130.0f);
  EXPECT_NEAR(TaktMs, 4 * 60000 / 130, 1);  // four beats at 130 bpm
  EXPECT_EQ(Mdi::RampeAnzeige->Text(), "Tempo 130 / 135 bpm");

  ASSERT_TRUE(Pass(0, perfekt()));
  ASSERT_TRUE(Pass(1, perfekt()));
  EXPECT_FALSE(Pass(2, perfekt()));
  EXPECT_FLOAT_EQ(AktTempo, 135.0f);

  // At the target it stays, however well the bar goes.
  for (int n = 0; n < 4; ++n) ASSERT_TRUE(Pass(n, perfekt())) << n;
  EXPECT_FLOAT_EQ(AktTempo, 135.0f);
  EXPECT_EQ(Mdi::RampeAnzeige->Text(), "Tempo 135 / 135 bpm");
}

// The window laid out anew (a resize) lays the bar out again from its file, whose tempo
// is not the one the lesson step chose.
TEST_F(FortschrittTest, AResizeKeepsTheTempoTheStepChose) {
  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  const std::string lektion = SchreibeLektion("Langsam.LSN", {takt});
  ASSERT_EQ(IniClass::Schreiben(lektion, "Step 1", "Tempo", "90-90"), 0);
  Starte(lektion);
  ASSERT_FLOAT_EQ(AktTempo, 90.0f);
  const int taktMs = TaktMs;
  LayoutAnpassen();
  EXPECT_FLOAT_EQ(AktTempo, 90.0f);
  EXPECT_EQ(TaktMs, taktMs);
  EXPECT_NEAR(TaktMs, 4 * 60000 / 90, 1);
}

TEST_F(FortschrittTest, LessonsWithoutARampPlayAsBefore) {
  EXPECT_FALSE(LiesRampe("").Aktiv());
  EXPECT_FALSE(LiesRampe("5,2").Aktiv());
  EXPECT_FALSE(LiesRampe("5,0,120").Aktiv());
  EXPECT_FALSE(LiesRampe("-5,2,120").Aktiv());
  const RampeTyp r = LiesRampe("5, 2, 120");
  EXPECT_EQ(r.Schritt, 5);
  EXPECT_EQ(r.Runden, 2);
  EXPECT_EQ(r.Ziel, 120);

  const std::string takt = SchreibeTakt("Takt7351001.tkt", TaktText("4|0|4", 125, 0, VierViertel()));
  Starte(SchreibeLektion("Ohne.LSN", {takt}));
  for (int n = 0; n < 4; ++n) ASSERT_TRUE(Pass(n, {0, 480, 960, 1440}));
  EXPECT_FLOAT_EQ(AktTempo, 125.0f);
  EXPECT_EQ(Mdi::RampeAnzeige->Text(), "");
}

}  // namespace
