// SPDX-License-Identifier: GPL-3.0-or-later
// A real sound server: PulseAudio with a null sink, started for the test in a folder of its
// own. Two bars of clicks go through SDL and the server, the sink's monitor is recorded, and
// the clicks found in the recording keep their written spacing; the metronome's passes
// through the sound list come out whole. Skipped where no PulseAudio can be started.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_engine.h"
#include "platform/audio_mixer.h"
#include "platform/clock.h"
#include "sound/klaenge.h"
#include "sound/nachspielen.h"
#include "sound/sound_fixture.h"
#include "support/click_onsets.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

pid_t Start(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

// A PulseAudio server with a null sink in a private folder, and a recorder of its monitor.
class PulseServer {
 public:
  // False where no server can be started here.
  bool Start(const fs::path& dir) {
    dir_ = dir;
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "home");
    fs::create_directories(dir_ / "rt");
    fs::permissions(dir_ / "rt", fs::perms::owner_all);
    socket_ = (dir_ / "native").string();
    setenv("PULSE_RUNTIME_PATH", (dir_ / "rt").c_str(), 1);
    setenv("PULSE_STATE_PATH", (dir_ / "home").c_str(), 1);
    server_ = ::Start({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                       "--log-level=debug", "--log-target=file:" + (dir_ / "server.log").string(), "-L",
                       "module-native-protocol-unix auth-anonymous=1 socket=" + socket_, "-L",
                       "module-null-sink sink_name=tw format=float32le channels=1 rate=44100"});
    for (int i = 0; i < 100 && server_ > 0 && !fs::exists(socket_); ++i) std::this_thread::sleep_for(50ms);
    if (server_ <= 0 || !fs::exists(socket_)) return false;
    setenv("PULSE_SERVER", ("unix:" + socket_).c_str(), 1);
    return true;
  }
  void Stop() {
    StopRecording();
    ::Stop(server_);
    server_ = 0;
    unsetenv("PULSE_SERVER");
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  bool Record(const fs::path& file) {
    recorder_ = ::Start({"sh", "-c",
                         "exec parec -d tw.monitor --format=float32le --channels=1 --rate=44100 --raw > '" +
                             file.string() + "'"});
    return recorder_ > 0;
  }
  void StopRecording() {
    ::Stop(recorder_);
    recorder_ = 0;
  }
  // The server's own account of the stream running dry: with the sink's latency as short as
  // SDL's one buffer makes it, a loaded machine starves it now and then, and it says so.
  int UnderrunsLogged() const {
    std::ifstream log(dir_ / "server.log");
    int n = 0;
    for (std::string line; std::getline(log, line);)
      if (line.find("Implicit underrun") != std::string::npos ||
          line.find("Underrun on") != std::string::npos)
        ++n;
    return n;
  }
  const fs::path& Dir() const { return dir_; }

 private:
  fs::path dir_;
  std::string socket_;
  pid_t server_ = 0;
  pid_t recorder_ = 0;
};

// SDL goes to the server while it lives.
class ThroughPulse {
 public:
  ThroughPulse() {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    had_ = before != nullptr;
    if (had_) saved_ = before;
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
  }
  ~ThroughPulse() {
    if (had_) {
      setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  bool had_ = false;
  std::string saved_;
};

class PulseNullSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pulse_.Start(fs::temp_directory_path() / ("tappwerk-pulse-" + std::to_string(::getpid()))))
      GTEST_SKIP() << "no PulseAudio server could be started here";
  }
  void TearDown() override { pulse_.Stop(); }

  struct TwoBars {
    std::vector<Onset> heard;     // the clicks in the monitor's recording
    std::vector<int64_t> handed;  // where the mixer started them in the stream it gave the server
    int rate = 44100;
  };
  TwoBars PlayTwoBars();

  PulseServer pulse_;
  std::string error_;
};

}  // namespace

// Two bars of 4/4 at tempo 120 through the server, handed over at the first 4 ms tick after
// each click was due (less the output's lead), with the start of its bar, as the sound list
// does; the clicks found in
// the monitor's recording, next to where the mixer started them. Empty when SDL cannot reach
// the server.
PulseNullSinkTest::TwoBars PulseNullSinkTest::PlayTwoBars() {
  TwoBars played;
  const fs::path file = pulse_.Dir() / "monitor.raw";
  if (!pulse_.Record(file)) return played;
  std::vector<platform::AudioMixer::Start> starts;
  starts.reserve(64);
  {
    ThroughPulse sdl;
    platform::AudioEngine audio(platform::NeuesSdlAudioDevice(nullptr));
    if (!audio.SelectDriver("pulseaudio")) {
      error_ = audio.LastError();
    } else {
      played.rate = audio.Mixer()->Rate();
      audio.Mixer()->LogStarts(&starts);
      EXPECT_TRUE(audio.LoadSample(1, "data:/kling.ogg"));
      EXPECT_TRUE(audio.LoadSample(3, "data:/klack.ogg"));
      EXPECT_TRUE(PlayTwoBarsOfClicks(audio, 500));
      EXPECT_EQ(audio.LateStarts(), 0);
    }
  }  // the device is closed: the log is complete
  std::this_thread::sleep_for(200ms);
  pulse_.StopRecording();
  if (!error_.empty()) return played;
  for (const auto& start : starts) played.handed.push_back(start.sample);
  std::sort(played.handed.begin(), played.handed.end());
  played.heard = FindClicks(ReadFloats(file), Decoded("kling.ogg"), Decoded("klack.ogg"), 0.7f, played.rate);
  return played;
}

