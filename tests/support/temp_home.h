// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary home folder per test: HOME and the XDG folders point into it, so no
// test reads or writes the real home. The settings cache is emptied as well.
#pragma once

#include <gtest/gtest.h>

#include <string>

class TempHome : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string root_;  // the temporary home, ending without a separator

  // Helpers for test files.
  static void WriteText(const std::string& path, const std::string& bytes);
  static std::string ReadText(const std::string& path);
};
