// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks read settings on the way (tempo factor, counting style): they must come
// from a scratch home, never the real one. Including this header points HOME and the XDG
// folders there before any benchmark runs.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

static const bool kBenchHome = [] {
  const std::string home = (std::filesystem::temp_directory_path() / "tappwerk-bench-home").string();
  std::filesystem::create_directories(home);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
  setenv("XDG_MUSIC_DIR", (home + "/Music").c_str(), 1);
  return true;
}();
