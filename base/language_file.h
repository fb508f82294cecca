// SPDX-License-Identifier: GPL-3.0-or-later
// Reading language definitions: the "[LanguageDefinition]" files of token = text lines.
#pragma once

#include <string>

#include "base/localization.h"

// Parses the bytes of a language file into `ziel`. A byte-order mark selects UTF-8 or
// UTF-16, otherwise the bytes are Latin-1. Returns 1 when the bytes hold a language
// definition (the header and a LanguageId); else 0 and `ziel` is left as it was.
int LiesSprachDefinition(const std::string& bytes, SprachDefinition& ziel);

// Loads the file at `path` (a real path or a member of the default data) into `ziel`.
// 1 on success; 0 when the file is missing or holds no language definition.
int LadeSprachDatei(const std::string& path, SprachDefinition& ziel);

// Loads the three shipped files from the default data into Sprachen 0, 1, 2 and empties
// the other slots. Returns how many of the three could be loaded.
int LadeSprachen();
