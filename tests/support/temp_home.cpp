// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary home folders for tests, and a process-wide one set before any test runs.
#include "support/temp_home.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/ini_class.h"

namespace fs = std::filesystem;

namespace {

std::string MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "tappwerk-test-XXXXXX").string();
  char* made = ::mkdtemp(pattern.data());
  if (!made) std::abort();
  return made;
}

void PointHomeAt(const std::string& root) {
  ::setenv("HOME", root.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root + "/.local/share").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root + "/.config").c_str(), 1);
  ::setenv("XDG_MUSIC_DIR", (root + "/Music").c_str(), 1);
  ::setenv("XDG_DOCUMENTS_DIR", (root + "/Documents").c_str(), 1);
}

// Even a test that forgets the fixture never sees the real home.
struct ProcessHome {
  std::string root = MakeTempDir();
  ProcessHome() {
    PointHomeAt(root);
    // No test plays through the machine's sound card unless it asks for a driver itself.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  ~ProcessHome() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};
ProcessHome processHome;

}  // namespace

void TempHome::SetUp() {
  root_ = MakeTempDir();
  PointHomeAt(root_);
  IniCacheResetForTest();
}

void TempHome::TearDown() {
  IniCacheResetForTest();
  std::error_code ec;
  fs::remove_all(root_, ec);
  PointHomeAt(processHome.root);
}

void TempHome::WriteText(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string TempHome::ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
