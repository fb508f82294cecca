// SPDX-License-Identifier: GPL-3.0-or-later
// The scratch home of the fuzz harnesses.
#include "fuzz/fuzz_home.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/ini_class.h"
#include "platform/files.h"
#include "shell/startup.h"

namespace {

std::string& Wurzel() {
  static std::string wurzel;
  return wurzel;
}

void RaeumeAuf() {
  std::error_code ec;
  if (!Wurzel().empty()) std::filesystem::remove_all(Wurzel(), ec);
}

// Every input writes a few files; waiting for the disk on each would slow the search
// down a hundredfold and shows nothing about the parsers.
class OhneFsync : public platform::SchreibSchritte {
 public:
  int Sichere(int) override { return 0; }
  int SichereOrdner(const char*) override { return 0; }
};

}  // namespace

void FuzzStart() {
  if (!Wurzel().empty()) return;
  std::string muster = (std::filesystem::temp_directory_path() / "tappwerk-fuzz-XXXXXX").string();
  if (!::mkdtemp(muster.data())) std::abort();
  Wurzel() = muster;
  std::atexit(RaeumeAuf);
  ::setenv("HOME", muster.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (muster + "/.local/share").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (muster + "/.config").c_str(), 1);
  ::setenv("XDG_MUSIC_DIR", (muster + "/Music").c_str(), 1);
  ::setenv("XDG_DOCUMENTS_DIR", (muster + "/Documents").c_str(), 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  static OhneFsync ohneFsync;
  platform::SetzeSchreibSchritte(&ohneFsync);
  // Missing sounds or pictures are only reported; the parsers under test do not need them.
  StarteProgramm();
}

// The start (samples decoded, pictures and the library loaded) is made before the first
// input, where libFuzzer's time limit for one input does not count it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzStart();
  return 0;
}

std::string FuzzDatei(const std::string& pfad, const uint8_t* data, size_t size) {
  platform::WriteFileAtomic(pfad, std::string(reinterpret_cast<const char*>(data), size));
  return pfad;
}

void FuzzPruefe(bool bedingung, const char* was) {
  if (bedingung) return;
  std::fprintf(stderr, "invariant broken: %s\n", was);
  std::abort();
}
