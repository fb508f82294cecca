// SPDX-License-Identifier: GPL-3.0-or-later
// Telling the user about an error in the status line and in a window that waits for OK.
#include "base/fehler_meldung.h"

#include "base/gadget_fabrik.h"
#include "base/localization.h"
#include "base/mdi_gadgets.h"
#include "base/status_line.h"

void MeldeFehler(const std::string& text) {
  const std::string gezeigt = Lokalisiere(text);
  SetzeStatusText(gezeigt);
  GadgetFabrik* fabrik = MdiGadgets::Fabrik();
  if (fabrik && MdiGadgets::Fenster) fabrik->Frage(MdiGadgets::Fenster, "{{Tappwerk}}", gezeigt, {"{{OK}}"});
}
