// SPDX-License-Identifier: GPL-3.0-or-later
// The sound list with the fake clock and the fake audio output: when entries fire, what an
// entry becomes on MIDI and on the samples, the slot a note plays, resets, the cursor, and
// loading the samples.
#include <gtest/gtest.h>

#include <cmath>

#include "sound_fixture.h"

namespace {

class SoundListTest : public SoundTest {};

TEST_F(SoundListTest, AnEntryFiresOnlyOnceItsTimeHasPassed) {
  clock_.ms = 5000;
  SoundTyp::ResetListe();
  ASSERT_EQ(StartZeit, 5000);
  SoundTyp::AddSound(0, 60, 1, 100, 0, 0, kKeinChannel, 1.0f);
  SoundTyp::AddSound(8, 62, 1, 100, 0, 0, kKeinChannel, 1.0f);

  SoundTyp::CheckListe();  // the same millisecond as the reset: "immediately" means next tick
  EXPECT_TRUE(audio_.gespielt.empty());
  TickBei(1);
  ASSERT_EQ(audio_.gespielt.size(), 1u);
  EXPECT_EQ(audio_.gespielt[0].slot, 24);
  EXPECT_EQ(audio_.gespielt[0].dueMs, 5000);  // the time it was due, not the tick's
  EXPECT_FLOAT_EQ(audio_.gespielt[0].volume, 100.0f / 127.0f);
  TickBei(8);  // due at 8: not yet (strictly less)
  EXPECT_EQ(audio_.gespielt.size(), 1u);
  TickBei(9);
  ASSERT_EQ(audio_.gespielt.size(), 2u);
  EXPECT_EQ(audio_.gespielt[1].dueMs, 5008);
  EXPECT_TRUE(SoundListe.empty());
}

TEST_F(SoundListTest, AudioNoteFadesInTwentyOneStepsFromThreeQuartersOfItsLength) {
  SoundTyp::ResetListe();
  SoundTyp::AddSound(100, 60, 1, 127, 400, 0, kKeinChannel, 1.0f);
  TickBei(101);
  ASSERT_EQ(audio_.gespielt.size(), 1u);
  const TChannel channel = audio_.gespielt[0].channel;
  ASSERT_NE(channel, kKeinChannel);

  ASSERT_EQ(SoundListe.size(), 21u);
  int k = 0;
  for (const SoundTyp& s : SoundListe) {
    EXPECT_EQ(s.Zeit, 100 + 300 + 20 * k) << k;
    EXPECT_EQ(s.Ton, 60);
    EXPECT_EQ(s.Kanal, 1);
    EXPECT_EQ(s.Volume, 0);
    EXPECT_EQ(s.Lang, 0);
    EXPECT_EQ(s.Channel, channel);
    EXPECT_NEAR(s.Vol2, std::pow(0.9, k), 1e-5) << k;
    ++k;
  }
  LaufeBis(100 + 696);
  TickBei(100 + 700);  // the last step is due at 800: not yet
  EXPECT_EQ(audio_.lautstaerken.size(), 20u);
  TickBei(100 + 701);
  ASSERT_EQ(audio_.lautstaerken.size(), 21u);
  EXPECT_FLOAT_EQ(audio_.lautstaerken.front().volume, 1.0f);
  EXPECT_NEAR(audio_.lautstaerken.back().volume, std::pow(0.9, 20), 1e-5);  // about 12 %
  for (const auto& l : audio_.lautstaerken) EXPECT_EQ(l.channel, channel);
  EXPECT_EQ(audio_.gespielt.size(), 1u);  // the sample is faded, never stopped or restarted
}

TEST_F(SoundListTest, EntriesAddedDuringTheWalkFireInTheSameCallWhenDue) {
  SoundTyp::ResetListe();
  SoundTyp::AddSound(0, 60, 1, 127, 40, 0, kKeinChannel, 1.0f);
  TickBei(1000);  // a long stall: the note and its whole fade are overdue
  EXPECT_EQ(audio_.gespielt.size(), 1u);
  EXPECT_EQ(audio_.lautstaerken.size(), 21u);
  EXPECT_TRUE(SoundListe.empty());
}

// An output with a long buffer asks for its samples ahead of their time; what the entry does
// besides (its fade, its note-off, the next bar) still happens at its time, and a reset or a
// cut silences a sample whose time now never comes. MIDI is sent at its time as before.
TEST_F(SoundListTest, AnOutputWithALeadGetsEachSampleThatEarlyAndTheRestWaitsForItsTime) {
  audio_.leadMs = 20;
  clock_.ms = 5000;
  SoundTyp::ResetListe();
  SoundTyp::AddSound(100, 60, 1, 127, 400, 0, kKeinChannel, 1.0f);
  TickBei(79);  // 100 is not within 20 ms yet
  EXPECT_TRUE(audio_.gespielt.empty());
  TickBei(81);
  ASSERT_EQ(audio_.gespielt.size(), 1u);
  EXPECT_EQ(audio_.gespielt[0].dueMs, 5100);  // handed over early, with its exact time
  const TChannel channel = audio_.gespielt[0].channel;
  EXPECT_EQ(SoundListe.size(), 1u);  // the entry waits for its time
  TickBei(99);
  EXPECT_EQ(audio_.gespielt.size(), 1u);  // and is handed over once
  TickBei(101);
  EXPECT_EQ(audio_.gespielt.size(), 1u);
  ASSERT_EQ(SoundListe.size(), 21u);  // the fade is scheduled at its time, on that channel
  for (const SoundTyp& step : SoundListe) EXPECT_EQ(step.Channel, channel);

  SoundTyp::AddSound(300, 62, 1, 100, 0, 0, kKeinChannel, 1.0f);
  TickBei(290);
  ASSERT_EQ(audio_.gespielt.size(), 2u);
  const TChannel kommend = audio_.gespielt[1].channel;
  audio_.lautstaerken.clear();
  SoundTyp::ResetListe();  // before 300: that sample must not be heard
  ASSERT_FALSE(audio_.lautstaerken.empty());
  EXPECT_EQ(audio_.lautstaerken.back().channel, kommend);
  EXPECT_EQ(audio_.lautstaerken.back().volume, 0.0f);

  // The same when the sounds from some time on are dropped (the play command's last pass).
  SoundTyp::AddSound(100, 60, 1, 100, 300, 0, kKeinChannel, 1.0f);
  SoundTyp::AddSound(115, 62, 1, 100, 0, 0, kKeinChannel, 1.0f);
  TickBei(101);  // the first plays; the second, 14 ms ahead, is handed over
  ASSERT_EQ(audio_.gespielt.size(), 4u);
  const TChannel danach = audio_.gespielt[3].channel;
  audio_.lautstaerken.clear();
  SoundTyp::StreicheAb(110);
  ASSERT_EQ(audio_.lautstaerken.size(), 1u);
  EXPECT_EQ(audio_.lautstaerken[0].channel, danach);
  EXPECT_EQ(audio_.lautstaerken[0].volume, 0.0f);
  EXPECT_EQ(SoundListe.size(), 21u);  // the first note's fade stays
  SoundTyp::ResetListe();

  SignalOut = 1;
  SoundTyp::AddSound(100, 60, 3, 100, 0, 0, kKeinChannel, 1.0f);
  TickBei(95);
  EXPECT_EQ(SoundListe.size(), 1u);  // a MIDI note waits for its time
  TickBei(101);
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_EQ(audio_.gespielt.size(), 4u);  // nothing more went to the samples
}

TEST_F(SoundListTest, MidiNoteGetsItsNoteOffAtZeitPlusLang) {
  SignalOut = 1;  // no MIDI port here: the messages are dropped, the scheduling is what counts
  SoundTyp::ResetListe();
  SoundTyp::AddSound(200, 60, 3, 100, 500, 0, kKeinChannel, 1.0f);
  TickBei(201);
  ASSERT_EQ(SoundListe.size(), 1u);
  const SoundTyp& aus = SoundListe.front();
  EXPECT_EQ(aus.Zeit, 700);
  EXPECT_EQ(aus.Ton, 60);
  EXPECT_EQ(aus.Kanal, 3);
  EXPECT_EQ(aus.Volume, 0);
  EXPECT_EQ(aus.Lang, 0);
  TickBei(700);
  EXPECT_EQ(SoundListe.size(), 1u);
  TickBei(701);
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_TRUE(audio_.gespielt.empty());  // nothing went to the samples
  EXPECT_TRUE(audio_.lautstaerken.empty());
}

TEST_F(SoundListTest, ResetPerformsOnlyTheSilentEntriesThenEmptiesAndRestartsTheTimeBase) {
  SoundTyp::ResetListe();
  SoundTyp::AddSound(0, 60, 1, 127, 400, 0, kKeinChannel, 1.0f);
  TickBei(1);
  SoundTyp::AddSound(2000, 62, 1, 100, 0, 0, kKeinChannel, 1.0f);  // a note still to come
  SoundTyp::AddSound(2000, 0, 10, 0, 0, 3, kKeinChannel, 1.0f);    // a silent bar end
  const int taktStart = TaktStart;
  clock_.ms += 50;
  SoundTyp::ResetListe();
  EXPECT_EQ(audio_.lautstaerken.size(), 21u);  // the fade ends at once: the channel ends quiet
  EXPECT_EQ(audio_.gespielt.size(), 1u);       // the note to come is dropped
  EXPECT_EQ(TaktStart, taktStart);             // and a silent bar end schedules no bar
  EXPECT_TRUE(SoundListe.empty());
  EXPECT_EQ(StartZeit, clock_.ms);
}

TEST_F(SoundListTest, EachNotePlaysTheSlotOfItsChannelAndNote) {
  struct Fall {
    int kanal, ton, slot;
  };
  const Fall faelle[] = {
      {10, 21, 3}, {10, 22, 1}, {10, 35, 35}, {10, 83, 83}, {10, 34, 6}, {10, 84, 6},
      {1, 60, 24}, {1, 36, 0},  {1, 70, 34},  {2, 60, 0},   {16, 90, 0}, {1, 20, -16},
  };
  SoundTyp::ResetListe();
  for (const Fall& f : faelle) SoundTyp::AddSound(0, f.ton, f.kanal, 90, 0, 0, kKeinChannel, 1.0f);
  TickBei(1);
  ASSERT_EQ(audio_.gespielt.size(), std::size(faelle));
  for (size_t i = 0; i < std::size(faelle); ++i)
    EXPECT_EQ(audio_.gespielt[i].slot, faelle[i].slot)
        << "channel " << faelle[i].kanal << " note " << faelle[i].ton;
  EXPECT_EQ(audio_.gespielt.back().channel, kKeinChannel);  // a slot outside 0..98 plays nothing
}

TEST_F(SoundListTest, AVolumeStepWithoutAChannelDoesNothing) {
  SoundTyp::ResetListe();
  SoundTyp::AddSound(0, 60, 1, 0, 0, 0, kKeinChannel, 0.5f);
  SoundTyp::AddSound(0, 60, 1, 0, 0, 0, 7, 0.5f);
  TickBei(1);
  EXPECT_TRUE(audio_.gespielt.empty());
  ASSERT_EQ(audio_.lautstaerken.size(), 1u);
  EXPECT_EQ(audio_.lautstaerken[0].channel, 7);
  EXPECT_FLOAT_EQ(audio_.lautstaerken[0].volume, 0.5f);
}

TEST_F(SoundListTest, TheCursorSnapsToTheBeatOfTheCorrectedTime) {
  for (int t = 0; t <= 96; ++t) PosFeld[t].X = static_cast<float>(100 + 10 * t);
  msec = 60;  // 4/4 at 120: 20.83 ms per tick, TaktMs 2000
  SoundTyp::ResetListe();
  TickBei(1000);
  EXPECT_EQ(CursorX, 0);  // not while no run records taps
  UebungLaeuft = 1;
  struct Fall {
    int ms, x;
  };
  for (const Fall f : {Fall{60 + 480, 100}, Fall{60 + 490, 340}, Fall{60 + 1005, 580}, Fall{60 + 1500, 820},
                       Fall{1999, 820}, Fall{2000 + 50, 100}, Fall{2000 + 60 + 10, 100}}) {
    TickBei(f.ms);
    EXPECT_EQ(CursorX, f.x) << f.ms;
  }
}

TEST_F(SoundListTest, SamplesLoadOncePerDriverIntoTheirSlots) {
  audio_.ClearSamples();
  LadeKlaenge();
  ASSERT_EQ(audio_.gewaehlt, std::vector<std::string>{""});  // the shipped setting: the default
  EXPECT_EQ(audio_.slots.size(), 84u);
  EXPECT_EQ(audio_.slots[0], "data:/Piano0.ogg");
  EXPECT_EQ(audio_.slots[1], "data:/kling.ogg");
  EXPECT_EQ(audio_.slots[2], "data:/Piano2.ogg");
  EXPECT_EQ(audio_.slots[3], "data:/klack.ogg");
  EXPECT_EQ(audio_.slots[6], "data:/sd2.ogg");
  EXPECT_EQ(audio_.slots[34], "data:/Piano34.ogg");
  EXPECT_EQ(audio_.slots[35], "data:/Drum Sounds35.ogg");
  EXPECT_EQ(audio_.slots[83], "data:/Drum Sounds83.ogg");
  EXPECT_EQ(audio_.slots.count(84), 0u);
  EXPECT_EQ(audio_.slots.rbegin()->first, 83);
  // Every slot's file is really in the shipped data (62 and 76 may be missing).
  for (const auto& [slot, pfad] : audio_.slots) {
    if (slot != 62 && slot != 76) {
      EXPECT_TRUE(platform::FileExists(pfad)) << pfad;
    }
  }
  EXPECT_EQ(DrumNamen.size(), 47u);
  EXPECT_EQ(DrumName(35), "Bass Drum 2");
  EXPECT_EQ(DrumName(38), "Snare Drum 1");
  EXPECT_EQ(DrumName(82), "");
  EXPECT_EQ(DrumInstrumente[0], 36);
  EXPECT_EQ(DrumInstrumente[9], 54);

  const size_t loads = audio_.geladen.size();
  DrumInstrumente[0] = 99;
  LadeKlaenge();  // the same driver again: nothing reloads, the drum rows are reset
  EXPECT_EQ(audio_.gewaehlt.size(), 1u);
  EXPECT_EQ(audio_.geladen.size(), loads);
  EXPECT_EQ(DrumInstrumente[0], 36);

  Setze("MIDI", "AudioOutDevice", "disk");
  LadeKlaenge();
  EXPECT_EQ(audio_.gewaehlt.back(), "disk");
  EXPECT_EQ(audio_.geladen.size(), 2 * loads);
}

TEST_F(SoundListTest, AnOutputThatCannotOpenIsReportedAndLoadingGoesOn) {
  audio_.oeffnet = false;
  audio_.ClearSamples();
  Setze("MIDI", "AudioOutDevice", "");
  LadeKlaenge();  // even without the setting the first call loads
  EXPECT_EQ(StatusText(), "no audio here");
  EXPECT_EQ(audio_.slots.size(), 84u);
}

}  // namespace
