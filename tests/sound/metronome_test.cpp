// SPDX-License-Identifier: GPL-3.0-or-later
// The time model, the metronome and its bar chain, the base melody and the run start, with
// the fake clock and the fake audio output.
#include <gtest/gtest.h>

#include "sound/grund_melodie.h"
#include "sound/metronom.h"
#include "sound/nachspielen.h"
#include "sound_fixture.h"

namespace {

class MetronomeTest : public SoundTest {
 protected:
  // The entries of the list as (time, note, message), in order.
  struct Klick {
    double zeit;
    int ton, message;
    bool operator==(const Klick&) const = default;
  };
  static std::vector<Klick> Klicks() {
    std::vector<Klick> k;
    for (const SoundTyp& s : SoundListe) k.push_back({s.Zeit, s.Ton, s.Message});
    return k;
  }
  static void Note(int pos, int lang, int note, int system, int notenTyp = 1) {
    PosFeld[pos].Belegt = 1;
    PosFeld[pos].S_Lang[system - 1] = lang;
    PosFeld[pos].S_Note[system - 1] = note;
    PosFeld[pos].S_NotenTyp[system - 1] = notenTyp;
  }
};

TEST_F(MetronomeTest, TimingFormulas) {
  EXPECT_NEAR(MsProTick, 20.8333, 1e-4);  // 4/4 at 120
  EXPECT_FLOAT_EQ(MsProSchlag, 500.0f);
  EXPECT_EQ(TaktMs, 2000);
  Setze("MIDI", "TempoFaktor", "20");  // 20 % faster
  Metrum(4, 4, 0, 100.0f);
  EXPECT_FLOAT_EQ(MsProTick, 20.0f);
  EXPECT_FLOAT_EQ(MsProSchlag, 480.0f);
  EXPECT_EQ(TaktMs, 1920);
}

TEST_F(MetronomeTest, FourFourAtTempo120ClicksEveryHalfSecondAndTheLastCarriesTheChain) {
  MetronomFuerTakt();
  EXPECT_EQ(Klicks(), (std::vector<Klick>{{0, 67, 1}, {500, 75, 0}, {1000, 75, 0}, {1500, 75, 3}}));
  for (const SoundTyp& s : SoundListe) {
    EXPECT_EQ(s.Kanal, 10);
    EXPECT_EQ(s.Volume, 90);
    EXPECT_EQ(s.Lang, 0);
  }
}

TEST_F(MetronomeTest, ClicksOfOtherMetres) {
  struct Fall {
    int zaehler, nenner, doppel;
    float tempo;
    std::vector<Klick> klicks;
    int taktMs;
  };
  const Fall faelle[] = {
      // 6/8 at 60: a beat is an eighth of 500 ms.
      {6,
       8,
       0,
       60.0f,
       {{0, 67, 1}, {500, 75, 0}, {1000, 75, 0}, {1500, 75, 0}, {2000, 75, 0}, {2500, 75, 3}},
       3000},
      // Two bars of 3/4: the second half starts accented.
      {6,
       4,
       1,
       120.0f,
       {{0, 67, 1}, {500, 75, 0}, {1000, 75, 0}, {1500, 67, 0}, {2000, 75, 0}, {2500, 75, 3}},
       3000},
      // Two bars of 1/4: the second half is the last beat, which is never accented.
      {2, 4, 1, 120.0f, {{0, 67, 1}, {500, 75, 3}}, 1000},
      // One beat: the first and the last click fall together.
      {1, 4, 0, 120.0f, {{0, 67, 1}, {0, 75, 3}}, 500},
  };
  for (const Fall& f : faelle) {
    SoundListe.clear();
    Metrum(f.zaehler, f.nenner, f.doppel, f.tempo);
    MetronomFuerTakt();
    EXPECT_EQ(Klicks(), f.klicks) << f.zaehler << "/" << f.nenner << " double " << f.doppel;
    EXPECT_EQ(TaktMs, f.taktMs);
  }
}

TEST_F(MetronomeTest, TheLastClickSchedulesTheNextBarOneBeatAhead) {
  StartNachspielen(1, 0, 0);
  EXPECT_EQ(TaktVersatz, 2000);
  LaufeBis(1496);
  EXPECT_EQ(audio_.gespielt.size(), 3u);
  EXPECT_EQ(SoundListe.size(), 1u);
  TickBei(1501);  // the last click fires and brings the next bar
  EXPECT_EQ(TaktStart, 2000);
  EXPECT_EQ(Klicks(), (std::vector<Klick>{{2000, 67, 1}, {2500, 75, 0}, {3000, 75, 0}, {3500, 75, 3}}));
  // A tempo change moves the bar after the next one only.
  Metrum(4, 4, 0, 60.0f);
  LaufeBis(3504);
  EXPECT_EQ(TaktStart, 4000);
  EXPECT_EQ(Klicks().front(), (Klick{4000, 67, 1}));
  EXPECT_EQ(Klicks().back(), (Klick{4000 + 3000, 75, 3}));
  LaufeBis(7004);
  EXPECT_EQ(TaktStart, 8000);

  // The accented click plays "kling" only when the settings choose it; by default they
  // are drum keys 67 and 75.
  const int zeiten[] = {0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 5000, 6000, 7000};
  ASSERT_EQ(audio_.gespielt.size(), std::size(zeiten));
  EXPECT_EQ(audio_.gespielt[0].slot, 67);
  EXPECT_EQ(audio_.gespielt[1].slot, 75);
  for (size_t i = 0; i < std::size(zeiten); ++i)
    EXPECT_EQ(audio_.gespielt[i].dueMs, StartZeit + zeiten[i]) << i;
}

TEST_F(MetronomeTest, MelodyVelocitiesFollowTheAccentsOfTheMetre) {
  struct Fall {
    int zaehler, nenner, dynamik, tick, velocity;
  };
  const Fall faelle[] = {
      {4, 4, 80, 0, 100},   {4, 4, 80, 48, 100}, {4, 4, 80, 24, 80},  {4, 4, 80, 72, 80},
      {4, 4, 80, 12, 64},   {4, 4, 80, 36, 64},  {4, 4, 80, 6, 51},   {4, 4, 80, 8, 51},
      {4, 4, 30, 24, 50},   {4, 4, 120, 6, 100}, {4, 4, 70, 24, 69},  // clamped; 0.7f truncated
      {3, 4, 80, 72, 100},  {3, 4, 80, 48, 80},  {5, 4, 80, 72, 100}, {6, 4, 80, 72, 100},
      {6, 8, 80, 36, 100},  {6, 8, 80, 12, 80},  {6, 8, 80, 6, 64},   {6, 8, 80, 3, 51},
      {12, 8, 80, 24, 100}, {4, 8, 80, 24, 100}, {7, 4, 80, 48, 100},
  };
  for (const Fall& f : faelle) {
    Metrum(f.zaehler, f.nenner, 0, 120.0f);
    EXPECT_EQ(MelodieVelocity(f.tick, f.dynamik), f.velocity)
        << f.zaehler << "/" << f.nenner << " dynamics " << f.dynamik << " tick " << f.tick;
  }
}

TEST_F(MetronomeTest, MelodyPlaysTheNotesOfThePositionField) {
  Setze("MIDI", "TempoFaktor", "20");
  Metrum(4, 4, 0, 100.0f);    // 20 ms per tick
  Note(0, 24, 0, 1);          // C quarter, upper
  Note(24, 12, 2, 1);         // E eighth
  Note(36, 12, -1, 1, 2);     // a rest: silent
  Note(48, 6, 0, 2);          // C sixteenth, lower system
  Note(54, 42, 5, 1);         // A, velocity of an off-sixteenth
  PosFeld[54].S_Lang[0] = 0;  // ...but merged into a tie: no onset
  Note(60, 36, 5, 1);
  TaktStart = 1920;
  MelodieAn = 1;
  ErstelleGrundMelodie();
  struct Erwartet {
    int zeit, ton, volume, lang;
  };
  const Erwartet erwartet[] = {
      {1920 + 0, 60, 100, 335},  // 24 x 20 x 0.7f is 335.99..., truncated
      {1920 + 480, 64, 80, 167},
      {1920 + 1200, 69, 64, 503},
      {1920 + 960, 48, 100, 83},  // the lower system after the upper, an octave down
  };
  ASSERT_EQ(SoundListe.size(), std::size(erwartet));
  size_t i = 0;
  for (const SoundTyp& s : SoundListe) {
    EXPECT_EQ(s.Zeit, erwartet[i].zeit) << i;
    EXPECT_EQ(s.Ton, erwartet[i].ton) << i;
    EXPECT_EQ(s.Volume, erwartet[i].volume) << i;
    EXPECT_EQ(s.Lang, erwartet[i].lang) << i;
    EXPECT_EQ(s.Kanal, 1) << i;
    EXPECT_EQ(s.Message, 0) << i;
    ++i;
  }
  SoundListe.clear();
  MelodieAn = 0;
  ErstelleGrundMelodie();
  EXPECT_TRUE(SoundListe.empty());
}

TEST_F(MetronomeTest, StartSchedulesWhatTheFlagsSayAtANewTimeBase) {
  Note(0, 96, 1, 1);
  DrumEvents = {{36, 120, 0}, {38, 120, 48}};
  DrumVolume = 127;
  DrumTaktTicks = 96;
  DrumsAn = 1;
  TaktStart = 5000;
  clock_.ms = 77777;
  StartNachspielen(0, 1, 1);
  EXPECT_EQ(StartZeit, 77777);
  EXPECT_EQ(TaktStart, 0);
  EXPECT_EQ(Wiedergabe, 0);
  EXPECT_EQ(MelodieAn, 1);
  EXPECT_EQ(UebungLaeuft, 1);
  EXPECT_EQ(Klicks(), (std::vector<Klick>{{0, 62, 0}, {0, 36, 0}, {1000, 38, 0}}));  // no clicks

  StartNachspielen(1, -1, -1);  // -1 keeps a flag
  EXPECT_EQ(MelodieAn, 1);
  EXPECT_EQ(UebungLaeuft, 1);
  EXPECT_EQ(SoundListe.size(), 4u + 3u);

  StopNachspielen();
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_EQ(UebungLaeuft, 0);
  EXPECT_EQ(PosFeld[0].Belegt, 0);
  EXPECT_TRUE(DrumEvents.empty());
}

TEST_F(MetronomeTest, SettingsDialogTestSequences) {
  Setze("MIDI", "MetronomVolume", "70");
  MetronomTest();
  EXPECT_EQ(Wiedergabe, 1);
  EXPECT_EQ(Klicks(), (std::vector<Klick>{{0, 22, 0}, {600, 21, 0}, {1200, 21, 0}, {1800, 21, 0}}));
  EXPECT_EQ(SoundListe.front().Volume, 70);
  LaufeBis(1804);
  ASSERT_EQ(audio_.gespielt.size(), 4u);
  EXPECT_EQ(audio_.gespielt[0].slot, 1);  // kling
  EXPECT_EQ(audio_.gespielt[3].slot, 3);  // klack

  Setze("MIDI", "MidiKanal", "2");
  MelodieTest();
  EXPECT_EQ(MidiKanal, 2);
  EXPECT_EQ(MelodieAn, 1);
  EXPECT_EQ(Klicks(),
            (std::vector<Klick>{{0, 60, 0}, {200, 62, 0}, {400, 64, 0}, {600, 65, 0}, {800, 67, 0}}));
  for (const SoundTyp& s : SoundListe) {
    EXPECT_EQ(s.Kanal, 2);
    EXPECT_EQ(s.Volume, 127);
    EXPECT_EQ(s.Lang, 600);
  }
}

}  // namespace

