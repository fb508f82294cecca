// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers for the editor panel's gadgets: colouring a picture as chosen or not,
// pressing a button, showing a stepper's value, and the stave and tie buttons.
#pragma once

class Gadget;

namespace editor {

void Waehle(Gadget* bild, bool gewaehlt);
void Druecke(int button, bool gedrueckt);
// A slider and its value label show `wert` (no event, no side effect).
void ZeigeWert(int slider, int wert);
// The stave buttons show stave `system` (0 upper, 1 lower) as chosen.
void ZeigeSystem(int system);
// The tie flag and its button.
void SetzeBogen(int bogen);
// The beam pictures show beam picture `balken` (1..5) as chosen.
void ZeigeBalken(int balken);
// Nothing is selected.
void KeineAuswahl();
// Ticks one stave of the current bar may hold.
int TaktLaenge();

}  // namespace editor
