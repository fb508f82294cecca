// SPDX-License-Identifier: GPL-3.0-or-later
// What a stave of the bar being built still lacks, in words the user can act on.
#pragma once

#include <string>

namespace editor {

// A length in ticks as a note value ("an eighth", "a dotted quarter"), localized; one that
// is no single note value as a fraction of a whole note ("5/48 of a whole note").
std::string LaengeInWorten(int ticks);

// The status text after a change of the bar: which used stave lacks how much, or that the
// bar is full; empty while the bar holds no note.
std::string LueckenText();

}  // namespace editor
