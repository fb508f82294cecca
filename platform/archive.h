// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only store of the default data: the zip archive linked into the program, or,
// for development, the source data/ folder named by TAPPWERK_DATA_DIR.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Member names are matched without regard to letter case.
bool DataMemberExists(const std::string& member);
std::optional<std::string> ReadDataMember(const std::string& member);
// Every member name as stored (e.g. "UebungsListe.lst", "daten/Note96.png").
std::vector<std::string> DataMemberNames();

}  // namespace platform
