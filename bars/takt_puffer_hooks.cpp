// SPDX-License-Identifier: GPL-3.0-or-later
// The hooks of the bar buffer, empty until the modules above install theirs.
#include "bars/takt_puffer_hooks.h"

TaktPufferHooks TaktPufferHaken;
