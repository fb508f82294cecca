// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a bar or lesson named on the command line.
#include "shell/datei_oeffnen.h"

#include "bars/datei_namen.h"
#include "bars/lade_hindernis.h"
#include "bars/modus_flags.h"
#include "base/datei_auswahl.h"
#include "base/fehler_meldung.h"
#include "base/localization.h"
#include "shell/mdi.h"

namespace {

constexpr int kUebung = 4;

}  // namespace

bool OeffneDatei(const std::string& pfad) {
  // What cannot be practised at all is refused here, with the reason; a lesson some of
  // whose bars are missing is the run's to report.
  if (const std::string grund = DateiHindernis(pfad); !grund.empty()) {
    MeldeFehler(ErsetzePlatzhalter("{{Could not load '[*]'}}", NurDateiName(pfad)) + ": " +
                Lokalisiere(grund));
    return false;
  }
  AktDatei = pfad;
  AktModus = kUebung;
  Mdi::StartAls(2, 0);
  return AktModus == kUebung;
}
