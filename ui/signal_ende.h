// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the program by a signal (SIGTERM, SIGINT, SIGHUP): handled like the close box,
// so a run still going is kept in the practice history.
#pragma once

// Installs the handlers once; the end itself runs later on the main thread, in the event
// loop, as an event of the application object.
void InstalliereSignalEnde();
