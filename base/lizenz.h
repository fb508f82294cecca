// SPDX-License-Identifier: GPL-3.0-or-later
// The program's copyright and licence, as "tappwerk --version" prints them.
#pragma once

#include <string>

// The name and version line, then the copyright and the GNU licence lines.
std::string VersionUndLizenz();
