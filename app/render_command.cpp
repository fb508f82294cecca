// SPDX-License-Identifier: GPL-3.0-or-later
// "tappwerk render": a bar file or built-in bar painted into a PNG picture, optionally with
// its picture elements as text.
#include "app/render_command.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "app/verb_optionen.h"
#include "bars/gesamt_takte.h"
#include "bars/modus_flags.h"
#include "bars/save_typ.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "notation/bilder.h"
#include "notation/element_text.h"
#include "notation/geometrie.h"
#include "notation/pos_typ.h"
#include "notation/takt_malen.h"
#include "notation/zaehlen.h"
#include "platform/files.h"

namespace {

int Gebrauch(const std::string& fehler) {
  if (!fehler.empty()) std::cerr << "tappwerk render: " << fehler << "\n";
  std::cerr << "usage: tappwerk render BAR OUT.png [--scale N] [--counting 0|1] [--elements FILE]\n"
            << "  BAR: a bar file (.tkt) or a built-in name such as Takt0000123.tkt\n"
            << "  --scale N      drawing scale, 1 to " << kGroessterMassstab << " (default 10)\n"
            << "  --counting 0|1 counting style: 0 standard, 1 syllables (default: the setting)\n"
            << "  --elements F   also write the picture elements to F, one per line\n";
  return 2;
}

// Returns "" when the command line is fine, else what is wrong.

}  // namespace

int RunRenderCommand(int argc, char** argv) {
  RenderOptionen o;
  const std::string fehler = LiesRenderOptionen(argc, argv, &o);
  if (!fehler.empty()) return Gebrauch(fehler);

  // Only what reading and drawing need; nothing is created or copied in the user's folders.
  LadeGesamtDatei();
  for (const std::string& datei : LadeNotenBilder()) {
    std::cerr << "tappwerk render: warning: could not load '" << datei << "'; it is left out\n";
  }
  AktModus = 0;
  UebungLaeuft = 0;
  Justiermodus = 0;
  SetzeMassstab(o.massstab);
  EinstellungenBereitstellen();  // the counting style as the program would find it
  SetzeZaehlArt(o.zaehlArt >= 0 ? o.zaehlArt : IniClass::Value("", "MIDI", "ZaehlArt"));

  if (!TaktIstGueltig("render", o.takt)) return 1;
  // Taken afresh: the check has read the bar its own way.
  if (!SaveTyp::LoadTaktFromKlartext(o.takt) || !SaveTyp::NimmTakt() || !PosTyp::IstGelegt()) {
    std::cerr << "tappwerk render: " << o.takt << ": the bar cannot be laid out\n";
    return 1;
  }

  platform::Canvas bild = MaleTaktBild();
  std::string schreibFehler;
  if (!bild.Ok() || !bild.WritePng(o.bild, &schreibFehler)) {
    std::cerr << "tappwerk render: cannot write " << o.bild << ": " << schreibFehler << "\n";
    return 1;
  }
  if (!o.elemente.empty() && !platform::WriteFileAtomic(o.elemente, ElementListeText(), &schreibFehler)) {
    std::cerr << "tappwerk render: cannot write " << o.elemente << ": " << schreibFehler << "\n";
    return 1;
  }
  return 0;
}
