// SPDX-License-Identifier: GPL-3.0-or-later
// The one installed file dialog.
#include "platform/file_dialog.h"

namespace {
FileDialog* installed = nullptr;
}

FileDialog* AktuellerFileDialog() { return installed; }
void SetzeFileDialog(FileDialog* dialog) { installed = dialog; }
