// SPDX-License-Identifier: GPL-3.0-or-later
// Reads members of the default-data zip archive straight from memory with minizip.
// An index from lower-case member name to the entry is built on first use.
#include "platform/archive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/system_font.h"

// The archive's bytes are linked into the program between these two symbols; its size is end minus
// begin.
extern "C" const unsigned char tappwerk_archive_begin[];
extern "C" const unsigned char tappwerk_archive_end[];

namespace platform {
namespace {

// Each char goes through unsigned char, because std::tolower is undefined for negative values
// other than EOF.
std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A read-only memory stream for minizip's file functions.
struct MemStream {
  // The base_ instance describes the whole archive; each open gets its own copy with its own
  // cursor.
  const unsigned char* data;
  ZPOS64_T size;
  ZPOS64_T pos;
};

// Ignores the name and mode. Each handle minizip opens starts at 0 on the same bytes, so no two
// handles share a position; MemClose frees it.
voidpf MemOpen(voidpf opaque, const void*, int) {
  auto* base = static_cast<MemStream*>(opaque);
  return new MemStream{base->data, base->size, 0};
}
// Copies at most what is left. With size 100, pos 90 and a request of 64, it copies 10; at the end
// it returns 0.
uLong MemRead(voidpf, voidpf stream, void* buf, uLong size) {
  auto* s = static_cast<MemStream*>(stream);
  const ZPOS64_T left = s->size - s->pos;
  const uLong n = static_cast<uLong>(std::min<ZPOS64_T>(size, left));
  std::memcpy(buf, s->data + s->pos, n);
  s->pos += n;
  return n;
}
uLong MemWrite(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T MemTell(voidpf, voidpf stream) { return static_cast<MemStream*>(stream)->pos; }
// An unknown origin or a target past the end gives -1; a seek to exactly the end is allowed.
long MemSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* s = static_cast<MemStream*>(stream);
  ZPOS64_T target = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
      target = offset;
      break;
    case ZLIB_FILEFUNC_SEEK_CUR:
      target = s->pos + offset;
      break;
    case ZLIB_FILEFUNC_SEEK_END:
      target = s->size + offset;
      break;
    default:
      return -1;
  }
  if (target > s->size) return -1;
  s->pos = target;
  return 0;
}
int MemClose(voidpf, voidpf stream) {
  delete static_cast<MemStream*>(stream);
  return 0;
}
int MemError(voidpf, voidpf) { return 0; }

// The two implementations behind the free functions; TheStore picks one once.
class Store {
 public:
  virtual ~Store() = default;
  virtual std::optional<std::string> Read(const std::string& member) = 0;
  virtual bool Exists(const std::string& member) = 0;
  virtual std::vector<std::string> Names() = 0;
};

class ZipStore : public Store {
 public:
  // opaque points at base_, which MemOpen copies, and the name is never read. If the open fails,
  // zip_ stays null and the index empty, so every lookup finds nothing.
  ZipStore()
      : base_{tappwerk_archive_begin, static_cast<ZPOS64_T>(tappwerk_archive_end - tappwerk_archive_begin),
              0} {
    zlib_filefunc64_def funcs{};
    funcs.zopen64_file = MemOpen;
    funcs.zread_file = MemRead;
    funcs.zwrite_file = MemWrite;
    funcs.ztell64_file = MemTell;
    funcs.zseek64_file = MemSeek;
    funcs.zclose_file = MemClose;
    funcs.zerror_file = MemError;
    funcs.opaque = &base_;
    zip_ = unzOpen2_64("tappwerk-data.zip", &funcs);
    if (!zip_) return;
    // Each entry's position is stored so that Read can jump to it without scanning the directory.
    for (int rc = unzGoToFirstFile(zip_); rc == UNZ_OK; rc = unzGoToNextFile(zip_)) {
      char name[512];
      unz_file_info64 info;
      if (unzGetCurrentFileInfo64(zip_, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) continue;
      unz64_file_pos pos;
      if (unzGetFilePos64(zip_, &pos) != UNZ_OK) continue;
      // When two names differ only in case, emplace keeps the first.
      index_.emplace(Lower(name), Entry{name, pos, info.uncompressed_size});
    }
  }
  ~ZipStore() override {
    if (zip_) unzClose(zip_);
  }

  std::optional<std::string> Read(const std::string& member) override {
    // One unzFile has a single current-file cursor, and Read moves it.
    std::lock_guard lock(mutex_);  // samples may be decoded off the main thread
    auto it = index_.find(Lower(member));
    if (it == index_.end() || !zip_) return std::nullopt;
    if (unzGoToFilePos64(zip_, &it->second.pos) != UNZ_OK) return std::nullopt;
    if (unzOpenCurrentFile(zip_) != UNZ_OK) return std::nullopt;
    std::string bytes(static_cast<size_t>(it->second.size), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
      // Reads at most 1 MiB per call because unzReadCurrentFile takes an unsigned count. A 2.5 MiB
      // member takes reads of 1, 1 and 0.5 MiB.
      const unsigned chunk = static_cast<unsigned>(std::min<size_t>(bytes.size() - got, 1u << 20));
      const int n = unzReadCurrentFile(zip_, bytes.data() + got, chunk);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    const bool crcOk = unzCloseCurrentFile(zip_) == UNZ_OK;
    // A short read or a failed close, which is where minizip reports a CRC mismatch, gives no data
    // at all rather than a partial member.
    if (got != bytes.size() || !crcOk) return std::nullopt;
    return bytes;
  }
  // Reads only the index, which the constructor alone writes, so it takes no lock.
  bool Exists(const std::string& member) override { return index_.count(Lower(member)) != 0; }
  // The names come in the order of their lower-case keys.
  std::vector<std::string> Names() override {
    std::vector<std::string> names;
    for (const auto& [key, entry] : index_) names.push_back(entry.name);
    return names;
  }

 private:
  struct Entry {
    std::string name;
    unz64_file_pos pos;
    ZPOS64_T size;
  };
  MemStream base_;
  unzFile zip_ = nullptr;
  std::map<std::string, Entry> index_;
  std::mutex mutex_;
};

// The source data/ folder, flattened the same way the build packs it.
class FolderStore : public Store {
 public:
  // The walk ends quietly at the first error. Files under a top-level daten folder keep their
  // relative path with '/', so daten/Note96.png stays as it is; every other file goes by its bare
  // name.
  explicit FolderStore(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      const fs::path rel = fs::relative(it->path(), root);
      const std::string file = rel.filename().string();
      // Hidden files and readme.md in any case are not members.
      if (file.empty() || file[0] == '.' || Lower(file) == "readme.md") continue;
      const std::string member = rel.begin()->string() == "daten" ? rel.generic_string() : file;
      index_.emplace(Lower(member), std::make_pair(member, it->path()));
    }
    // The text fonts are the system's (package fonts-liberation), as in the packed archive;
    // one that is missing is reported by whoever loads it.
    for (const auto& [member, family] : {std::pair<const char*, const char*>{"times.ttf", "Liberation Serif"},
                                         {"arial.ttf", "Liberation Sans"}}) {
      const std::string file = SystemFontFile(family);
      // emplace leaves a font file already found in the folder in place.
      if (!file.empty()) index_.emplace(member, std::make_pair(std::string(member), fs::path(file)));
    }
  }
  std::optional<std::string> Read(const std::string& member) override {
    auto it = index_.find(Lower(member));
    if (it == index_.end()) return std::nullopt;
    std::ifstream in(it->second.second, std::ios::binary);
    if (!in) return std::nullopt;
    // Returns the whole file, read in binary.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& member) override { return index_.count(Lower(member)) != 0; }
  std::vector<std::string> Names() override {
    std::vector<std::string> names;
    for (const auto& [key, entry] : index_) names.push_back(entry.first);
    return names;
  }

 private:
  std::map<std::string, std::pair<std::string, std::filesystem::path>> index_;
};

// Chosen on the first call and kept for the run, so a later change to TAPPWERK_DATA_DIR has no
// effect. An empty value counts as unset.
Store& TheStore() {
  static std::unique_ptr<Store> store = []() -> std::unique_ptr<Store> {
    if (const char* dir = std::getenv("TAPPWERK_DATA_DIR"); dir && *dir)
      return std::make_unique<FolderStore>(dir);
#ifdef TAPPWERK_DATA_FOLDER
    // A packager's build: the data was installed beside the program instead of built in.
    return std::make_unique<FolderStore>(TAPPWERK_DATA_FOLDER);
#else
    return std::make_unique<ZipStore>();
#endif
  }();
  return *store;
}

}  // namespace

// Each call passes straight to the chosen store.
bool DataMemberExists(const std::string& member) { return TheStore().Exists(member); }
std::optional<std::string> ReadDataMember(const std::string& member) { return TheStore().Read(member); }
std::vector<std::string> DataMemberNames() { return TheStore().Names(); }

}  // namespace platform
