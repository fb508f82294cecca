// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar icons of both strips, each drawn into a 48 x 48 square at the origin.
#pragma once

#include <cairo.h>

namespace buttonpics::icon {

void Exit(cairo_t* cr);       // door with an arrow leading out
void Practice(cairo_t* cr);   // hand tapping on a keyboard
void Quiz(cairo_t* cr);       // four numbered squares
void DrumKit(cairo_t* cr);    // bass drum, tom and cymbal
void Printer(cairo_t* cr);    // printer with a score coming out
void Play(cairo_t* cr);       // play triangle
void Next(cairo_t* cr);       // arrow to the right
void Stop(cairo_t* cr);       // red square
void Listen(cairo_t* cr);     // two beamed notes
void Metronome(cairo_t* cr);  // pyramid metronome with its pendulum
void Drums(cairo_t* cr);      // snare drum with sticks
void Settings(cairo_t* cr);   // gear
void Open(cairo_t* cr);       // open folder
void Save(cairo_t* cr);       // floppy disk
void MidiIn(cairo_t* cr);     // arrow into a socket, labelled IN
void MidiOut(cairo_t* cr);    // arrow out of a socket, labelled OUT

}  // namespace buttonpics::icon
