// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's viewer on Qt: a file handed to QDesktopServices opens in the program the
// desktop associates with its type.
#pragma once

#include <string>

#include "platform/system_viewer.h"

class QtSystemViewer : public SystemViewer {
 public:
  bool Oeffne(const std::string& pfad) override;
};
