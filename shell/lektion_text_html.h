// SPDX-License-Identifier: GPL-3.0-or-later
// What a lesson file may put into its information page: its name and description as text,
// with a few harmless tags (line breaks, bold, italic, underline) kept and everything else
// shown as written, never read as markup.
#pragma once

#include <cstddef>
#include <string>

// No description is anywhere near this long; what lies beyond is left out.
inline constexpr size_t kLektionsTextMaxBytes = 16u << 10;
// Bold inside italic inside bold ... is kept this deep; deeper tags are dropped.
inline constexpr size_t kLektionsTextMaxTiefe = 8;

// The text as safe HTML: "<br>", "<b>", "<i>", "<u>", "<em>", "<strong>" and their closing
// tags (no attributes, any letter case) are kept, properly nested and closed at the end;
// every other "<", ">" and a "&" that starts no character reference are escaped. At most
// kLektionsTextMaxBytes of the text are taken, cut at a character boundary.
std::string LektionsTextAlsHtml(const std::string& text);
