// SPDX-License-Identifier: GPL-3.0-or-later
// The panel controls: what moving a slider does (the delayed change, the metre steppers
// that allow only 4 and 8 as beat unit), and choosing a combo box item by its text.
#pragma once

#include <string>

#include "base/gadget.h"

// The user moved slider `index` of the main window to `position`.
void SliderBewegt(int index, int position);

// Selects the first item whose text is `text` and returns its index; -1 when none is, the
// selection then unchanged. An empty combo box is disabled.
int WaehleEintrag(Gadget* combo, const std::string& text);
