// SPDX-License-Identifier: GPL-3.0-or-later
// Real-file and data-store access behind one set of path-based functions.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/archive.h"

namespace platform {
namespace {

std::string MemberOf(const std::string& path) { return path.substr(std::strlen(kDataPrefix)); }

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool IsDataPath(const std::string& path) { return path.rfind(kDataPrefix, 0) == 0; }

bool FileExists(const std::string& path) {
  if (IsDataPath(path)) return DataMemberExists(MemberOf(path));
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in);
}

std::optional<std::string> ReadFile(const std::string& path) {
  if (IsDataPath(path)) return ReadDataMember(MemberOf(path));
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  const auto bytes = ReadFile(path);
  if (!bytes || bytes->empty()) return lines;
  size_t start = 0;
  while (start < bytes->size()) {
    size_t end = bytes->find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = bytes->size();
    std::string line = bytes->substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (IsDataPath(path)) return fail("the default data cannot be written");
  const std::string tmp = path + ".tmp~" + std::to_string(::getpid());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::strerror(errno));
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  if (::close(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  return true;
}

bool CopyFile(const std::string& from, const std::string& to, std::string* error) {
  const auto bytes = ReadFile(from);
  if (!bytes) {
    if (error) *error = "cannot read " + from;
    return false;
  }
  return WriteFileAtomic(to, *bytes, error);
}

bool MakeFolders(const std::string& path) {
  if (IsDataPath(path)) return false;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

bool RemoveFile(const std::string& path) {
  if (IsDataPath(path)) return false;
  return ::unlink(path.c_str()) == 0;
}

std::vector<std::string> ListFolder(const std::string& folder) {
  if (IsDataPath(folder)) return DataMemberNames();
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

}  // namespace platform
