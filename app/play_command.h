// SPDX-License-Identifier: GPL-3.0-or-later
// "tappwerk play BAR [...]": plays a bar headless through the sound list, metronome, melody
// and drums, on the audio output or MIDI as the settings say, for a number of passes.
#pragma once

// argv is the whole command line ("tappwerk", "play", bar, options...). 0 when the bar was
// played; 1 when the bar, the drum pattern or the output could not be used; 2 for a wrong
// command line.
int RunPlayCommand(int argc, char** argv);
