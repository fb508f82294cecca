// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's status line. The Qt window installs its gadget; until then (and in
// tests and on the command line) a headless gadget keeps the text.
#pragma once

#include <string>

class Gadget;

void SetzeStatusText(const std::string& text);
std::string StatusText();
void SetzeStatusZeile(Gadget* gadget);  // null restores the headless one
