// SPDX-License-Identifier: GPL-3.0-or-later
// The drum pattern of a lesson step, found and loaded for playing.
#pragma once

#include <string>

// The file a step's drum name stands for: the settings folder first (where the lesson
// file's own patterns are copied), then the user's folder, then the shipped patterns; a
// name without extension also as name + ".drm". "" when none exists.
std::string DrumPatternPfad(const std::string& name);

// Loads the step's pattern for playing (events, instruments, grid, volume; the lesson's
// tempo and bar stay). A step without a pattern that exists plays no drums: the events
// of the previous step are cleared. 1 when a pattern was loaded.
int LadeLektionsDrums(const std::string& name);
