// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the command-line options of the verbs render, play and screenshot: the input,
// split at NUL bytes, is the words after the verb. A command line that is taken holds only
// values within their ranges.
#include <string>
#include <vector>

#include "app/verb_optionen.h"
#include "fuzz/fuzz_home.h"

namespace {

// Splits the input at NUL bytes into words after a program name and the verb, and stops once 40
// words are held, dropping the rest. Each NUL ends a word, even an empty one: "a\0\0b" gives "a",
// "", "b". A trailing NUL adds no empty word, since only a non-empty tail is pushed.
std::vector<std::string> Woerter(const uint8_t* data, size_t size, const char* verb) {
  std::vector<std::string> woerter{"tappwerk", verb};
  std::string wort;
  for (size_t i = 0; i < size && woerter.size() < 40; ++i) {
    if (data[i] == 0) {
      woerter.push_back(wort);
      wort.clear();
    } else {
      wort += static_cast<char>(data[i]);
    }
  }
  if (!wort.empty()) woerter.push_back(wort);
  return woerter;
}

// The pointers point into the strings of woerter, so that vector must outlive argv and must not
// grow while argv is in use. The closing nullptr is not counted in argc.
std::vector<char*> Argv(std::vector<std::string>& woerter) {
  std::vector<char*> argv;
  for (std::string& w : woerter) argv.push_back(w.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStart();
  {
    // Each verb reads its own words, built from the same input bytes.
    std::vector<std::string> w = Woerter(data, size, "render");
    std::vector<char*> argv = Argv(w);
    RenderOptionen o;
    // Ranges are checked only when the reader returns an empty result, that is, when the command
    // line was taken.
    if (LiesRenderOptionen(static_cast<int>(w.size()), argv.data(), &o).empty()) {
      FuzzPruefe(o.massstab >= 1 && o.massstab <= kGroessterMassstab, "render: a scale out of range");
      FuzzPruefe(o.zaehlArt >= -1 && o.zaehlArt <= 1, "render: a counting style out of range");
    }
  }
  {
    std::vector<std::string> w = Woerter(data, size, "play");
    std::vector<char*> argv = Argv(w);
    PlayOptionen o;
    if (LiesPlayOptionen(static_cast<int>(w.size()), argv.data(), &o).empty()) {
      FuzzPruefe(o.durchgaenge >= 1 && o.durchgaenge <= kMaxDurchgaenge, "play: passes out of range");
      // A tempo of exactly 0 passes, as does any tempo from 20 to 400.
      FuzzPruefe(o.tempo == 0.0f || (o.tempo >= 20.0f && o.tempo <= 400.0f), "play: a tempo out of range");
    }
  }
  {
    std::vector<std::string> w = Woerter(data, size, "screenshot");
    std::vector<char*> argv = Argv(w);
    ScreenshotOptionen o;
    if (LiesScreenshotOptionen(static_cast<int>(w.size()), argv.data(), &o).empty()) {
      FuzzPruefe(o.wartenMs >= 0 && o.wartenMs <= 60000, "screenshot: a wait out of range");
    }
  }
  return 0;
}
