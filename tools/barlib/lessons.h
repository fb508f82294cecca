// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson files, the sample bar and the two copy lists, as bytes ready to be written
// into the default data.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "library.h"

namespace barlib {

struct DataFile {
  std::string folder;  // below the data folder: "lessons", "bars" or "lists"
  std::string name;
  std::string bytes;
};

// The standard, sample and automatic lessons, the sample bar, "UebungsListe.Lst" and
// "Setup.Lst". `data` is looked at only to list in "Setup.Lst" the shared pages and
// pictures that other parts of the data already ship.
std::vector<DataFile> LessonFiles(const Library& library, const std::filesystem::path& data);

// Every lesson with its steps (bar, topic, metre, tempo, drum), for reading through.
std::string LessonListing(const Library& library);

}  // namespace barlib
