// SPDX-License-Identifier: GPL-3.0-or-later
// Reference resolution and text decoding for the HTML view. Only local files and members
// of the default data are ever named here; everything else is refused.
#include "ui/html/html_reference.h"

#include <cctype>
#include <vector>

#include "base/text_encoding.h"
#include "platform/files.h"

namespace html {
namespace {

const std::string kData = platform::kDataPrefix;  // "data:/"

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      const int hi = HexValue(s[i + 1]), lo = HexValue(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// The scheme of a reference ("http", "file", ...), or "" when it has none. A scheme is a
// letter followed by letters, digits, '+', '-' or '.', then a colon, before any '/'.
std::string SchemeOf(const std::string& ref) {
  const size_t colon = ref.find(':');
  if (colon == std::string::npos || colon == 0) return "";
  if (!std::isalpha(static_cast<unsigned char>(ref[0]))) return "";
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(ref[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return "";
  }
  return text::ToLower(ref.substr(0, colon));
}

// Folds "." and ".." of the part after the root; ".." never climbs above the root.
std::string Normalize(const std::string& root, const std::string& rest) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t slash = rest.find('/', start);
    if (slash == std::string::npos) slash = rest.size();
    const std::string part = rest.substr(start, slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string out = root;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += '/';
    out += parts[i];
  }
  if (!rest.empty() && rest.back() == '/' && !parts.empty()) out += '/';
  return out;
}

// A local path or member made canonical: "data:/..." or "/..." (relative paths stay relative).
std::string Canonical(const std::string& path) {
  if (StartsWithNoCase(path, kData)) return Normalize(kData, path.substr(kData.size()));
  if (!path.empty() && path[0] == '/') return Normalize("/", path.substr(1));
  return Normalize("", path);
}

}  // namespace

std::string FolderOf(const std::string& path) {
  if (path.empty() || path.back() == '/') return path;
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash + 1);
}

bool IsRelative(const std::string& ref) {
  const std::string r = Trim(ref);
  return !r.empty() && r[0] != '/' && SchemeOf(r).empty();
}

std::optional<std::string> ResolveLocal(const std::string& ref, const std::string& base,
                                        std::string* fragment) {
  std::string r = Trim(ref);
  if (fragment) fragment->clear();
  const size_t hash = r.find('#');
  if (hash != std::string::npos) {
    if (fragment) *fragment = r.substr(hash + 1);
    r.erase(hash);
  }
  const size_t query = r.find('?');
  if (query != std::string::npos) r.erase(query);
  if (r.empty()) return std::nullopt;

  if (StartsWithNoCase(r, kData)) return Canonical(kData + PercentDecode(r.substr(kData.size())));
  const std::string scheme = SchemeOf(r);
  if (scheme == "file") {
    std::string rest = r.substr(5);
    if (rest.rfind("///", 0) == 0) {
      rest.erase(0, 2);
    } else if (StartsWithNoCase(rest, "//localhost/")) {
      rest.erase(0, 11);
    } else if (rest.rfind("//", 0) == 0 || rest.empty() || rest[0] != '/') {
      return std::nullopt;  // a host other than this machine, or no absolute path
    }
    return Canonical(PercentDecode(rest));
  }
  if (!scheme.empty()) return std::nullopt;
  if (r.rfind("//", 0) == 0) return std::nullopt;  // another host, in the page's scheme
  if (r[0] == '/') return Canonical(PercentDecode(r));
  return Canonical(FolderOf(base) + PercentDecode(r));
}

std::string DecodeToUtf8(const std::string& bytes) {
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return bytes.substr(3);
  if (bytes.size() >= 2 && (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0))
    return text::DecodeFile(bytes);

  // A declared charset near the top: <meta charset=...>, content="...; charset=...", @charset.
  const std::string head = text::ToLower(bytes.substr(0, 2048));
  const size_t at = head.find("charset");
  if (at != std::string::npos) {
    size_t i = at + 7;
    while (i < head.size() && (std::isspace(static_cast<unsigned char>(head[i])) || head[i] == '=' ||
                               head[i] == '"' || head[i] == '\''))
      ++i;
    std::string name;
    while (i < head.size() &&
           (std::isalnum(static_cast<unsigned char>(head[i])) || head[i] == '-' || head[i] == '_'))
      name += head[i++];
    if (name == "iso-8859-1" || name == "iso-8859-15" || name == "latin1" || name == "latin-1" ||
        name == "windows-1252" || name == "cp1252" || name == "iso8859-1")
      return text::Latin1ToUtf8(bytes);
  }
  // Undeclared or UTF-8: keep the bytes when they are valid UTF-8, else read them as Latin-1.
  size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    size_t more = 0;
    if (c < 0x80)
      more = 0;
    else if ((c & 0xE0) == 0xC0 && c >= 0xC2)
      more = 1;
    else if ((c & 0xF0) == 0xE0)
      more = 2;
    else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
      more = 3;
    else
      return text::Latin1ToUtf8(bytes);
    if (i + more >= bytes.size()) return text::Latin1ToUtf8(bytes);
    for (size_t k = 1; k <= more; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return text::Latin1ToUtf8(bytes);
    }
    i += more + 1;
  }
  return bytes;
}

bool IsHtmlPath(const std::string& path) {
  const std::string lower = text::ToLower(path);
  auto ends = [&](const std::string& s) {
    return lower.size() >= s.size() && lower.compare(lower.size() - s.size(), s.size(), s) == 0;
  };
  return ends(".html") || ends(".htm");
}

}  // namespace html
