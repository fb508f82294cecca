// SPDX-License-Identifier: GPL-3.0-or-later
// File access for the whole program. A path that starts with the data prefix ("data:/")
// names a member of the read-only default data; every other path is a real file.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kDataPrefix = "data:/";

bool IsDataPath(const std::string& path);

// True when the path is a regular file that can be opened for reading (archive members
// included); folders, FIFOs and devices are no files here.
bool FileExists(const std::string& path);

// No file the program reads is anywhere near this size; a larger one is not read at all.
inline constexpr size_t kMaxFileBytes = 16u << 20;

// True when something is at the path (a file of any kind, readable or not, a folder), or
// when the system cannot say (no permission to look). A dangling link counts as missing. A path that exists
// but cannot be read is no missing file: what is there must not be written over as if it were new.
bool PathExists(const std::string& path);

// True when something other than a folder is at the path but it cannot be read whole (no
// permission, too large, a FIFO): a file a save must not write over, or its content is lost.
bool IsUnreadable(const std::string& path);

// Renames the file at `path` to a free name beside it, "<path>.unreadable" or
// "<path>.unreadable-2" and so on, never over another file. `neu` receives the new path.
bool MoveAside(const std::string& path, std::string* neu);

// The whole file as bytes; nullopt when it cannot be read. Only regular files are read (a
// FIFO would block, a device such as /dev/zero never ends), and only up to maxBytes: a
// larger file is refused whole.
std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes = kMaxFileBytes);

// The file split into lines at LF; a CR before the LF is dropped where present.
// A missing file, or one ReadFile refuses, gives no lines.
std::vector<std::string> ReadLines(const std::string& path, size_t maxBytes = kMaxFileBytes);

// Calls `zeile` for every line of the file in order (split at LF, a CR before it dropped),
// reading the file piece by piece, so a file of any size takes bounded memory. A line longer
// than maxLineBytes is passed cut to that length. False when the file cannot be read.
bool ReadLinesEach(const std::string& path, const std::function<void(const std::string&)>& zeile,
                   size_t maxLineBytes = 1u << 20);

// Writes a temporary file beside the target and renames it over the target, so the
// target is either the old file or the whole new one. Writing into the data store fails.
// On failure the old file is untouched and `error` (if given) says why. A symbolic link is
// written through to its target; the target keeps its permissions; a file without write
// permission for its owner is refused.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Appends one line (a LF is added) to a log-like file, creating it when missing. The
// line goes out with one write on a descriptor opened for appending and is flushed to the
// disk before this returns, so a crash leaves every earlier line intact. When the file
// does not end with a LF (a write cut short), the new line starts on a line of its own.
bool AppendLine(const std::string& path, const std::string& line, std::string* error = nullptr);
// The system calls an atomic write goes through, one per step, and the open of every read.
// The real ones are used unless a test puts its own in place to make each step fail in turn.
class SchreibSchritte {
 public:
  virtual ~SchreibSchritte() = default;
  // open(2) of a file that is read (ReadFile and what builds on it).
  virtual int OeffneLesend(const char* pfad, int flags);
  // mkostemp: fills in the XXXXXX of the name and creates the file exclusively.
  virtual int Anlegen(char* muster);
  virtual int Rechte(int fd, mode_t modus);
  virtual ssize_t Schreibe(int fd, const char* daten, size_t anzahl);
  virtual int Sichere(int fd);  // fsync
  virtual int Schliesse(int fd);
  virtual int Umbenenne(const char* von, const char* nach);
  // fsync of the folder after the rename, so the new name survives a power cut too.
  virtual int SichereOrdner(const char* ordner);
};

// Puts other steps in place for the following writes; nullptr brings back the real ones.
void SetzeSchreibSchritte(SchreibSchritte* schritte);

// Removes the temporary files that writes interrupted by a crash left in the folder
// (names with ".tmp~" that are older than a minute, so a write going on now is spared).
// Returns how many were removed.
int RemoveStaleTempFiles(const std::string& folder);
// A save through a symbolic link makes its temporary file beside the link's target, which
// may lie in any folder: for each link in the folder, removes the stale temporary files of
// its target there (only those named after the target). Returns how many were removed.
int RemoveStaleTempFilesOfLinks(const std::string& folder);

// Copies a file (the source may be a data member) to a real path, replacing the target.
bool CopyFile(const std::string& from, const std::string& to, std::string* error = nullptr);

// Creates the folder and all missing parents.
bool MakeFolders(const std::string& path);

bool RemoveFile(const std::string& path);

// The names of the entries in a folder (directory order), "." and ".." left out.
// For the data prefix itself, the names of all members.
std::vector<std::string> ListFolder(const std::string& folder);

}  // namespace platform
