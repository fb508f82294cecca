// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the score view: its preview pages on the canvas.
#pragma once

// Paints the first three preview pages on the current canvas (plain grey without any).
void CairoBild();
