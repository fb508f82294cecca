// SPDX-License-Identifier: GPL-3.0-or-later
// A file layer for atomic writes that fails the chosen system call, so a test can interrupt
// a save at every step in turn and look at what is left on disk. It also counts the
// renames per target, which is how many times a file was saved. Files made unreadable with
// Sperre cannot be opened for reading, as if their owner had taken away the read permission
// (which belongs to the file, not to its name: a new file under the name is readable).
#pragma once

#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/files.h"

class FaultFileSteps : public platform::SchreibSchritte {
 public:
  int failAt = -1;                       // the number of the call that fails (0 = the first), -1 = none
  int calls = 0;                         // calls made so far
  bool shortWrites = false;              // every write takes at most 3 bytes
  std::map<std::string, int> renamesTo;  // target path -> successful renames onto it

  // The file now at the path cannot be read from here on (not counted in calls).
  void Sperre(const std::string& pfad) {
    struct stat st;
    if (::stat(pfad.c_str(), &st) == 0) gesperrt_.insert({st.st_dev, st.st_ino});
  }

  FaultFileSteps() { platform::SetzeSchreibSchritte(this); }
  ~FaultFileSteps() override { platform::SetzeSchreibSchritte(nullptr); }
  FaultFileSteps(const FaultFileSteps&) = delete;
  FaultFileSteps& operator=(const FaultFileSteps&) = delete;

  int OeffneLesend(const char* pfad, int flags) override {
    struct stat st;
    if (::stat(pfad, &st) == 0 && gesperrt_.count({st.st_dev, st.st_ino}) != 0) {
      errno = EACCES;
      return -1;
    }
    return SchreibSchritte::OeffneLesend(pfad, flags);
  }
  int Anlegen(char* muster) override { return Fails() ? -1 : SchreibSchritte::Anlegen(muster); }
  int Rechte(int fd, mode_t modus) override { return Fails() ? -1 : SchreibSchritte::Rechte(fd, modus); }
  ssize_t Schreibe(int fd, const char* daten, size_t anzahl) override {
    if (Fails()) return -1;
    return SchreibSchritte::Schreibe(fd, daten, shortWrites && anzahl > 3 ? 3 : anzahl);
  }
  int Sichere(int fd) override { return Fails() ? -1 : SchreibSchritte::Sichere(fd); }
  // A failed close still releases the descriptor, as close(2) does.
  int Schliesse(int fd) override {
    const bool fails = Fails();
    const int result = SchreibSchritte::Schliesse(fd);
    if (fails) errno = EIO;
    return fails ? -1 : result;
  }
  int Umbenenne(const char* von, const char* nach) override {
    if (Fails()) return -1;
    const int result = SchreibSchritte::Umbenenne(von, nach);
    if (result == 0) ++renamesTo[nach];
    return result;
  }
  int SichereOrdner(const char* ordner) override {
    return Fails() ? -1 : SchreibSchritte::SichereOrdner(ordner);
  }

 private:
  std::set<std::pair<dev_t, ino_t>> gesperrt_;

  bool Fails() {
    if (calls++ != failAt) return false;
    errno = EIO;
    return true;
  }
};
