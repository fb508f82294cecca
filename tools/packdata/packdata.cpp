// SPDX-License-Identifier: GPL-3.0-or-later
// Packs the default data folder into the zip archive that is linked into the program.
// Run by the build; by hand: packdata OUT.zip DATA_DIR [member=path ...]
// Files are stored under their bare file name (the program asks for members by name),
// except those below data/daten/, which keep the "daten/" folder the score pictures use.
#include <minizip/zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

static bool readFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

static bool isSkipped(const fs::path& rel) {
  const std::string name = rel.filename().string();
  return name.empty() || name[0] == '.' || lower(name) == "readme.md";
}

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: packdata OUT.zip DATA_DIR [member=path ...]\n";
    return 2;
  }
  const fs::path dataDir = argv[2];
  std::map<std::string, fs::path> members;  // member name -> source file, sorted for a stable archive
  std::map<std::string, std::string> seen;  // lower-case member name -> member name
  auto add = [&](const std::string& member, const fs::path& source) {
    auto [it, inserted] = seen.emplace(lower(member), member);
    if (!inserted) {
      std::cerr << "packdata: two data files share the name " << member << " (" << source << ")\n";
      return false;
    }
    members[member] = source;
    return true;
  };

  for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
    if (!entry.is_regular_file()) continue;
    const fs::path rel = fs::relative(entry.path(), dataDir);
    if (isSkipped(rel)) continue;
    const std::string top = rel.begin()->string();
    const std::string member = top == "daten" ? rel.generic_string() : rel.filename().string();
    if (!add(member, entry.path())) return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto eq = arg.find('=');
    if (eq == std::string::npos) {
      std::cerr << "packdata: expected member=path, got " << arg << "\n";
      return 2;
    }
    if (!add(arg.substr(0, eq), arg.substr(eq + 1))) return 1;
  }

  const std::string tmp = std::string(argv[1]) + ".tmp";
  zipFile zip = zipOpen64(tmp.c_str(), APPEND_STATUS_CREATE);
  if (!zip) {
    std::cerr << "packdata: cannot create " << tmp << "\n";
    return 1;
  }
  for (const auto& [member, source] : members) {
    std::string bytes;
    if (!readFile(source, bytes)) {
      std::cerr << "packdata: cannot read " << source << "\n";
      zipClose(zip, nullptr);
      return 1;
    }
    zip_fileinfo info{};
    info.dosDate = 0x21000000;  // a fixed date keeps the archive the same from build to build
    const int level = (lower(member).ends_with(".ogg") || lower(member).ends_with(".png")) ? 0 : 6;
    if (zipOpenNewFileInZip64(zip, member.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                              level ? Z_DEFLATED : 0, level, bytes.size() >= 0xffffffffu) != ZIP_OK ||
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) != ZIP_OK ||
        zipCloseFileInZip(zip) != ZIP_OK) {
      std::cerr << "packdata: cannot write member " << member << "\n";
      zipClose(zip, nullptr);
      return 1;
    }
  }
  if (zipClose(zip, nullptr) != ZIP_OK) {
    std::cerr << "packdata: cannot finish " << tmp << "\n";
    return 1;
  }
  std::error_code ec;
  fs::rename(tmp, argv[1], ec);
  if (ec) {
    std::cerr << "packdata: cannot move the archive into place: " << ec.message() << "\n";
    return 1;
  }
  return 0;
}
