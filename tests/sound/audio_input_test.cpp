// SPDX-License-Identifier: GPL-3.0-or-later
// Microphone taps: level detection on synthetic signals read tick by tick, the tap time
// taken from the crossing sample less the capture latency, taps close together kept apart,
// and the failures that leave the microphone off.
#include "sound/audio_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/status_line.h"
#include "platform/audio_capture.h"
#include "support/fake_audio_capture.h"
#include "support/fake_clock.h"
#include "support/global_guards.h"

namespace {

constexpr double kRate = 11025.0;

struct Tap {
  int code;
  int down;
  double zeit;
};

class AudioInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetzeUhr(&clock_);
    AudioEingangResetForTest();
    SetzeAudioTippZiel([this](int code, int down, double zeit) { taps_.push_back({code, down, zeit}); });
    SetzeAudioMeldung([this](const std::string& text) { messages_.push_back(text); });
  }
  void TearDown() override {
    AudioEingangResetForTest();
    SetzeAudioTippZiel({});
    SetzeAudioMeldung({});
    SetzeUhr(nullptr);
  }

  // Switches the microphone on the way the menu does.
  void SwitchOn() {
    ASSERT_EQ(AudioEingangOeffnen(), 1);
    MikrofonAn = 1;
    AudioAufnahmeStarten();
  }

  // One tick `ms` after the last, reading whatever the test captured meanwhile.
  int PollAfter(int64_t ms) {
    clock_.ms += ms;
    PegelZustand = AudioPegelPruefen(PegelZustand);
    return PegelZustand;
  }

  // Plays `signal` into the microphone from now on (sample 0 reaches it now) and runs the
  // 4 ms tick over it: each tick finds the samples that arrived up to the device's latency
  // ago. Returns the clock time of sample 0.
  double Listen(const std::vector<uint8_t>& signal) {
    const double start = static_cast<double>(clock_.ms);
    size_t delivered = 0;
    while (delivered < signal.size()) {
      clock_.ms += 4;
      const double heard = static_cast<double>(clock_.ms) - capture_.latenzMs - start;
      if (heard >= 0) {
        const auto arrived =
            std::min(signal.size(), static_cast<size_t>(std::floor(heard * kRate / 1000.0)) + 1);
        for (; delivered < arrived; ++delivered) capture_.pending.push_back(signal[delivered]);
      }
      PollAfter(0);
    }
    return start;
  }

  FakeClock clock_;
  FakeAudioCapture capture_;
  AudioCaptureGuard aufnahme_{&capture_};
  std::vector<Tap> taps_;
  std::vector<std::string> messages_;
};

// Appends `ms` of a signal at `value`.
void Append(std::vector<uint8_t>& signal, double ms, uint8_t value) {
  signal.insert(signal.end(), static_cast<size_t>(std::lround(ms * kRate / 1000.0)), value);
}

// The time of the next sample appended, from the signal's start.
double Ende(const std::vector<uint8_t>& signal) {
  return 1000.0 * static_cast<double>(signal.size()) / kRate;
}

TEST_F(AudioInputTest, AHeldSoundIsOneTapDownAndOneTapUp) {
  SwitchOn();
  EXPECT_EQ(capture_.rate, 11025);
  EXPECT_EQ(capture_.bufferSamples, 2205);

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
  // Up where the sound ended: the first quiet sample, the whole block before the newest.
  EXPECT_NEAR(taps_[1].zeit, clock_.ms - 1101 * 1000 / kRate, 1e-6);

  capture_.Capture(1102, 128);
  EXPECT_EQ(PollAfter(101), 0);
  EXPECT_EQ(taps_.size(), 2u);
}

TEST_F(AudioInputTest, AHeldToneWhoseTroughsAreQuietIsStillOneTap) {
  // 300 ms of a 50 Hz tone: every 10 ms loud, then 10 ms below the centre.
  SwitchOn();
  std::vector<uint8_t> signal;
  Append(signal, 20, 128);
  const double anfang = Ende(signal);
  double ende = 0;
  for (int periode = 0; periode < 15; ++periode) {
    Append(signal, 10, 220);
    ende = Ende(signal);
    Append(signal, 10, 40);
  }
  Append(signal, 60, 128);
  const double start = Listen(signal);
  ASSERT_EQ(taps_.size(), 2u);
  EXPECT_EQ(taps_[0].down, 1);
  EXPECT_NEAR(taps_[0].zeit, start + anfang, 0.1);
  EXPECT_EQ(taps_[1].down, 0);
  EXPECT_NEAR(taps_[1].zeit, start + ende, 0.1);  // after the last loud half-wave
}

