// SPDX-License-Identifier: GPL-3.0-or-later
// The copyright and licence lines of the program.
#include "base/lizenz.h"

#include "base/api_class.h"

std::string VersionUndLizenz() {
  return std::string("tappwerk (Tappwerk) ") + VersionsText +
         "\n"
         "Copyright (C) 2026 The Tappwerk developers.\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}
