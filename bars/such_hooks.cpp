// SPDX-License-Identifier: GPL-3.0-or-later
// The hooks of the bar search, empty until the modules above install theirs.
#include "bars/such_hooks.h"

SuchHooks SuchHaken;
