// SPDX-License-Identifier: GPL-3.0-or-later
// The drum editor's load and save commands: a file dialog, then the pattern read or
// written, with what happened in the status line.
#include "bars/datei_namen.h"
#include "base/datei_auswahl.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "platform/files.h"
#include "sound/drums.h"

namespace {

constexpr int kDrumDateien = 4;  // the dialog's kind bit for drum patterns

}  // namespace

int DrumPatternSpeichern() {
  SetzeStatusText("{{Saving the drum pattern.}}");
  const std::string name = DateiAuswahl(AktDatei, kDrumDateien, 1);
  SetzeStatusText("{{The drum pattern was not saved!}}");
  if (name.empty()) return 0;
  if (const std::string namensFehler = NamensFehler(name); !namensFehler.empty()) {
    SetzeStatusText(namensFehler + " " + Lokalisiere("{{The drum pattern was not saved!}}"));
    return 0;
  }
  if (platform::IsUnreadable(name)) {
    SetzeStatusText(ErsetzePlatzhalter("{{'[*]' could not be read, so it is not written over}}", name));
    return 0;
  }
  std::string fehler;
  // Written beside the target and renamed over it: a refused write leaves the old file.
  if (!platform::WriteFileAtomic(name, DrumPatternText(), &fehler)) {
    SetzeStatusText(Lokalisiere("{{The drum pattern was not saved!}}") + " '" + NurDateiName(name) +
                    "': " + fehler);
    return 0;
  }
  AktDatei = name;
  SetzeStatusText(ErsetzePlatzhalter("{{'[*]' saved!}}", NurDateiName(name)));
  return 1;
}

int DrumPatternOeffnen() {
  SetzeStatusText("{{Loading a drum pattern.}}");
  const std::string name = DateiAuswahl(AktDatei, kDrumDateien, 0);
  SetzeStatusText("{{The drum pattern was not loaded!}}");
  if (name.empty()) return 0;
  // A name that names no file, or one that cannot be read, keeps the "not loaded" text
  // instead of claiming a load (and is not proposed for the next save).
  if (!platform::FileExists(name) || !platform::ReadFile(name)) return 0;
  AktDatei = name;
  SetzeStatusText(ErsetzePlatzhalter("{{'[*]' loaded!}}", NurDateiName(name)));
  LadeDrumPattern(name, 1);
  SetzeStatusText(ErsetzePlatzhalter("{{Drum pattern [*] loaded!}}", NurDateiName(name)));
  return 1;
}
