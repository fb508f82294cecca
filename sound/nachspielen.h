// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and stopping the loop of the current bar.
#pragma once

// Starts the cycle of the current bar from its beginning: the sound list is cleared and its
// time base set to now, each argument other than -1 sets its flag (sound -> Wiedergabe,
// melody -> MelodieAn, run -> UebungLaeuft), then the first pass is scheduled.
void StartNachspielen(int sound, int melody, int run);

// Stops all sound (note-offs and fades are performed first), ends recording, clears the
// laid-out bar and the drum events.
void StopNachspielen();
