// SPDX-License-Identifier: GPL-3.0-or-later
// The application object that receives every event of the window toolkit and hands it to
// the part of the program it concerns: keys to the taps, menus to Mdi::MenuAction, gadget
// actions to the active window, canvas clicks and painting to the current mode.
#pragma once

#include <functional>

#include "base/gadget.h"
#include "base/gadget_fabrik.h"

namespace platform {
class Canvas;
}

// An object that receives events through the toolkit's event hook.
class TApplet {
 public:
  virtual ~TApplet() = default;
  virtual void OnEvent(const GadgetEreignis* event) = 0;
  // Registers eventhook with the toolkit, with this object as its context.
  void Run();
  // Hands the event to the context's OnEvent and gives it back unchanged.
  static const GadgetEreignis* eventhook(int id, const GadgetEreignis* data, TApplet* context);
};

class TMyApp : public TApplet {
 public:
  void OnEvent(const GadgetEreignis* event) override;
  // Registers the object for events and for painting the canvas; the title is not used.
  TMyApp& Create(const char* title);
  // Paints the canvas of the main window by mode.
  void Draw();
  void CloseApp(const GadgetEreignis& event);
  void GadgetAction(const GadgetEreignis& event);
  void ActionMausDown(const GadgetEreignis& event);
};

// The last mouse position over the canvas.
extern int MausX;
extern int MausY;

// The window the user works in: the window of the active gadget. The window toolkit tells;
// without an answer from it, the secondary window shown over the main window, else the
// main window (nullptr before the windows are built).
Gadget* AktivesFenster();
void SetzeAktivesFensterHook(std::function<Gadget*()> hook);

// The end of the program: MIDI ports closed, a microphone switched on from the menu
// stopped and closed, then the process ends through the hook the front end installed
// (none: the program only stops its devices). Runs once; a second call does nothing.
void ProgrammEnde();
void SetzeProgrammEndeHook(std::function<void()> hook);
// Whether the program is ending (ProgrammEnde or the menu's exit ran).
bool ProgrammEndet();
// Whether the last close of the main window was refused (the user chose to keep an
// unsaved bar); asking clears it.
bool SchliessenAbgelehnt();
