// SPDX-License-Identifier: GPL-3.0-or-later
// The status line gadget and its text.
#include "base/status_line.h"

#include "base/gadget.h"
#include "base/localization.h"

namespace {
HeadlessGadget headless;
Gadget* statusLine = &headless;
}  // namespace

void SetzeStatusText(const std::string& text) { statusLine->SetText(Lokalisiere(text)); }
std::string StatusText() { return statusLine->Text(); }
void SetzeStatusZeile(Gadget* gadget) { statusLine = gadget ? gadget : &headless; }
