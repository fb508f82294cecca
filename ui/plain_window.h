// The window shown until the main window is built: title and version.
#pragma once

int RunPlainWindow(int argc, char** argv);
