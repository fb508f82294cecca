// SPDX-License-Identifier: GPL-3.0-or-later
// Finding an installed font file by its family name, through fontconfig.
#pragma once

#include <string>

namespace platform {

// The file of the regular style of the family ("Liberation Serif"), or "" when fontconfig
// knows no font of that family (its nearest substitute is not taken: the program's text
// would silently change its look and width).
std::string SystemFontFile(const std::string& family);

}  // namespace platform
