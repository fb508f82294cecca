// SPDX-License-Identifier: GPL-3.0-or-later
// The default data reached through the data prefix, and atomic writes of real files.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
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

  // A folder that refuses new files: the write fails, the old content stays, no temp file is left.
  const std::string locked = root_ + "/locked";
  fs::create_directories(locked);
  WriteText(locked + "/keep.txt", "old");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  const bool wrote = platform::WriteFileAtomic(locked + "/keep.txt", "new", &error);
  fs::permissions(locked, fs::perms::owner_all);
  if (::geteuid() != 0) {  // root ignores the folder's permissions
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadText(locked + "/keep.txt"), "old");
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1);

  EXPECT_FALSE(platform::WriteFileAtomic(root_ + "/no/such/folder/file.txt", "x", &error));
}

TEST_F(FilesTest, ListFolderSkipsDotEntries) {
  WriteText(root_ + "/list/a.LSN", "");
  WriteText(root_ + "/list/.hidden", "");
  auto names = platform::ListFolder(root_ + "/list");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "a.LSN"}));
}
