// SPDX-License-Identifier: GPL-3.0-or-later
// Real-file and data-store access behind one set of path-based functions.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/archive.h"

namespace platform {
namespace {

std::string MemberOf(const std::string& path) { return path.substr(std::strlen(kDataPrefix)); }

SchreibSchritte& EchteSchritte() {
  static SchreibSchritte echte;
  return echte;
}

SchreibSchritte* gesetzteSchritte = nullptr;

SchreibSchritte& Schritte() { return gesetzteSchritte ? *gesetzteSchritte : EchteSchritte(); }

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = Schritte().Schreibe(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;  // a device that takes nothing would loop for ever
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The file a write to the path lands in: the target of a symbolic link (followed as far
// as it goes), else the path itself.
std::string LinkZiel(const std::string& path) {
  std::error_code ec;
  std::filesystem::path ziel = path;
  for (int i = 0; i < 40 && std::filesystem::is_symlink(ziel, ec); ++i) {
    const std::filesystem::path weiter = std::filesystem::read_symlink(ziel, ec);
    if (ec) break;
    ziel = weiter.is_absolute() ? weiter : ziel.parent_path() / weiter;
  }
  return ziel.string();
}

}  // namespace

int SchreibSchritte::OeffneLesend(const char* pfad, int flags) { return ::open(pfad, flags); }
int SchreibSchritte::Anlegen(char* muster) { return ::mkostemp(muster, O_CLOEXEC); }
int SchreibSchritte::Rechte(int fd, mode_t modus) { return ::fchmod(fd, modus); }
ssize_t SchreibSchritte::Schreibe(int fd, const char* daten, size_t anzahl) {
  return ::write(fd, daten, anzahl);
}
int SchreibSchritte::Sichere(int fd) { return ::fsync(fd); }
int SchreibSchritte::Schliesse(int fd) { return ::close(fd); }
int SchreibSchritte::Umbenenne(const char* von, const char* nach) { return ::rename(von, nach); }

int SchreibSchritte::SichereOrdner(const char* ordner) {
  const int fd = ::open(ordner, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int ergebnis = ::fsync(fd);
  ::close(fd);
  return ergebnis;
}

void SetzeSchreibSchritte(SchreibSchritte* schritte) { gesetzteSchritte = schritte; }

bool IsDataPath(const std::string& path) { return path.rfind(kDataPrefix, 0) == 0; }

bool FileExists(const std::string& path) {
  if (IsDataPath(path)) return DataMemberExists(MemberOf(path));
  // Only a regular file counts, and it is opened without blocking: opening a FIFO for
  // reading would wait for a writer for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  const bool regulaer = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  return regulaer;
}

bool PathExists(const std::string& path) {
  if (IsDataPath(path)) return DataMemberExists(MemberOf(path));
  struct stat st;
  // Only "no such entry" means missing; a link whose target is missing is missing too,
  // since a write through it creates the target.
  return ::stat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool IsUnreadable(const std::string& path) {
  if (!PathExists(path)) return false;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  return !ReadFile(path).has_value();
}

bool MoveAside(const std::string& path, std::string* neu) {
  if (IsDataPath(path)) return false;
  for (int n = 1; n <= 99; ++n) {
    const std::string name = path + ".unreadable" + (n == 1 ? std::string() : "-" + std::to_string(n));
    if (PathExists(name)) continue;
    // link + unlink never replaces a file that appeared meanwhile, as rename would.
    if (::link(path.c_str(), name.c_str()) != 0) {
      if (errno == EEXIST) continue;
      if (::rename(path.c_str(), name.c_str()) != 0) return false;  // no hard links here
    } else if (::unlink(path.c_str()) != 0) {
      ::unlink(name.c_str());
      return false;
    }
    if (neu) *neu = name;
    return true;
  }
  return false;
}

std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes) {
  if (IsDataPath(path)) return ReadDataMember(MemberOf(path));
  // Opened without blocking and checked on the open descriptor, so a FIFO put in place of
  // the file cannot hold the program up, neither before nor after the check.
  const int fd = Schritte().OeffneLesend(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  // Read no more than the limit even if the file grows while it is read.
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool ReadLinesEach(const std::string& path, const std::function<void(const std::string&)>& zeile,
                   size_t maxLineBytes) {
  if (IsDataPath(path)) {
    for (const std::string& z : ReadLines(path))
      zeile(z.size() > maxLineBytes ? z.substr(0, maxLineBytes) : z);
    return PathExists(path);
  }
  const int fd = Schritte().OeffneLesend(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string line;
  bool zuLang = false;  // the rest of an over-long line is skipped
  auto gib = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    zeile(line);
    line.clear();
    zuLang = false;
  };
  char buffer[65536];
  bool ok = true;
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    const char* p = buffer;
    const char* ende = buffer + n;
    while (p < ende) {
      const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(ende - p)));
      const char* stop = lf ? lf : ende;
      if (!zuLang) {
        const size_t platz = maxLineBytes - line.size();
        const size_t teil = std::min(platz, static_cast<size_t>(stop - p));
        line.append(p, teil);
        zuLang = teil < static_cast<size_t>(stop - p);
      }
      if (!lf) break;
      gib();
      p = lf + 1;
    }
  }
  if (ok && (!line.empty() || zuLang)) gib();
  ::close(fd);
  return ok;
}

std::vector<std::string> ReadLines(const std::string& path, size_t maxBytes) {
  std::vector<std::string> lines;
  const auto bytes = ReadFile(path, maxBytes);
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
  // A symbolic link stays a link: its target is the file that is replaced.
  const std::string ziel = LinkZiel(path);
  mode_t modus = 0644;
  struct stat st;
  if (::stat(ziel.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    // A file its owner made read-only is kept as it is, even for a user who may write it.
    if ((st.st_mode & S_IWUSR) == 0) return fail("the file is read-only");
    modus = st.st_mode & 07777;
  }
  // Created exclusively under a name nobody can foresee, so nothing planted beforehand (a
  // link, say) can redirect the write. The name keeps the ".tmp~" mark that the clean-up at
  // start looks for.
  std::string tmp = ziel + ".tmp~XXXXXX";
  SchreibSchritte& schritte = Schritte();
  const int fd = schritte.Anlegen(tmp.data());
  if (fd < 0) return fail(std::strerror(errno));
  if (schritte.Rechte(fd, modus) != 0 || !WriteAll(fd, bytes) || schritte.Sichere(fd) != 0) {
    const std::string why = std::strerror(errno);
    schritte.Schliesse(fd);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  if (schritte.Schliesse(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  if (schritte.Umbenenne(tmp.c_str(), ziel.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail(why);
  }
  // The new file is in place whatever the folder's fsync says; a failure there only means
  // the rename may not yet be on the disk, which is no reason to call the save failed.
  const std::string ordner = std::filesystem::path(ziel).parent_path().string();
  schritte.SichereOrdner(ordner.empty() ? "." : ordner.c_str());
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

namespace {

bool EndsWithoutNewline(int fd) {
  const off_t size = lseek(fd, 0, SEEK_END);
  if (size <= 0) return false;
  char last = '\n';
  return pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

bool SetError(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

}  // namespace

bool AppendLine(const std::string& path, const std::string& line, std::string* error) {
  if (IsDataPath(path)) {
    if (error) *error = "the default data cannot be written";
    return false;
  }
  const int fd = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return SetError(error, path);
  std::string bytes = EndsWithoutNewline(fd) ? "\n" : "";
  bytes += line + "\n";
  const ssize_t written = write(fd, bytes.data(), bytes.size());
  bool ok = written == static_cast<ssize_t>(bytes.size());
  if (!ok) SetError(error, path);
  if (ok && fsync(fd) != 0) ok = SetError(error, path);
  close(fd);
  return ok;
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

namespace {

// The stale temporary files of saves to `ziel`: its name, the mark and six characters.
int RemoveStaleTempFilesOf(const std::filesystem::path& ziel) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const auto grenze = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  const std::string praefix = ziel.filename().string() + ".tmp~";
  int entfernt = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(ziel.parent_path(), ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() != praefix.size() + 6 || name.compare(0, praefix.size(), praefix) != 0) continue;
    if (!e.is_regular_file(ec) || e.is_symlink(ec) || e.last_write_time(ec) > grenze) continue;
    if (fs::remove(e.path(), ec)) ++entfernt;
  }
  return entfernt;
}

}  // namespace

int RemoveStaleTempFilesOfLinks(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int entfernt = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    if (!e.is_symlink(ec)) continue;
    const fs::path ziel = LinkZiel(e.path().string());
    // The link's own folder is cleaned by RemoveStaleTempFiles already.
    if (ziel.parent_path() == e.path().parent_path()) continue;
    entfernt += RemoveStaleTempFilesOf(ziel);
  }
  return entfernt;
}

int RemoveStaleTempFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const auto grenze = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  int entfernt = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    const size_t mark = name.rfind(".tmp~");
    // Our own names only: the mark followed by the six characters mkstemp filled in.
    if (mark == std::string::npos || name.size() != mark + 11) continue;
    if (!e.is_regular_file(ec) || e.is_symlink(ec) || e.last_write_time(ec) > grenze) continue;
    if (fs::remove(e.path(), ec)) ++entfernt;
  }
  return entfernt;
}

}  // namespace platform
