// SPDX-License-Identifier: GPL-3.0-or-later
// Byte-order marks, Latin-1 and UTF-16 to and from the program's UTF-8 strings.
#include "base/text_encoding.h"

#include <cctype>
#include <cstdint>

namespace text {
namespace {

// Writes one code point as one to four UTF-8 bytes, chosen by its range. For example, U+00E9 (233)
// is below 0x800, so it gives 0xC0|(233>>6) = 0xC3, then 0x80|(233&0x3F) = 0xA9.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reads one code point; invalid sequences read as U+FFFD, one byte at a time.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
  // The lead byte's high bits set how many continuation bytes follow, and its low bits start the
  // value.
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra = 0;
  uint32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // All continuation bytes must lie inside the string. A lead byte cut off by the end reads as
  // U+FFFD, and only that byte is consumed.
  if (i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    // Only the lead byte is skipped, so this byte is read again as the start of the next code
    // point.
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// Takes two bytes per unit from `start`. The loop drops an odd last byte.
std::string Utf16ToUtf8(const std::string& bytes, size_t start, bool bigEndian) {
  std::string out;
  auto unit = [&](size_t i) -> uint32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  for (size_t i = start; i + 1 < bytes.size(); i += 2) {
    uint32_t u = unit(i);
    // A high surrogate followed by a low one makes a single code point. For example, D83D DE00
    // gives 0x10000 + (0x3D<<10) + 0x200 = 0x1F600. A surrogate without its partner is written as
    // its own value.
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
      const uint32_t lo = unit(i + 2);
      if (lo >= 0xDC00 && lo < 0xE000) {
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        // Steps past the low unit as well as the loop's own two bytes.
        i += 2;
        continue;
      }
    }
    AppendUtf8(out, u);
  }
  return out;
}

}  // namespace

std::string DecodeFile(const std::string& bytes) {
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
  if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0) return Utf16ToUtf8(bytes, 2, false);
  if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFE\xFF") == 0) return Utf16ToUtf8(bytes, 2, true);
  // Without a mark every byte is taken as its own code point, so this branch accepts any input.
  return Latin1ToUtf8(bytes);
}

std::string Latin1ToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) AppendUtf8(out, c);
  return out;
}

bool Utf8ToLatin1(const std::string& utf8, std::string& out) {
  out.clear();
  bool ok = true;
  for (size_t i = 0; i < utf8.size();) {
    // A byte that is not UTF-8 reads as U+FFFD. That is above 255, so it also becomes '?' and
    // makes the result false.
    const uint32_t cp = NextCodePoint(utf8, i);
    if (cp < 256) {
      out += static_cast<char>(cp);
    } else {
      out += '?';
      ok = false;
    }
  }
  return ok;
}

namespace {

std::string Utf8ToUtf16(const std::string& utf8, bool bigEndian) {
  // The mark is written first, in the chosen byte order.
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  auto put = [&](uint32_t u) {
    const char hoch = static_cast<char>(u >> 8);
    const char tief = static_cast<char>(u & 0xFF);
    out += bigEndian ? hoch : tief;
    out += bigEndian ? tief : hoch;
  };
  for (size_t i = 0; i < utf8.size();) {
    uint32_t cp = NextCodePoint(utf8, i);
    // Code points from 0x10000 become a surrogate pair. For example, 0x1F600 - 0x10000 = 0xF600
    // gives D800+0x3D = D83D and DC00+0x200 = DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      put(0xD800 + (cp >> 10));
      put(0xDC00 + (cp & 0x3FF));
    } else {
      put(cp);
    }
  }
  return out;
}

}  // namespace

std::string Utf8ToUtf16LeWithBom(const std::string& utf8) { return Utf8ToUtf16(utf8, false); }

bool IstGueltigesUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const size_t anfang = i;
    // A real U+FFFD is three bytes; the decoder's stand-in for a bad byte moves on by one.
    if (NextCodePoint(s, i) == 0xFFFD && i - anfang != 3) return false;
  }
  return true;
}

std::string EncodeForSave(const std::string& utf8) {
  std::string latin1;
  // An empty text, or one whose characters all lie at or below U+00FF, is saved as Latin-1 with no
  // mark.
  if (Utf8ToLatin1(utf8, latin1)) return latin1;
  // UTF-16 would put U+FFFD in place of bytes that are no UTF-8, for good: such a text is
  // saved as UTF-8 with its mark and every byte as it is.
  if (!IstGueltigesUtf8(utf8)) return "\xEF\xBB\xBF" + utf8;
  return Utf8ToUtf16LeWithBom(utf8);
}

Kodierung ErkenneKodierung(const std::string& bytes) {
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return Kodierung::Utf8MitMarke;
  if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0) return Kodierung::Utf16Le;
  if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFE\xFF") == 0) return Kodierung::Utf16Be;
  return Kodierung::Latin1;
}

// Files with a mark keep their encoding as it is. A Latin-1 file goes through EncodeForSave, and
// `kodierung` is set from the mark of the bytes it produced. For example, a text holding U+20AC
// comes back as UTF-16 LE, and `kodierung` becomes Utf16Le.
std::string KodiereWie(const std::string& utf8, Kodierung& kodierung) {
  switch (kodierung) {
    case Kodierung::Utf8MitMarke:
      return "\xEF\xBB\xBF" + utf8;
    case Kodierung::Utf16Le:
      return Utf8ToUtf16(utf8, false);
    case Kodierung::Utf16Be:
      return Utf8ToUtf16(utf8, true);
    case Kodierung::Latin1:
      break;
  }
  std::string bytes = EncodeForSave(utf8);
  kodierung = ErkenneKodierung(bytes);
  return bytes;
}

std::string ToUpper(std::string s) {
  // Works byte by byte through std::toupper, so each byte of a multi-byte UTF-8 sequence is passed
  // on its own.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string ToLower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace text
