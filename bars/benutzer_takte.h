// SPDX-License-Identifier: GPL-3.0-or-later
// The user's numbered bars as they lie in their folder, found by listing the folder once
// rather than by asking for every possible name.
#pragma once

#include <string>
#include <vector>

// The numbers n in von..bis, ascending, for which the user's bar folder holds an entry named
// "Takt" + owner code + n + ".tkt" (the number written without leading zeros, as saving
// names them). Whether the entry is a readable bar is left to whoever reads it.
std::vector<int> BenutzerTaktNummern(int von, int bis);

// The file name of the user's bar number n.
std::string BenutzerTaktName(int n);
