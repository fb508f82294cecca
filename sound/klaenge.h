// SPDX-License-Identifier: GPL-3.0-or-later
// The sample table: which shipped file each of the 99 sample slots plays, and loading them
// (with the audio driver the settings name) into the audio output.
#pragma once

#include <string>

class Klaenge {
 public:
  static constexpr int kAnzahl = 99;
  // The file of a slot in the default data ("" for a slot that stays empty): piano notes
  // in 0..34 (slot n plays MIDI note n + 36) except the clicks in 1 and 3 and the fallback
  // drum in 6, percussion keys in 35..83, nothing in 84..98.
  static std::string Datei(int slot);
};

// Opens the audio driver of setting AudioOutDevice and loads every slot, unless that driver
// was chosen already (the samples are then kept); then reads the drum names and sets the
// default drum rows. When the output cannot be opened the status line says why and every
// sound stays silent. Returns 0.
int LadeKlaenge();

// Forgets the driver chosen last, so the next LadeKlaenge loads again.
void KlaengeResetForTest();
