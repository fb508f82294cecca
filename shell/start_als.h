// SPDX-License-Identifier: GPL-3.0-or-later
// The mode switch of the main window (Mdi::StartAls, declared in shell/mdi.h): the parts the
// screens of the modes install in it, and the toolbar items a run offers.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The screens of the other modes come with their own modules; each installs its part here.
// Left empty, the mode switches only its flags, panels, menus and tools.
struct StartAlsHooks {
  // The window's layout for the mode's panel height (stops the sound, fits the scale, lays
  // the bar out again).
  std::function<void()> LayoutAnpassen;
  // Bar editor: both systems shown, metre sliders at 4/4, editor state cleared, an empty
  // bar laid out.
  std::function<void()> EditorStart;
  // End of a run: the editor forgets that the second system was used.
  std::function<void()> EditorVergessen;
  // Before any mode switch while the bar editor is in use: false keeps the editor (the
  // user cancelled the question about an unsaved bar).
  std::function<bool()> EditorVerlassen;
  // Score view: the chosen lesson becomes the score's, and its preview is made.
  std::function<void(const std::string& lektion)> PartiturLaden;
  // Drum editor: the grid preset, tempo 120, the timing, the editor's volumes, the first
  // pass scheduled and the drum gadgets set.
  std::function<void()> DrumEditorStart;
  // Before any mode switch while the drum editor is in use: false keeps the editor (the
  // user cancelled the question about an unsaved pattern).
  std::function<bool()> DrumEditorVerlassen;
  // Bar search: the search runs once.
  std::function<void()> SucheStart;
};
extern StartAlsHooks ModusHooks;

// The toolbar items a started practice run offers: stop, end, listen, drums, and the next
// bar when the lesson has steps to choose from (not for a single bar file).
std::vector<int> UebungsWerkzeuge();
// Those of the quiz: end, metronome (pressed) and drums.
std::vector<int> QuizWerkzeuge();
