// SPDX-License-Identifier: GPL-3.0-or-later
// Checking bar and lesson files as the program would read them, for teachers who write
// them by hand and for the shipped data ("tappwerk check").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct PruefErgebnis {
  bool gueltig = true;
  std::vector<std::string> zeilen;  // what to print, one line each
};

// A bar file (.tkt, or a built-in name such as Takt0000123.tkt): one line with name,
// metre, length in ticks, tempo, systems, weights and how far each system fills the bar,
// or one line with the reason it is invalid.
PruefErgebnis PruefeTaktDatei(const std::string& pfad);

// A lesson (.LSN, .LSNA): a line for the lesson, then one per step with its bar, tempo
// range, drum and whether the bar loads (or why the step is invalid).
PruefErgebnis PruefeLektionsDatei(const std::string& pfad);

// Either of the two, by extension (any letter case); anything else is invalid.
PruefErgebnis PruefeDatei(const std::string& pfad);

// Why the file cannot be read whole, at most `maxBytes`: "file not found", "a folder, not a
// file", "not a regular file" (a FIFO, a device), "larger than <art> can be (N KiB)",
// "cannot be read"; "" when it can.
std::string LeseGrund(const std::string& pfad, size_t maxBytes, const std::string& art);

// The reason the file is invalid, from the check's first invalid line; "" when it is valid.
std::string UngueltigGrund(const std::string& pfad);
