// SPDX-License-Identifier: GPL-3.0-or-later
// Where the HTML view may read from: page references (links, pictures, style sheets) made
// into local paths or data members, and page bytes decoded to UTF-8.
#pragma once

#include <optional>
#include <string>

namespace html {

// The folder of a page or style sheet, ending with '/' ("data:/" for data members).
// A path that already ends with '/' is a folder and comes back unchanged.
std::string FolderOf(const std::string& path);

// The reference made absolute against `base` (a folder or a file in it). nullopt when the
// reference names anything but a local file or a data member: remote and script schemes
// (http:, ftp:, mailto:, javascript:, data URIs, file: with a host) are never followed.
// Query and fragment are dropped; `fragment` (if given) receives the text after '#'.
std::optional<std::string> ResolveLocal(const std::string& ref, const std::string& base,
                                        std::string* fragment = nullptr);

// True when the reference depends on the page's folder: no scheme, not from the root.
bool IsRelative(const std::string& ref);

// Page or style sheet bytes as UTF-8: a byte-order mark wins, then a declared charset
// (Latin-1 family or UTF-8), then UTF-8 when the bytes are valid UTF-8, else Latin-1.
std::string DecodeToUtf8(const std::string& bytes);

// True for a path that names an HTML page (".html" or ".htm", any letter case).
bool IsHtmlPath(const std::string& path);

}  // namespace html
