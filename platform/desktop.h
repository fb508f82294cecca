// SPDX-License-Identifier: GPL-3.0-or-later
// What the user's desktop says about language and folders: the locale of messages and the
// folders named in user-dirs.dirs.
#pragma once

#include <map>
#include <string>

namespace platform {

// The locale messages are shown in: the first of LC_ALL, LC_MESSAGES, LANG that is set and
// not empty ("" when none is).
std::string DesktopLocale();

// The entries of a user-dirs.dirs file (XDG_MUSIC_DIR="$HOME/Musik" ...): name -> folder,
// with "$HOME/" at the start of a value replaced by `home`. Only absolute values and values
// relative to $HOME count; others, comments and malformed lines are skipped. A missing file
// gives no entries.
std::map<std::string, std::string> LiesUserDirs(const std::string& pfad, const std::string& home);

// The folder the desktop names for an entry such as "XDG_MUSIC_DIR", read from
// $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs); "" when it names none.
std::string UserDir(const std::string& name);

}  // namespace platform
