// SPDX-License-Identifier: GPL-3.0-or-later
// What the settings dialog's files share: writing a setting with its failure in the status
// line, and the device lists it offers.
#pragma once

#include <string>
#include <vector>

// Writes the setting at once; a refused write says so in the status line. 0 when written.
int SchreibeEinstellung(const std::string& section, const std::string& key, const std::string& value);

// The MIDI input channel's number, or "All" for channel 0, which takes every channel.
void ZeigeEingangsKanal(int kanal);

// Notes the settings the dialog can change, for Cancel to put back.
void MerkeEinstellungen();

// The settings' tempo ramp: bpm added (0 = none), good passes for each step, the target.
struct RampenWerte {
  int schritt = 0, runden = 2, ziel = 120;
};
RampenWerte RampeAusEinstellung();
int SchreibeRampe(const RampenWerte& werte);

// The MIDI ports (up to eleven), as the MIDI layer names them.
std::vector<std::string> MidiAusgaenge();
std::vector<std::string> MidiEingaenge();

// Fills the four device lists and selects what the settings name: the MIDI ports (or one
// grey item saying why there are none), "System default" and the audio drivers and capture
// devices by readable names.
void FuelleGeraete(const std::vector<std::string>& midiAus, const std::vector<std::string>& midiEin);
// The settings value an item of a device list stands for, and the item of a value (-1).
std::string GeraeteWert(int combo, int item);
int GeraeteIndex(int combo, const std::string& wert);
