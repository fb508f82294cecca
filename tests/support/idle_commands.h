// SPDX-License-Identifier: GPL-3.0-or-later
// What the idle main window offers right after the start, written out once for every test
// that checks it (headless form, dispatch, and the Qt window).
#pragma once

#include <set>
#include <vector>

#include "base/mdi_gadgets.h"

// Toolbar items switched on: practice, quiz, drums, score, settings.
inline const std::vector<int> kIdleTools = {MdiGadgets::TOOL_NACH, MdiGadgets::TOOL_VIER,
                                            MdiGadgets::TOOL_DRUMS, MdiGadgets::TOOL_DRUCK,
                                            MdiGadgets::TOOL_PARA};

// Menu entries switched on: the menus themselves and every command whose mode works.
inline const std::set<int> kIdleMenusOn = {
    MdiGadgets::MENU_FILE,       MdiGadgets::MENU_START,      MdiGadgets::MENU_OPTI,  MdiGadgets::MENU_RECENT,
    MdiGadgets::MENU_BROWS,      MdiGadgets::MENU_OPEN,       MdiGadgets::MENU_EXIT,  MdiGadgets::MENU_PLAY,
    MdiGadgets::MENU_EDIT,       MdiGadgets::MENU_PDF,        MdiGadgets::MENU_DRUM,  MdiGadgets::MENU_PARA,
    MdiGadgets::MENU_ABOUT,      MdiGadgets::MENU_JUST,       MdiGadgets::MENU_VIER,  MdiGadgets::MENU_HELP,
    MdiGadgets::MENU_MIKRO,      MdiGadgets::MENU_SUB_5,      MdiGadgets::MENU_SUB_6, MdiGadgets::MENU_SUB_7,
    MdiGadgets::MENU_BEARBEITEN, MdiGadgets::MENU_FORTSCHRITT};

// Switched off: saving and closing (nothing open), undo and redo (no history), and "Create
// exercise" until the thumbnails of the bar library are made.
inline const std::set<int> kIdleMenusOff = {MdiGadgets::MENU_SAVE, MdiGadgets::MENU_CLOSE,
                                            MdiGadgets::MENU_UNDO, MdiGadgets::MENU_REDO,
                                            MdiGadgets::MENU_LESSON};
