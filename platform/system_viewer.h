// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file with the desktop's viewer for its type (a PDF with the PDF reader). The Qt
// program installs its implementation; tests install a fake that records the files.
#pragma once

#include <string>

class SystemViewer {
 public:
  virtual ~SystemViewer() = default;
  // Asks the desktop to show the file; false when it could not be handed over.
  virtual bool Oeffne(const std::string& pfad) = 0;
};

// The installed viewer; null until a front end installs one (then nothing is opened).
SystemViewer* AktuellerSystemViewer();
void SetzeSystemViewer(SystemViewer* viewer);