// At tempo 150 a tick is 16.67 ms: 24 of them in single precision come to 399.99 ms while
// the beat is 400. A note on the beat must start with its click, on the same sample, and
// every sound of the bar carries the bar's start so the output keeps the bar's spacing.
TEST_F(MetronomeTest, ANoteOnABeatIsDueWithItsClickToTheFractionOfAMillisecond) {
  for (const float tempo : {150.0f, 90.0f, 133.0f}) {
    SCOPED_TRACE(tempo);
    SoundListe.clear();
    Metrum(4, 4, 0, tempo);
    for (int beat = 0; beat < 4; ++beat) Note(beat * 24, 24, 0, 1);
    TaktStart = 3000;
    MelodieAn = 1;
    MetronomFuerTakt();
    ErstelleGrundMelodie();
    std::vector<double> klicks, noten;
    for (const SoundTyp& s : SoundListe) {
      (s.Kanal == 10 ? klicks : noten).push_back(s.Zeit);
      EXPECT_EQ(s.Takt, 3000.0);
    }
    ASSERT_EQ(klicks.size(), 4u);
    ASSERT_EQ(noten.size(), 4u);
    for (int beat = 0; beat < 4; ++beat) {
      EXPECT_EQ(noten[beat], klicks[beat]) << beat;
      EXPECT_NEAR(klicks[beat], 3000.0 + beat * 60000.0 / tempo, 1e-9) << beat;
    }
  }
}
