// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's folders from user-dirs.dirs: quoted values, "$HOME/" expanded, absolute
// folders, escapes, comments, relative and malformed values ignored, a missing file; and
// the music folder that follows it when the environment names none.
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "base/api_class.h"
#include "support/temp_home.h"

namespace {

class DesktopTest : public TempHome {};

TEST_F(DesktopTest, UserDirsReadsQuotedFoldersAsTheFileDescribesThem) {
  const std::string datei = root_ + "/.config/user-dirs.dirs";
  WriteText(datei,
            "# This file is written by xdg-user-dirs-update\n"
            "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
            "XDG_MUSIC_DIR=\"$HOME/Musik\"\n"
            "  XDG_DOCUMENTS_DIR = \"/daten/Dokumente\"\r\n"
            "XDG_VIDEOS_DIR=\"$HOME/Meine \\\"Filme\\\"\"\n"
            "XDG_TEMPLATES_DIR=\"$HOME/\"\n"
            "XDG_PICTURES_DIR=\"Bilder\"\n"
            "XDG_PUBLICSHARE_DIR=$HOME/Public\n"
            "XDG_DOWNLOAD_DIR=\"$HOME/Unfertig\n"
            "#XDG_PROJECTS_DIR=\"$HOME/Projekte\"\n" +
                std::string("XDG_MUSIC_DIR=\"$HOME/Mus\0ik\"\n", 29) +  // control characters: no entry
                "XDG_TEMPLATES_DIR=\"$HOME/Vor\rlagen\"\n");
  const std::map<std::string, std::string> erwartet = {
      {"XDG_DESKTOP_DIR", "/home/anna/Schreibtisch"},
      {"XDG_MUSIC_DIR", "/home/anna/Musik"},
      {"XDG_DOCUMENTS_DIR", "/daten/Dokumente"},
      {"XDG_VIDEOS_DIR", "/home/anna/Meine \"Filme\""},
      {"XDG_TEMPLATES_DIR", "/home/anna"},
  };
  EXPECT_EQ(platform::LiesUserDirs(datei, "/home/anna"), erwartet);
  EXPECT_TRUE(platform::LiesUserDirs(root_ + "/nirgends/user-dirs.dirs", "/home/anna").empty());
}

TEST_F(DesktopTest, TheMusicFolderFollowsUserDirsWhenTheEnvironmentNamesNone) {
  ::unsetenv("XDG_MUSIC_DIR");
  ::unsetenv("XDG_DOCUMENTS_DIR");
  EXPECT_EQ(ApiClass::MusikOrdner(), root_ + "/Music");  // no file yet
  WriteText(root_ + "/.config/user-dirs.dirs",
            "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_DOCUMENTS_DIR=\"/d/Dok\"\n");
  EXPECT_EQ(platform::UserDir("XDG_MUSIC_DIR"), root_ + "/Musik");
  EXPECT_EQ(ApiClass::MusikOrdner(), root_ + "/Musik");
  EXPECT_EQ(ApiClass::DokumenteOrdner(), "/d/Dok");
  // The environment still comes first.
  ::setenv("XDG_MUSIC_DIR", (root_ + "/Klang").c_str(), 1);
  EXPECT_EQ(ApiClass::MusikOrdner(), root_ + "/Klang");
}

}  // namespace
