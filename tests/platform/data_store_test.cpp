// SPDX-License-Identifier: GPL-3.0-or-later
// The default data reached through the data prefix, and atomic writes of real files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/files.h"
#include "support/fault_file_steps.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;

class FilesTest : public TempHome {};

TEST_F(FilesTest, DataMembersMatchWithoutRegardToCase) {
  EXPECT_TRUE(platform::FileExists("data:/Tappwerk.Ini"));
  EXPECT_TRUE(platform::FileExists("data:/tappwerk.ini"));
  EXPECT_TRUE(platform::FileExists("data:/TAPPWERK.INI"));
  EXPECT_FALSE(platform::FileExists("data:/no-such-member.txt"));
  const auto bytes = platform::ReadFile("data:/tappwerk.INI");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->rfind("[Allgemein]\r\n", 0), 0u);
  EXPECT_TRUE(platform::FileExists("data:/times.ttf"));
}

TEST_F(FilesTest, ReadLinesDropsCrOnlyWhereItIsThere) {
  const std::string path = root_ + "/mixed.txt";
  WriteText(path, "one\r\ntwo\nthree");
  EXPECT_EQ(platform::ReadLines(path), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(platform::ReadLines(root_ + "/missing.txt").empty());
}

TEST_F(FilesTest, TheDataStoreCannotBeWritten) {
  std::string error;
  EXPECT_FALSE(platform::WriteFileAtomic("data:/Tappwerk.Ini", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(platform::MakeFolders("data:/sub"));
  EXPECT_FALSE(platform::RemoveFile("data:/Tappwerk.Ini"));
}

TEST_F(FilesTest, CopyFromDataAndFailedWriteKeepsTheOldFile) {
  const std::string target = root_ + "/copy.ini";
  ASSERT_TRUE(platform::CopyFile("data:/tappwerk.ini", target));
  EXPECT_EQ(ReadText(target), *platform::ReadFile("data:/Tappwerk.Ini"));

  // A folder where the file should go: the write fails with a reason, the folder and its
  // content stay, no temp file is left beside it. (Folder permissions would not refuse
  // anything here: the tests run as root.)
  const std::string blocked = root_ + "/blocked";
  fs::create_directories(blocked + "/keep");
  std::string error;
  EXPECT_FALSE(platform::WriteFileAtomic(blocked + "/keep", "new", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(blocked + "/keep"));
  EXPECT_EQ(std::distance(fs::directory_iterator(blocked), fs::directory_iterator()), 1);

  // A file the user made read-only is refused and keeps its old content.
  const std::string locked = root_ + "/locked.txt";
  WriteText(locked, "old");
  fs::permissions(locked, fs::perms::owner_read);
  error.clear();
  EXPECT_FALSE(platform::WriteFileAtomic(locked, "new", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadText(locked), "old");

  EXPECT_FALSE(platform::WriteFileAtomic(root_ + "/no/such/folder/file.txt", "x", &error));
}

// A save interrupted at each of its system calls in turn: the file is then either the old
// one or the whole new one, the failure is reported while the old one is still there, and
// no temporary file is left behind.
TEST_F(FilesTest, ASaveFailingAtAnyStepLeavesTheOldOrTheNewFileAndNoDebris) {
  const std::string folder = root_ + "/save";
  fs::create_directories(folder);
  const std::string target = folder + "/Tappwerk.Ini";
  const std::string oldBytes = "[S]\r\nk=old\r\n";
  const std::string newBytes = "[S]\r\nk=new, and a good deal longer than the old value\r\n";
  int stepsOfAWholeSave = 0;
  for (bool shortWrites : {false, true}) {
    for (int failAt = 0;; ++failAt) {
      SCOPED_TRACE("failing call " + std::to_string(failAt) + (shortWrites ? ", short writes" : ""));
      WriteText(target, oldBytes);
      ::chmod(target.c_str(), 0600);
      std::string error;
      bool saved;
      int calls;
      {
        FaultFileSteps steps;
        steps.failAt = failAt;
        steps.shortWrites = shortWrites;
        saved = platform::WriteFileAtomic(target, newBytes, &error);
        calls = steps.calls;
      }
      const std::string now = ReadText(target);
      EXPECT_TRUE(now == oldBytes || now == newBytes);
      EXPECT_EQ(saved, now == newBytes);
      if (!saved) {
        EXPECT_FALSE(error.empty());
      }
      EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
      struct stat st;
      ASSERT_EQ(::stat(target.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0600u);
      if (failAt >= calls) {  // no call failed: every step has been tried
        EXPECT_TRUE(saved);
        if (!shortWrites) stepsOfAWholeSave = calls;
        break;
      }
    }
  }
  // Create, mode, write, fsync, close, rename, folder fsync.
  EXPECT_EQ(stepsOfAWholeSave, 7);
}

TEST_F(FilesTest, ListFolderSkipsDotEntries) {
  WriteText(root_ + "/list/a.LSN", "");
  WriteText(root_ + "/list/.hidden", "");
  auto names = platform::ListFolder(root_ + "/list");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "a.LSN"}));
}

// Only regular files are read, and only up to a limit: a FIFO would block the program for
// good and a device such as /dev/zero would never end.
TEST_F(FilesTest, OnlyRegularFilesWithinTheLimitAreRead) {
  const std::string fifo = root_ + "/Takt00042.tkt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = root_ + "/zero.tkt";
  fs::create_symlink("/dev/zero", zero);
  const std::string gross = root_ + "/gross.txt";
  WriteText(gross, std::string(4096, 'x'));
  for (const std::string& pfad : {fifo, zero}) {
    EXPECT_FALSE(platform::FileExists(pfad)) << pfad;
    EXPECT_FALSE(platform::ReadFile(pfad)) << pfad;
    EXPECT_TRUE(platform::ReadLines(pfad).empty()) << pfad;
  }
  EXPECT_TRUE(platform::FileExists(gross));
  EXPECT_FALSE(platform::ReadFile(gross, 4095));
  ASSERT_TRUE(platform::ReadFile(gross, 4096));
  EXPECT_EQ(platform::ReadFile(gross, 4096)->size(), 4096u);
}

TEST_F(FilesTest, AnAtomicWriteKeepsLinksAndPermissionsAndRefusesReadOnlyFiles) {
  // A settings file kept elsewhere and linked in stays linked; its target is updated.
  const std::string ziel = root_ + "/elsewhere.ini";
  const std::string link = root_ + "/Tappwerk.Ini";
  WriteText(ziel, "old");
  fs::create_symlink(ziel, link);
  ::chmod(ziel.c_str(), 0600);
  ASSERT_TRUE(platform::WriteFileAtomic(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(*platform::ReadFile(ziel), "new");
  EXPECT_EQ(fs::status(ziel).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  // A temporary name planted beforehand (the process id was all it took) redirects nothing.
  const std::string opfer = root_ + "/victim.txt";
  WriteText(opfer, "untouched");
  const std::string datei = root_ + "/bar.tkt";
  fs::create_symlink(opfer, datei + ".tmp~" + std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomic(datei, "bar"));
  EXPECT_EQ(*platform::ReadFile(opfer), "untouched");
  EXPECT_EQ(*platform::ReadFile(datei), "bar");

  // A file its owner made read-only is refused and stays as it was, even for root.
  ::chmod(datei.c_str(), 0444);
  std::string fehler;
  EXPECT_FALSE(platform::WriteFileAtomic(datei, "changed", &fehler));
  EXPECT_EQ(fehler, "the file is read-only");
  EXPECT_EQ(*platform::ReadFile(datei), "bar");
  ::chmod(datei.c_str(), 0644);
}

TEST_F(FilesTest, StaleTemporaryFilesOfInterruptedWritesAreRemoved) {
  const std::string alt = root_ + "/Tappwerk.Ini.tmp~a1B2c3";
  const std::string frisch = root_ + "/Last5.LSNA.tmp~x9Y8z7";
  const std::string fremd = root_ + "/notes.tmp~mine";
  for (const std::string& p : {alt, frisch, fremd}) WriteText(p, "x");
  const auto vorZweiMinuten = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  fs::last_write_time(alt, vorZweiMinuten);
  fs::last_write_time(fremd, vorZweiMinuten);
  EXPECT_EQ(platform::RemoveStaleTempFiles(root_), 1);
  EXPECT_FALSE(fs::exists(alt));
  EXPECT_TRUE(fs::exists(frisch));  // perhaps a write going on right now
  EXPECT_TRUE(fs::exists(fremd));   // not a name of ours
  EXPECT_EQ(platform::RemoveStaleTempFiles(root_ + "/missing"), 0);
}
