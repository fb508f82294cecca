// SPDX-License-Identifier: GPL-3.0-or-later
// The score view's load and save commands and its part of the mode switch.
#include "shell/partitur.h"

#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/status_line.h"
#include "score/pdf_export.h"
#include "shell/start_als.h"

void PartiturAnmelden() { ModusHooks.PartiturLaden = PartiturLaden; }

void PartiturLaden(const std::string& lektion) { ZeigeAlleTakteAlsPdf(lektion, 1); }

void PartiturOeffnen() {
  AktDatei = DateiAuswahl(AktDatei, 1, 0);
  if (!AktDatei.empty() && ApiClass::FileExists(AktDatei)) PartiturLaden(AktDatei);
}

void PartiturSpeichern() {
  if (PdfLektion.empty()) {
    SetzeStatusText("{{Open an exercise first}}");
    return;
  }
  AktDatei = DateiAuswahl(AktDatei, 8, 1);
  if (!AktDatei.empty()) ZeigeAlleTakteAlsPdf(PdfLektion, 0);
}