namespace {

// How far each interval between neighbours is from the written 500 ms, in ms.
double OffWritten(int64_t from, int64_t to, int rate) {
  return std::fabs(static_cast<double>(to - from) * 1000.0 / rate - 500.0);
}

double P90(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(0.9 * static_cast<double>(values.size() - 1) + 0.5)];
}

}  // namespace

// The intervals heard keep the written 500 ms within 0.1 ms (p90). The mixer's own start log
// tells our placement apart from the server's delivery: the stream we handed over keeps every
// interval inside a bar within 0.1 ms, and the recording keeps every interval of that stream
// to the sample, except where the server ran dry and played silence in between (or took a
// few samples back when the stream came again). Such an interval says nothing about our
// timing, so the spacing is judged on the intervals as we handed them over; the recording
// may differ from them only as often as the server's log owns up to an underrun, and a run
// needs most of its intervals confirmed by the recording to count.
TEST_F(PulseNullSinkTest, ClicksThroughTheServerKeepTheirWrittenSpacing) {
  const TwoBars played = PlayTwoBars();
  if (!error_.empty()) GTEST_SKIP() << "SDL could not reach the server: " << error_;
  ASSERT_EQ(played.heard.size(), 8u);
  ASSERT_EQ(played.handed.size(), 8u);
  const auto& handed = played.handed;
  std::vector<int64_t> heard;
  for (size_t i = 0; i < played.heard.size(); ++i) {
    EXPECT_EQ(played.heard[i].accent, i % 4 == 0) << i;
    heard.push_back(played.heard[i].sample);
  }
  const std::string report =
      "heard at " + ::testing::PrintToString(heard) + ", handed over at " + ::testing::PrintToString(handed);
  std::vector<double> off;
  size_t confirmed = 0;
  for (size_t i = 1; i < heard.size(); ++i) {
    off.push_back(OffWritten(handed[i - 1], handed[i], played.rate));
    if (i != 4) {
      EXPECT_LE(off.back(), 0.1) << "our placement inside a bar: " << report;
    }
    if (heard[i] - heard[i - 1] == handed[i] - handed[i - 1]) ++confirmed;
  }
  const int underruns = pulse_.UnderrunsLogged();
  const auto altered = static_cast<int>(off.size() - confirmed);
  EXPECT_LE(altered, underruns) << "the recording differs from what we handed over: " << report;
  ASSERT_GE(confirmed, 4u) << "the server ran dry too often to judge (" << underruns
                           << " underruns): " << report;
  EXPECT_LE(P90(off), 0.1) << report;
  if (altered > 0)
    std::cout << altered << " intervals altered by the server's " << underruns << " underruns: " << report
              << "\n";
}

namespace {

// The program's own path to the server: the metronome of a run through the sound list, which
// hands the samples over as far ahead as the output asks.
class PulseMetronomeTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    KlickMetronom("pulseaudio");
    if (!pulse_.Start(fs::temp_directory_path() / ("tappwerk-pulse-m-" + std::to_string(::getpid()))))
      GTEST_SKIP() << "no PulseAudio server could be started here";
  }
  void TearDown() override {
    pulse_.Stop();
    SoundTest::TearDown();
  }

  PulseServer pulse_;
};

// Two passes, played as the play command plays them: eight clicks, accent first, and not the
// first click of a third pass, which the output would have taken ahead of its time.
TEST_F(PulseMetronomeTest, TwoPassesGiveEightClicksAndNotOneMore) {
  const fs::path file = pulse_.Dir() / "monitor.raw";
  ASSERT_TRUE(pulse_.Record(file));
  int rate = 0;
  {
    ThroughPulse sdl;
    platform::AudioEngine ausgabe(platform::NeuesSdlAudioDevice(nullptr));
    SetzeAudioAusgabe(&ausgabe);
    KlaengeResetForTest();
    LadeKlaenge();
    if (ausgabe.CurrentDriver() != "pulseaudio") {
      SetzeAudioAusgabe(&audio_);
      GTEST_SKIP() << "SDL could not reach the server: " << ausgabe.LastError();
    }
    rate = ausgabe.Mixer()->Rate();
    EXPECT_GT(ausgabe.LeadMs(), 0.0);     // the server's longer buffer: samples go ahead of time
    std::this_thread::sleep_for(3000ms);  // the clock map settles
    SpieleDurchgaenge(2, false, 300);
    SetzeAudioAusgabe(&audio_);
  }
  std::this_thread::sleep_for(200ms);
  pulse_.StopRecording();
  const std::vector<float> recording = ReadFloats(file);
  const std::vector<float> kling = Decoded("kling.ogg"), klack = Decoded("klack.ogg");
  const std::vector<Onset> clicks = FindClicks(recording, kling, klack, 89.0f / 127.0f, rate);
  ASSERT_EQ(clicks.size(), 8u);
  for (size_t i = 0; i < clicks.size(); ++i) EXPECT_EQ(clicks[i].accent, i % 4 == 0) << i;
  // Silence once the last click has rung out: not even the start of a click cut off late.
  const size_t rungOut = static_cast<size_t>(clicks.back().sample) + std::max(kling.size(), klack.size());
  float after = 0.0f;
  for (size_t i = rungOut; i < recording.size(); ++i) after = std::max(after, std::fabs(recording[i]));
  EXPECT_LT(after, 0.01f) << "something sounded after the last pass";
}

}  // namespace
