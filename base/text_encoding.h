// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the 8-bit, UTF-8 and UTF-16 text files the program reads and writes.
// Inside the program every string is UTF-8.
#pragma once

#include <string>

namespace text {

// Decodes file bytes: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE; without
// one the bytes are Latin-1.
std::string DecodeFile(const std::string& bytes);

std::string Latin1ToUtf8(const std::string& bytes);
// False when a character is above U+00FF (the output then holds '?' in its place).
bool Utf8ToLatin1(const std::string& utf8, std::string& out);
std::string Utf8ToUtf16LeWithBom(const std::string& utf8);

// False when some bytes are no UTF-8 (a text read from a file with a UTF-8 mark may hold such).
bool IstGueltigesUtf8(const std::string& s);

// Encodes for saving: Latin-1 when every character fits, else UTF-16 LE with a mark; a text
// holding bytes that are no UTF-8 is saved as UTF-8 with a mark, its bytes unchanged.
std::string EncodeForSave(const std::string& utf8);

// How a file was stored, so a rewrite keeps it that way.
enum class Kodierung { Latin1, Utf8MitMarke, Utf16Le, Utf16Be };

// The encoding of file bytes by their byte-order mark (Latin-1 without one).
Kodierung ErkenneKodierung(const std::string& bytes);

// Encodes for saving in the file's own encoding. A UTF-8 file gets its mark and the text's
// bytes exactly as they are, so bytes that are no valid UTF-8 survive a rewrite untouched.
// A Latin-1 file stays Latin-1 while every character fits; otherwise it is saved as
// EncodeForSave says, and `kodierung` tells which.
std::string KodiereWie(const std::string& utf8, Kodierung& kodierung);

std::string ToUpper(std::string s);  // ASCII letters only
std::string ToLower(std::string s);  // ASCII letters only

}  // namespace text
