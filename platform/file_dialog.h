// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's open and save dialogs. The Qt program installs its implementation;
// tests install a fake that answers with prepared paths.
#pragma once

#include <string>

class FileDialog {
 public:
  virtual ~FileDialog() = default;
  // filter: groups of "description *.EXT:ext;" as the program composes them.
  // Returns the chosen path, "" when the user cancelled.
  virtual std::string Open(const std::string& title, const std::string& filter, const std::string& path) = 0;
  virtual std::string Save(const std::string& title, const std::string& filter, const std::string& path) = 0;
};

// The installed dialog; null until a front end installs one (then every dialog is cancelled).
FileDialog* AktuellerFileDialog();
void SetzeFileDialog(FileDialog* dialog);
