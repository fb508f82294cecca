// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of the desktop's user-dirs.dirs (XDG_MUSIC_DIR="$HOME/Musik" ...): every
// folder it gives is absolute and holds no control character.
#include <string>

#include "fuzz/fuzz_home.h"
#include "platform/desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStart();
  const std::string pfad = FuzzDatei(std::string(std::getenv("HOME")) + "/user-dirs.dirs", data, size);
  for (const auto& [name, ordner] : platform::LiesUserDirs(pfad, "/home/fuzz")) {
    FuzzPruefe(!name.empty(), "an entry without a name");
    FuzzPruefe(!ordner.empty() && ordner[0] == '/', "a folder that is not absolute");
    for (const char c : ordner)
      FuzzPruefe(static_cast<unsigned char>(c) >= 0x20, "a folder with a control character");
  }
  return 0;
}
