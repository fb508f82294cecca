// SPDX-License-Identifier: GPL-3.0-or-later
// The microphone as tap input, switched by Options > Microphone, by the settings' input
// source "Audio In", and at the start of every run as that setting says.
#pragma once

// Opens (an = true) or closes the microphone, checks the menu entry as it ends up, and keeps
// the input source setting in step. A capture that cannot be opened leaves it off, with the
// reason in the status line. 1 when the microphone is on afterwards.
int MikrofonWaehlen(bool an);

// At a run's start: the microphone on when the input source is "Audio In", else as it was
// when the source is the keyboard or MIDI. 1 when the microphone is on afterwards.
int MikrofonNachEinstellung();
