// SPDX-License-Identifier: GPL-3.0-or-later
// The progress charts of one lesson on a canvas: the overall percentage run by run as a
// line, and the minutes practised per day as bars. Drawn the same for the progress page
// and for its PNG export.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "practice/uebungs_chronik.h"

// Paints the whole canvas: the lesson's title, both charts with their axes and labels
// (localized), or a note that the lesson has no runs yet.
void MaleFortschritt(platform::Canvas& c, const std::string& titel,
                     const std::vector<ChronikEintrag>& laeufe);
