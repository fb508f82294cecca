// SPDX-License-Identifier: GPL-3.0-or-later
// Microphone taps: level detection on synthetic sample blocks, the tap time taken from the
// crossing sample, the 100 ms poll, and the failures that leave the microphone off.
#include "sound/audio_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/status_line.h"
#include "platform/audio_capture.h"
#include "support/fake_audio_capture.h"
#include "support/fake_clock.h"

namespace {

struct Tap {
  int code;
  int down;
  int64_t zeit;
};

class AudioInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetzeUhr(&clock_);
    SetzeAudioAufnahme(&capture_);
    AudioEingangResetForTest();
    SetzeAudioTippZiel([this](int code, int down, int64_t zeit) { taps_.push_back({code, down, zeit}); });
    SetzeAudioMeldung([this](const std::string& text) { messages_.push_back(text); });
  }
  void TearDown() override {
    AudioEingangResetForTest();
    SetzeAudioTippZiel({});
    SetzeAudioMeldung({});
    SetzeAudioAufnahme(nullptr);
    SetzeUhr(nullptr);
  }

  // Switches the microphone on the way the menu does.
  void SwitchOn() {
    ASSERT_EQ(AudioEingangOeffnen(), 1);
    MikrofonAn = 1;
    AudioAufnahmeStarten();
  }

  // One tick 100 ms after the last poll, as the tick routine calls it.
  int PollAfter(int64_t ms) {
    clock_.ms += ms;
    PegelZustand = AudioPegelPruefen(PegelZustand);
    return PegelZustand;
  }

  FakeClock clock_;
  FakeAudioCapture capture_;
  std::vector<Tap> taps_;
  std::vector<std::string> messages_;
};

TEST_F(AudioInputTest, AHeldSoundIsOneTapDownAndOneTapUp) {
  SwitchOn();
  EXPECT_EQ(capture_.rate, 11025);
  EXPECT_EQ(capture_.bufferSamples, 11025);

  capture_.Capture(1102, 128);
  EXPECT_EQ(PollAfter(1), 0);
  EXPECT_TRUE(taps_.empty());

  capture_.Capture(300, 130);  // noise, far below the threshold
  capture_.Capture(802, 200);  // 72 above the centre: level 41 * 72 / 40 = 73
  EXPECT_EQ(PollAfter(101), 73);
  capture_.Capture(1102, 255);  // louder, but the same tap
  EXPECT_EQ(PollAfter(101), 73);
  capture_.Capture(1102, 200);
  EXPECT_EQ(PollAfter(101), 73);
  ASSERT_EQ(taps_.size(), 1u);
  EXPECT_EQ(taps_[0].code, 99);
  EXPECT_EQ(taps_[0].down, 1);

  capture_.Capture(1102, 167);  // 39 above the centre: level 39, not a tap
  EXPECT_EQ(PollAfter(101), 0);
  ASSERT_EQ(taps_.size(), 2u);
  EXPECT_EQ(taps_[1].down, 0);
  EXPECT_EQ(taps_[1].zeit, clock_.ms);

  capture_.Capture(1102, 128);
  EXPECT_EQ(PollAfter(101), 0);
  EXPECT_EQ(taps_.size(), 2u);
}

TEST_F(AudioInputTest, TapTimeIsTheTimeOfTheCrossingSample) {
  struct Case {
    int quiet;    // samples at 167, just below the threshold
    int loud;     // then samples at 168, just above it
    int64_t ago;  // expected ms between the crossing and the poll, or -1 for no tap
  };
  // 1103 samples per block; the last one read was captured at the poll.
  const Case cases[] = {
      {0, 1103, 99},   // the first sample: 1102 samples before the last, 99.95 ms
      {551, 552, 49},  // 551 samples before the last
      {1063, 40, 3},   // the last examined sample, 39 before the end
      {1064, 39, -1},  // loud only in the 39 samples that are never examined
      {1103, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quiet);
    AudioEingangResetForTest();
    taps_.clear();
    capture_.pending.clear();
    SwitchOn();
    capture_.Capture(c.quiet, 167);
    capture_.Capture(c.loud, 168);
    PollAfter(1000);
    if (c.ago < 0) {
      EXPECT_TRUE(taps_.empty());
      EXPECT_EQ(PegelZustand, 0);
    } else {
      ASSERT_EQ(taps_.size(), 1u);
      EXPECT_EQ(taps_[0].down, 1);
      EXPECT_EQ(taps_[0].zeit, clock_.ms - c.ago);
      EXPECT_EQ(PegelZustand, 41);
    }
  }
}

