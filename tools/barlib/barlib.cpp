// SPDX-License-Identifier: GPL-3.0-or-later
// barlib: writes the built-in bar library "Gesamt.tkt" (bars 1..500 and the adjustment bar
// 999), the standard lessons, the sample lessons and bar, the automatic lessons and the two
// copy lists into the default data. Every bar is built with the program's own SaveTyp
// primitives, so its lines and weights are exactly what the editor would save.
//
// Rerun after changing a topic, a lesson or a text (from the repository root):
//   cmake -S . -B build/tools -DTAPPWERK_TOOLS=ON -DTAPPWERK_GUI=OFF -DTAPPWERK_TESTS=OFF
//   -DTAPPWERK_BENCH=OFF && cmake --build build/tools --target barlib
//   build/tools/tools/barlib/barlib data --listing /tmp/barlib.txt
// then read the listing (one line per bar: topic, metre, tempo, weights, rhythm, tune) and
// commit data/bars/Gesamt.tkt, data/lessons/ and data/lists/{Setup,UebungsListe}.Lst.
// The rhythms and tunes come from fixed seeds: every run writes the same files.
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "lessons.h"
#include "library.h"

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// data/lessons/ holds only what this tool writes: lessons left from an earlier run (a
// renamed lesson) go, so the folder and "UebungsListe.Lst" always agree.
void ClearLessons(const std::filesystem::path& folder) {
  if (!std::filesystem::exists(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string ext = entry.path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (entry.is_regular_file() && (ext == ".LSN" || ext == ".LSNA")) std::filesystem::remove(entry.path());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: barlib DATA_FOLDER [--listing FILE]\n       barlib --capacity\n");
    return 2;
  }
  if (std::string(argv[1]) == "--capacity") {
    std::printf("%s", barlib::Capacities().c_str());
    return 0;
  }
  try {
    const std::filesystem::path data = argv[1];
    const barlib::Library library = barlib::BuildLibrary();
    Write(data / "bars" / "Gesamt.tkt", barlib::GesamtText(library));
    const std::vector<barlib::DataFile> files = barlib::LessonFiles(library, data);
    ClearLessons(data / "lessons");
    for (const barlib::DataFile& f : files) Write(data / f.folder / f.name, f.bytes);
    if (argc >= 4 && std::string(argv[2]) == "--listing") {
      Write(argv[3], barlib::Listing(library) + barlib::LessonListing(library));
    }
    std::printf("%zu bars and the adjustment bar, %zu lesson and list files written to %s\n",
                library.bars.size(), files.size(), data.string().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "barlib: %s\n", e.what());
    return 1;
  }
  return 0;
}
