// SPDX-License-Identifier: GPL-3.0-or-later
// A system viewer that only records which files it was asked to show. It installs itself
// while it lives.
#pragma once

#include <string>
#include <vector>

#include "platform/system_viewer.h"

class FakeSystemViewer : public SystemViewer {
 public:
  std::vector<std::string> geoeffnet;
  bool gelingt = true;

  FakeSystemViewer() { SetzeSystemViewer(this); }
  ~FakeSystemViewer() override { SetzeSystemViewer(nullptr); }
  FakeSystemViewer(const FakeSystemViewer&) = delete;
  FakeSystemViewer& operator=(const FakeSystemViewer&) = delete;

  bool Oeffne(const std::string& pfad) override {
    geoeffnet.push_back(pfad);
    return gelingt;
  }
};