TEST_F(AudioInputTest, TwoOnsets60MsApartAreTwoTapsEachAtItsOnsetLessTheLatency) {
  struct Case {
    double latenzMs;  // what the device reports
    double gapMs;     // between the two onsets
  };
  const Case cases[] = {{0.0, 60}, {23.5, 60}, {7.0, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latenzMs);
    AudioEingangResetForTest();
    taps_.clear();
    capture_.pending.clear();
    capture_.latenzMs = c.latenzMs;
    SwitchOn();
    std::vector<uint8_t> signal;
    Append(signal, 100, 128);
    const double first = Ende(signal);
    Append(signal, 15, 230);  // a short click and its fading tail
    Append(signal, 10, 175);
    Append(signal, c.gapMs - 25, 128);
    const double second = Ende(signal);
    Append(signal, 15, 230);
    Append(signal, 100, 128);
    const double start = Listen(signal);
    ASSERT_EQ(taps_.size(), 4u);
    EXPECT_EQ(taps_[0].down, 1);
    EXPECT_NEAR(taps_[0].zeit, start + first, 1.0);
    EXPECT_EQ(taps_[1].down, 0);
    EXPECT_EQ(taps_[2].down, 1);
    EXPECT_NEAR(taps_[2].zeit, start + second, 1.0);
    EXPECT_EQ(taps_[3].down, 0);
  }
}

TEST_F(AudioInputTest, TapTimeIsTheTimeOfTheCrossingSample) {
  struct Case {
    int quiet;    // samples at 167, just below the threshold
    int loud;     // then samples at 168, just above it
    int waiting;  // samples captured after the loud ones that the read leaves waiting
    double ago;   // expected ms between the crossing and the read, or -1 for no tap
  };
  // The newest sample captured arrived at the read, less the reported latency of 5 ms.
  const Case cases[] = {
      {0, 1103, 0, 5 + 1102 * 1000 / kRate},  // the first sample: 1102 before the newest
      {551, 552, 0, 5 + 551 * 1000 / kRate},
      {1102, 1, 0, 5},                          // the newest sample itself
      {0, 1, 23050, 5 + 23050 * 1000 / kRate},  // the read is full: 1001 samples still wait
      {1103, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quiet);
    AudioEingangResetForTest();
    taps_.clear();
    capture_.pending.clear();
    capture_.latenzMs = 5;
    SwitchOn();
    capture_.Capture(c.quiet, 167);
    capture_.Capture(c.loud, 168);
    capture_.Capture(c.waiting, 168);
    PollAfter(1000);
    if (c.ago < 0) {
      EXPECT_TRUE(taps_.empty());
      EXPECT_EQ(PegelZustand, 0);
    } else {
      ASSERT_EQ(taps_.size(), 1u);
      EXPECT_EQ(taps_[0].down, 1);
      EXPECT_NEAR(taps_[0].zeit, clock_.ms - c.ago, 1e-6);
      EXPECT_EQ(PegelZustand, 41);
    }
  }
}

TEST_F(AudioInputTest, ReadsOnEveryTickWhileOnAndNeverWhileOff) {
  capture_.open = true;
  capture_.Capture(1102, 255);
  EXPECT_EQ(AudioPegelPruefen(7), 7);  // microphone off: nothing read, state kept
  EXPECT_EQ(capture_.abfragen, 0);
  EXPECT_EQ(capture_.pending.size(), 1102u);

  capture_.pending.clear();
  SwitchOn();
  for (int tick = 1; tick <= 5; ++tick) {
    capture_.Capture(44, 128);
    EXPECT_EQ(PollAfter(4), 0);
    EXPECT_EQ(capture_.abfragen, tick);
    EXPECT_TRUE(capture_.pending.empty());
  }
  capture_.Capture(44, 255);
  EXPECT_EQ(PollAfter(4), 130);  // 127 above the centre, found on the very next tick
  EXPECT_EQ(taps_.size(), 1u);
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
  EXPECT_DOUBLE_EQ(taps_[1].zeit, static_cast<double>(clock_.ms));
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
  aufnahme_.Install(missing.get());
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
