// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a bar or lesson named on the command line.
#include "shell/datei_oeffnen.h"

#include "bars/datei_namen.h"
#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "shell/mdi.h"

namespace {

constexpr int kUebung = 4;

bool UebbareEndung(const std::string& pfad) {
  const std::string endung = GrossEndung(pfad);
  return endung == "TKT" || endung == "LSN" || endung == "LSNA";
}

}  // namespace

bool OeffneDatei(const std::string& pfad) {
  if (!UebbareEndung(pfad) || ApiClass::FileExists(pfad) == 0) {
    SetzeStatusText(ErsetzePlatzhalter("{{Could not load '[*]'}}", NurDateiName(pfad)));
    return false;
  }
  AktDatei = pfad;
  AktModus = kUebung;
  Mdi::StartAls(2, 0);
  return AktModus == kUebung;
}
