// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file dialog on Qt: open and save dialogs with the filters the program
// composes ("Description *.EXT:ext;" groups) turned into Qt name filters.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "platform/file_dialog.h"

class QtFileDialog : public FileDialog {
 public:
  std::string Open(const std::string& title, const std::string& filter, const std::string& path) override;
  std::string Save(const std::string& title, const std::string& filter, const std::string& path) override;

  // One Qt name filter per group: the description, then the extension in parentheses,
  // matched in any letter case ("Exercise *.LSN (*.[lL][sS][nN])").
  static QStringList NameFilters(const std::string& filter);
  // The extensions of the groups, in order ("lsn", "tkt").
  static QStringList Endungen(const std::string& filter);

 private:
  std::string Zeige(bool speichern, const std::string& title, const std::string& filter,
                    const std::string& path);
};
