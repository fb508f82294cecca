// SPDX-License-Identifier: GPL-3.0-or-later
// A real sound server: PulseAudio with a null sink, started for the test in a folder of its
// own. Two bars of clicks go through SDL and the server, the sink's monitor is recorded, and
// the clicks found in the recording keep their written spacing. Skipped where no PulseAudio
// can be started.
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
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio_engine.h"
#include "platform/clock.h"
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

// The server and the recorder, in a private folder, gone again at the end of the test.
class PulseNullSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tappwerk-pulse-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "home");
    fs::create_directories(dir_ / "rt");
    fs::permissions(dir_ / "rt", fs::perms::owner_all);
    socket_ = (dir_ / "native").string();
    setenv("PULSE_RUNTIME_PATH", (dir_ / "rt").c_str(), 1);
    setenv("PULSE_STATE_PATH", (dir_ / "home").c_str(), 1);
    server_ = Start({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                     "--log-target=file:" + (dir_ / "server.log").string(), "-L",
                     "module-native-protocol-unix auth-anonymous=1 socket=" + socket_, "-L",
                     "module-null-sink sink_name=tw format=float32le channels=1 rate=44100"});
    for (int i = 0; i < 100 && server_ > 0 && !fs::exists(socket_); ++i) std::this_thread::sleep_for(50ms);
    if (server_ <= 0 || !fs::exists(socket_)) GTEST_SKIP() << "no PulseAudio server could be started here";
    setenv("PULSE_SERVER", ("unix:" + socket_).c_str(), 1);
  }
  void TearDown() override {
    Stop(recorder_);
    Stop(server_);
    unsetenv("PULSE_SERVER");
    fs::remove_all(dir_);
  }

  bool Record(const fs::path& file) {
    recorder_ = Start({"sh", "-c",
                       "exec parec -d tw.monitor --format=float32le --channels=1 --rate=44100 --raw > '" +
                           file.string() + "'"});
    return recorder_ > 0;
  }

  std::vector<Onset> PlayTwoBars(int attempt, int* rate);

  fs::path dir_;
  std::string error_;
  std::string socket_;
  pid_t server_ = 0;
  pid_t recorder_ = 0;
};

}  // namespace

// Two bars of 4/4 at tempo 120 through the server, handed over at the first 4 ms tick after
// each click was due, with the start of its bar, as the sound list does; the clicks found in
// the monitor's recording. Empty when SDL cannot reach the server.
std::vector<Onset> PulseNullSinkTest::PlayTwoBars(int attempt, int* rate) {
  const fs::path file = dir_ / ("monitor" + std::to_string(attempt) + ".raw");
  if (!Record(file)) return {};
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
  {
    platform::AudioEngine audio(platform::NeuesSdlAudioDevice(nullptr));
    if (!audio.SelectDriver("pulseaudio")) {
      error_ = audio.LastError();
    } else {
      *rate = audio.Mixer()->Rate();
      EXPECT_TRUE(audio.LoadSample(1, "data:/kling.ogg"));
      EXPECT_TRUE(audio.LoadSample(3, "data:/klack.ogg"));
      EXPECT_TRUE(PlayTwoBarsOfClicks(audio, 500));
      EXPECT_EQ(audio.LateStarts(), 0);
    }
  }
  if (before) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  std::this_thread::sleep_for(200ms);
  Stop(recorder_);
  recorder_ = 0;
  if (!error_.empty()) return {};
  return FindClicks(ReadFloats(file), Decoded("kling.ogg"), Decoded("klack.ogg"), 0.7f, *rate);
}

// The intervals keep the written 500 ms within 0.1 ms (p90). A loaded machine makes the
// stream run dry now and then (the sink then plays silence in between): such a run is
// repeated, up to three runs in all.
TEST_F(PulseNullSinkTest, ClicksThroughTheServerKeepTheirWrittenSpacing) {
  for (int attempt = 1;; ++attempt) {
    int rate = 44100;
    const std::vector<Onset> clicks = PlayTwoBars(attempt, &rate);
    if (!error_.empty()) GTEST_SKIP() << "SDL could not reach the server: " << error_;
    ASSERT_EQ(clicks.size(), 8u);
    std::vector<double> off;  // how far each interval is from the written 500 ms, in ms
    std::vector<int64_t> at;
    for (size_t i = 0; i < clicks.size(); ++i) {
      EXPECT_EQ(clicks[i].accent, i % 4 == 0) << i;
      at.push_back(clicks[i].sample);
      if (i > 0)
        off.push_back(
            std::fabs(static_cast<double>(clicks[i].sample - clicks[i - 1].sample) * 1000.0 / rate - 500.0));
    }
    std::sort(off.begin(), off.end());
    const double p90 = off[static_cast<size_t>(0.9 * static_cast<double>(off.size() - 1) + 0.5)];
    if (p90 <= 0.1) return;
    const std::string report =
        "p90 " + std::to_string(p90) + " ms, clicks at " + ::testing::PrintToString(at);
    if (attempt == 3) FAIL() << report;
    std::cerr << "uneven run, once more (" << report << ")\n";
  }
}
