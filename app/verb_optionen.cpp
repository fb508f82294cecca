// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the command-line options of the verbs.
#include "app/verb_optionen.h"

#include "app/command_line.h"

std::string LiesRenderOptionen(int argc, char** argv, RenderOptionen* o) {
  if (argc < 4) return "a bar and an output picture are needed";
  o->takt = argv[2];
  o->bild = argv[3];
  // From position 4 onward every option is a name followed by a value. A name in last place
  // therefore fails as "needs a value" even when it is unknown. Reading stops at the first error,
  // and values already read stay in *o.
  for (int i = 4; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return "'" + name + "' needs a value";
    const std::string wert = argv[++i];
    // A repeated option is not refused: its later value overwrites the earlier one.
    if (name == "--scale") {
      if (!ZahlIn(wert, 1, kGroessterMassstab, &o->massstab)) return "--scale takes a number from 1 to 100";
    } else if (name == "--counting") {
      if (!ZahlIn(wert, 0, 1, &o->zaehlArt)) return "--counting takes 0 or 1";
    } else if (name == "--elements") {
      o->elemente = wert;
    } else {
      return "unknown option '" + name + "'";
    }
  }
  return "";
}

std::string LiesPlayOptionen(int argc, char** argv, PlayOptionen* o) {
  if (argc < 3) return "a bar is needed";
  o->takt = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string name = argv[i];
    // --melody takes no value, so it is matched before the value is read; "--melody --passes 3"
    // sets both.
    if (name == "--melody") {
      o->melodie = true;
      continue;
    }
    // The name is tested before the value, so an unknown last option is reported as unknown rather
    // than as missing a value.
    if (name != "--passes" && name != "--drums" && name != "--tempo") return "unknown option '" + name + "'";
    if (i + 1 >= argc) return "'" + name + "' needs a value";
    const std::string wert = argv[++i];
    if (name == "--passes") {
      if (!ZahlIn(wert, 1, kMaxDurchgaenge, &o->durchgaenge)) return "--passes takes a number from 1 to 1000";
    } else if (name == "--drums") {
      o->drums = wert;
    } else {
      int tempo = 0;
      // Only whole tempos are read; the float keeps 0 free to mean the bar's own tempo, a value
      // that 20..400 never gives.
      if (!ZahlIn(wert, 20, 400, &tempo)) return "--tempo takes a number from 20 to 400";
      o->tempo = static_cast<float>(tempo);
    }
  }
  return "";
}

std::string LiesScreenshotOptionen(int argc, char** argv, ScreenshotOptionen* o) {
  if (argc < 3) return "an output picture is needed";
  o->bild = argv[2];
  for (int i = 3; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return "'" + name + "' needs a value";
    const std::string wert = argv[++i];
    if (name == "--open") {
      o->datei = wert;
    } else if (name == "--wait") {
      // --wait 0 is allowed and takes the picture with no extra run after opening.
      if (!ZahlIn(wert, 0, 60000, &o->wartenMs)) return "--wait takes a number from 0 to 60000";
    } else {
      return "unknown option '" + name + "'";
    }
  }
  return "";
}
