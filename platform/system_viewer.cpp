// SPDX-License-Identifier: GPL-3.0-or-later
// The one installed system viewer.
#include "platform/system_viewer.h"

namespace {
SystemViewer* installed = nullptr;
}

SystemViewer* AktuellerSystemViewer() { return installed; }
void SetzeSystemViewer(SystemViewer* viewer) { installed = viewer; }
