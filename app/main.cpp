// SPDX-License-Identifier: GPL-3.0-or-later
// Tappwerk's entry point: the GUI, or a command-line verb run headless.
#include <cstring>
#include <iostream>
#include <string>

#include "app/check_command.h"
#include "app/pdf_command.h"
#include "app/play_command.h"
#include "app/render_command.h"
#include "app/screenshot_command.h"
#include "base/api_class.h"
#include "base/lizenz.h"
#include "shell/startup.h"
#include "ui/main_window.h"

namespace {

void PrintHelp() {
  std::cout << "Tappwerk " << VersionsText << " - rhythm trainer\n"
            << "\n"
            << "usage: tappwerk [FILE | --version | --help | VERB ...]\n"
            << "\n"
            << "  (no arguments)   start the program\n"
            << "  FILE             start the program and practise that bar (.tkt) or lesson\n"
            << "                   (.LSN, .LSNA)\n"
            << "  --version        print the version, copyright and licence and exit\n"
            << "  --help           print this text and exit\n"
            << "  check FILE...    check bar files (.tkt) and lessons (.LSN, .LSNA)\n"
            << "  render BAR OUT.png [--scale N] [--counting 0|1] [--elements FILE]\n"
            << "                   paint a bar (file or built-in name) into a PNG picture\n"
            << "  play BAR [--passes N] [--melody] [--drums FILE.drm] [--tempo T]\n"
            << "                   play a bar with metronome (melody, drums) and exit\n"
            << "  pdf LESSON OUT.pdf\n"
            << "                   write the score of a lesson (.LSN) as a PDF file of A4 pages\n"
            << "  screenshot OUT.png [--open FILE] [--wait MS]\n"
            << "                   start without a display, open a lesson or bar, save a picture\n"
            << "                   of the main window\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string arg = argv[1];
    if (arg == "--version" || arg == "-v") {
      std::cout << VersionUndLizenz();
      return 0;
    }
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    }
    if (arg == "check") return RunCheckCommand(argc, argv);
    if (arg == "render") return RunRenderCommand(argc, argv);
    if (arg == "play") return RunPlayCommand(argc, argv);
    if (arg == "pdf") return RunPdfCommand(argc, argv);
    if (arg == "screenshot") return RunScreenshotCommand(argc, argv);
    if (arg.empty() || arg[0] == '-') {
      std::cerr << "tappwerk: unknown argument '" << arg << "' (try --help)\n";
      return 2;
    }
    if (argc > 2) {
      std::cerr << "tappwerk: one file at a time, please (try --help)\n";
      return 2;
    }
  }
  // What the desktop passes: a bar or lesson to open. The file is checked in the window,
  // where a bad one is reported in the status line.
  const std::string datei = argc > 1 ? argv[1] : "";
  // The headless start steps run before any window; a failed copy is reported, not fatal.
  if (StarteProgramm() < 0) std::cerr << "tappwerk: " << StartFehler() << "\n";
  int qtArgc = 1;
  return RunMainWindow(qtArgc, argv, datei);
}
