// SPDX-License-Identifier: GPL-3.0-or-later
// The hooks of the layout and the painting, empty until the practice run installs its own.
#include "notation/notation_hooks.h"

NotationHooks NotationHaken;
