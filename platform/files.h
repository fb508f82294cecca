// SPDX-License-Identifier: GPL-3.0-or-later
// File access for the whole program. A path that starts with the data prefix ("data:/")
// names a member of the read-only default data; every other path is a real file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kDataPrefix = "data:/";

bool IsDataPath(const std::string& path);

// 1 when a read stream can be opened on the path (archive members included).
bool FileExists(const std::string& path);

// The whole file as bytes; nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// The file split into lines at LF; a CR before the LF is dropped where present.
// A missing file gives no lines.
std::vector<std::string> ReadLines(const std::string& path);

// Writes a temporary file beside the target and renames it over the target, so the
// target is either the old file or the whole new one. Writing into the data store fails.
// On failure the old file is untouched and `error` (if given) says why.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Copies a file (the source may be a data member) to a real path, replacing the target.
bool CopyFile(const std::string& from, const std::string& to, std::string* error = nullptr);

// Creates the folder and all missing parents.
bool MakeFolders(const std::string& path);

bool RemoveFile(const std::string& path);

// The names of the entries in a folder (directory order), "." and ".." left out.
// For the data prefix itself, the names of all members.
std::vector<std::string> ListFolder(const std::string& folder);

}  // namespace platform