TEST_F(AudioInputTest, PollsOnlyWhenOnAndAtMostEvery100Ms) {
  capture_.open = true;
  capture_.Capture(1102, 255);
  EXPECT_EQ(AudioPegelPruefen(7), 7);  // microphone off: nothing read, state kept
  EXPECT_EQ(capture_.pending.size(), 1102u);

  capture_.pending.clear();
  SwitchOn();
  capture_.Capture(1102, 128);
  EXPECT_EQ(PollAfter(1), 0);
  const int64_t polled = clock_.ms;

  capture_.Capture(1102, 255);
  EXPECT_EQ(PollAfter(50), 0);
  EXPECT_EQ(PollAfter(50), 0);  // exactly 100 ms later is not yet past the poll time
  EXPECT_EQ(capture_.pending.size(), 1102u);
  EXPECT_TRUE(taps_.empty());
  EXPECT_EQ(PollAfter(1), 130);  // 127 above the centre
  ASSERT_EQ(taps_.size(), 1u);
  EXPECT_EQ(clock_.ms, polled + 101);
  EXPECT_TRUE(capture_.pending.empty());
}

TEST_F(AudioInputTest, ClosingWhileATapIsHeldReleasesIt) {
  SwitchOn();
  capture_.Capture(1102, 255);
  PollAfter(1);
  ASSERT_EQ(taps_.size(), 1u);
  MikrofonAn = 0;
  AudioAufnahmeStoppen();
  AudioEingangSchliessen();
  EXPECT_FALSE(capture_.open);
  EXPECT_EQ(capture_.stops, 2);  // the caller's stop and the closing path's own
  EXPECT_EQ(PegelZustand, 0);
  ASSERT_EQ(taps_.size(), 2u);
  EXPECT_EQ(taps_[1].down, 0);
  EXPECT_EQ(taps_[1].zeit, clock_.ms);
}

TEST_F(AudioInputTest, AFailedOpenReportsWhyAndLeavesTheMicrophoneOff) {
  const std::pair<AufnahmeFehler, std::string> cases[] = {
      {AufnahmeFehler::KeineBibliothek, "Please install OpenAL!"},
      {AufnahmeFehler::KeinAbspielGeraet, "No access to the OpenAL device!"},
      {AufnahmeFehler::KeinRecording, "Recording is not possible!"},
      {AufnahmeFehler::KeinAufnahmeGeraet, "No access to the OpenAL capture device!"},
  };
  for (const auto& [fehler, text] : cases) {
    messages_.clear();
    capture_.fehler = fehler;
    EXPECT_EQ(AudioEingangOeffnen(), 0);
    EXPECT_FALSE(capture_.open);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0], text);
  }
  // Without a message handler of the window's, the text goes to the status line.
  SetzeAudioMeldung({});
  EXPECT_EQ(AudioEingangOeffnen(), 0);
  EXPECT_EQ(StatusText(), "No access to the OpenAL capture device!");
}

TEST_F(AudioInputTest, OpenALThatIsNotInstalledIsReported) {
  auto missing = OpenALAufnahme("libtappwerk-no-such-openal.so.1");
  SetzeAudioAufnahme(missing.get());
  EXPECT_EQ(AudioEingangOeffnen(), 0);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "Please install OpenAL!");
  EXPECT_EQ(missing->Verfuegbar(), 0);
  AudioEingangSchliessen();  // closing what never opened is harmless
}

TEST_F(AudioInputTest, TheInstalledOpenALLoadsAndOpensOrSaysWhyNot) {
  // OpenAL is a build dependency, so the library is there; whether a capture device exists
  // depends on the machine (build machines have none).
  auto real = OpenALAufnahme();
  const AufnahmeFehler fehler = real->Oeffnen(11025, 11025);
  EXPECT_NE(fehler, AufnahmeFehler::KeineBibliothek);
  if (fehler == AufnahmeFehler::Keiner) {
    real->Start();
    std::vector<uint8_t> block(22050);
    const int n = real->Verfuegbar();
    EXPECT_GE(n, 0);
    real->Lesen(block.data(), std::min<int>(n, static_cast<int>(block.size())));
    real->Stop();
  } else {
    EXPECT_EQ(real->Verfuegbar(), 0);
  }
  real->Schliessen();
  real->Schliessen();
}

}  // namespace
