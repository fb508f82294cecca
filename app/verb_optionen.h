// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the command-line verbs render, play and screenshot, read from argv
// ("tappwerk VERB ..."): only reading, nothing is done with them here.
#pragma once

#include <string>

inline constexpr int kGroessterMassstab = 100;  // render --scale
inline constexpr int kMaxDurchgaenge = 1000;    // play --passes
inline constexpr int kLaufMs =
    1500;  // screenshot: the run starts 300 ms after opening; then the cursor moves

struct RenderOptionen {
  std::string takt, bild, elemente;
  int massstab = 10;
  int zaehlArt = -1;  // -1: the setting
};

// "" when the command line of `tappwerk render` is fine, else what is wrong.
std::string LiesRenderOptionen(int argc, char** argv, RenderOptionen* o);

struct PlayOptionen {
  std::string takt, drums;
  int durchgaenge = 2;
  bool melodie = false;
  float tempo = 0.0f;  // 0: the bar's own
};

// "" when the command line of `tappwerk play` is fine, else what is wrong.
std::string LiesPlayOptionen(int argc, char** argv, PlayOptionen* o);

struct ScreenshotOptionen {
  std::string bild, datei;
  int wartenMs = kLaufMs;
};

// "" when the command line of `tappwerk screenshot` is fine, else what is wrong.
std::string LiesScreenshotOptionen(int argc, char** argv, ScreenshotOptionen* o);
