// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the score view: its preview pages on the canvas, and turning them.
#pragma once

// Paints the preview pages on the current canvas, as high as the canvas but never too small
// to read, as many side by side as fit, from the first one turned to (plain grey without
// any). Sheets taller than the canvas are moved by the mouse wheel.
void CairoBild();
// The first page shown (0-based).
int VorschauErsteSeite();
// A click on the canvas at x: the right half turns forward, the left half back, by as many
// pages as are shown; the status line says which pages show.
void VorschauKlick(int x);
// A new preview starts at its first page.
void VorschauZumAnfang();
// A preview is complete: when it has more pages than show at once, the status line says
// how to turn them.
void VorschauFertig();
// The mouse wheel over the canvas (120 a notch, positive away from the user) moves sheets
// taller than the canvas up and down.
void VorschauRad(int drehung);
int VorschauVerschiebung();
