// SPDX-License-Identifier: GPL-3.0-or-later
// The work of one tick of the 250 Hz timer, in a fixed order: microphone, MIDI, quiz clock,
// PDF export step, sound list, held keys, automatic start, delayed slider, repaint,
// background loading.
#pragma once

#include <cstdint>
#include <functional>

void TimerTakt();

// Installs TimerTakt as the window's tick hook and the microphone's tap handler.
void InstalliereTimerTakt();
// True while nothing that runs on the clock can change what the canvas shows: no sound due, no
// run or quiz, no start or slider change waiting, no key held, the idle screen, no thumbnail
// of the bar library left to make. Then only an event can change it, and the tick may slow
// down.
bool TaktRuht();

// Steps of modules that are not part of the practice run. Each is left empty until its
// module installs it, and the tick then skips that step.
struct TaktHooks {
  // The settings dialog is the active window: its input test takes the MIDI message.
  std::function<bool()> EinstellungenAktiv;
  std::function<void()> MidiEingangsTest;
  // The settings dialog's input test wants MIDI messages outside a run as well.
  std::function<bool()> MidiTestEmpfang;
  // One step of a running PDF export (it knows whether one runs).
  std::function<void()> PdfSchritt;
  // Asks the canvas to repaint by mode (the window repaints after each tick by itself).
  std::function<void()> NeuZeichnen;
  // A slice of a few milliseconds of the bar library's thumbnails.
  std::function<void()> HintergrundLaden;
  // True while the background loading has work left.
  std::function<bool()> HintergrundOffen;
};
extern TaktHooks TimerTaktHooks;

extern int64_t NaechsteMidiZeit;   // next MIDI poll
extern int64_t NaechsteHalteZeit;  // next stretch of held notes

// The tick's clocks back to their start values.
void TimerTaktResetForTest();
