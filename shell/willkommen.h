// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome on the idle canvas: the three ways in (practise a lesson, hear rhythms,
// write a bar), the last lesson practised with "go on", and where help is.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace Willkommen {

// What a field of the welcome does when clicked, or when its key is pressed.
enum class Weg { kUeben, kHoeren, kSchreiben, kWeiter, kHilfe };

struct Feld {
  Weg weg;
  double x, y, w, h;
  int taste;  // the key code (an ASCII digit, or the key of help) that does the same
};

// True while nothing is open: the window is idle and shows no bar.
bool Sichtbar();

// The fields at a canvas of the size given; "go on" only when a last lesson is known.
std::vector<Feld> Felder(int breite, int hoehe, bool mitWeiter);

// Paints the welcome onto the canvas (it fills the whole canvas).
void Malen(platform::Canvas& c);

// The texts the welcome shows, localized, in the order drawn.
std::vector<std::string> Texte();

// A click on the canvas at (x, y): true when it hit a field, whose action has run.
bool Klick(int x, int y);
// A key pressed in the main window: true when it was one of the welcome's, whose action has
// run. Keys do nothing while the welcome is not shown.
bool Taste(int code);

// The path of the lesson practised last that is still there, or "".
std::string LetzteLektion();
// Its title as the history holds it.
std::string LetzterTitel();

// The lesson to go on with is looked for again the next time the welcome shows (the history
// file itself is read again only when it has grown).
void Vergessen();

}  // namespace Willkommen
