// SPDX-License-Identifier: GPL-3.0-or-later
// The counting style of the syllables under the bar: the setting "ZaehlArt" (section MIDI),
// 1 for the syllable style ("ta-", "ca"), anything else the standard style.
#pragma once

// The style in use: the one set by SetzeZaehlArt, else the setting, read on every call.
int ZaehlArt();
// Uses this style instead of the setting (e.g. for a picture on the command line); -1 goes
// back to the setting.
void SetzeZaehlArt(int art);
