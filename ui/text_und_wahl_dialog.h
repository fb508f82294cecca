// SPDX-License-Identifier: GPL-3.0-or-later
// The small modal window that asks for a line of text and one choice of a list.
#pragma once

#include <string>

#include "base/gadget_fabrik.h"

class QWidget;

// Shows the window over `ueber`, all texts localized. False when cancelled; then `eingabe`
// is left as it was.
bool ZeigeTextUndWahl(QWidget* ueber, const std::string& titel, TextUndWahl& eingabe);
