// SPDX-License-Identifier: GPL-3.0-or-later
// The picture elements as text, one line each, for looking at a layout without a picture
// (tappwerk render --elements) and for comparing layouts in tests.
#pragma once

#include <string>

#include "notation/bild_element.h"

// kind, X, Y, B, H, text, OriginalPos, HalteBogen, separated by tabs. Whole numbers are
// written without decimals, others with up to three.
std::string ElementZeile(const BildElement& e);

// Every element of BildListe in drawing order, each line ending in "\n".
std::string ElementListeText();
