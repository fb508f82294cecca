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

// Plays `passes` passes of the current bar from now, ticking every 4 ms as the program's
// timer does, on the blocking thread (for the play command). What the chain schedules beyond
// the last pass is dropped as soon as it is scheduled, so the output never takes it early;
// the notes played end, for at most `ausklingenMs`. The list is empty afterwards.
void SpieleDurchgaenge(int passes, bool melody, int ausklingenMs);
