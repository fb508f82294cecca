// SPDX-License-Identifier: GPL-3.0-or-later
// The bar search screen's controls and wiring: the criterion pictures, the lesson step
// controls of the search panel, the scroll bars and the wheel over the strips, loading and
// saving a lesson in the search, and the hooks that put the screen into the program.
#pragma once

#include <string>

#include "base/gadget.h"
#include "base/gadget_fabrik.h"

// Installs the search in the tick (thumbnails), the mode switch, the delayed sliders and
// the event stream (the strips follow their scroll bars at once).
void InstalliereBarSuche();

// Entering the search mode: the search runs, no step is chosen, saving as the lesson allows.
void SucheStart();

// A gadget action of the search panel (combo boxes and the "All" buttons); true when the
// source was one of them.
bool SuchPanelAktion(Gadget* quelle);

// A criterion picture pressed; true when the source was one (Mdi::SwitchSuchButtons ran).
bool SuchBildGedrueckt(Gadget* quelle);

// The wheel over the canvas: scrolls the strip under the pointer.
void SuchRad(int x, int drehung);

// Sees every event before the application: the strips are painted at once while one of
// their scroll bars moves.
void SuchStreifenHook(const GadgetEreignis& ereignis);

// File > Open and File > Save as in the search: a lesson to assemble, the assembled lesson.
void SucheLaden();
void SucheSpeichern();

// The drum pattern chosen in the search panel ("" for the first entry, "without drums").
std::string SuchDrumName();
// Shows a step's drum pattern in the search panel; an empty one as "without drums".
void ZeigeStepDrum(const std::string& drum);
