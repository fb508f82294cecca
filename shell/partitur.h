// SPDX-License-Identifier: GPL-3.0-or-later
// The score view in the main window: its lesson chosen on entering it or with File > Open,
// and its PDF written with File > Save as.
#pragma once

#include <string>

// Installs the score's part of the mode switch (the chosen lesson becomes the score's and
// its preview is made).
void PartiturAnmelden();

// The lesson of the score and its preview.
void PartiturLaden(const std::string& lektion);
// File > Open in the score view: another lesson for the score.
void PartiturOeffnen();
// File > Save as in the score view: the PDF of the score's lesson under a chosen name.
void PartiturSpeichern();
