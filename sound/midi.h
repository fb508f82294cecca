// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI ports: at most one output (metronome, melody, drums) and one input (taps from a
// keyboard or pad), opened lazily by the names in the settings. What arrives is stamped on
// arrival and taken into the queue by Receive.
#pragma once

#include <string>
#include <vector>

#include "platform/midi_port.h"

// One received message. Bytes a message does not have leave their fields at 0.
struct MidiMessageTyp {
  int Typ = 0;      // high nibble of the status byte: 9 note-on, 8 note-off, 11 controller, ...
  int Kanal = 0;    // low nibble of the status byte, 0..15
  int Note = 0;     // second byte
  int Volume = 0;   // third byte (the velocity of a note)
  double Zeit = 0;  // when it arrived, on the monotonic clock in ms (to a fraction of one)
};

class MIDI {
 public:
  // Creates the clients that do not exist yet. A direction whose client cannot be created
  // on any system stays at state 0 (no client) and is tried again by the next StartUp.
  static int StartUp();
  static int OutPortExists();  // 1 when the output client sees at least one port
  static int InPortExists();
  static std::string ListOutDevices(int i);  // "" without a client or past the last port
  static std::string ListInDevices(int i);
  static int OutAuf(const std::string& name);  // opens the port of that name, else port 0
  static int InAuf(const std::string& name);
  static int Send(int Kanal, int Note, int Velocity);  // note-on; Kanal 1..16
  static int Receive();                                // moves every message that arrived into the queue
  static int IsAnyMessage();                           // number of queued messages
  static MidiMessageTyp GetNextMessage();              // the oldest queued message, Typ 0 when none
  static int Stop();         // empties the queue, silences and closes both ports (state 2)
  static int AllNotesOff();  // controller 123 on all 16 channels of the open output
  static int Close();        // closes both ports and destroys both clients (state 0)

  // State per direction: 0 no client, 1 no port, 2 ready to open, 3 a port is open.
  static int OutZustand();
  static int InZustand();
  static std::string OutPortName();  // the port that is open, "" when none
  static std::string InPortName();
  // What the MIDI system last complained about, "" when nothing went wrong.
  static std::string LetzterFehler();

  // The systems StartUp tries, in this order; ALSA first, then JACK. Applies to clients
  // created afterwards.
  static void SetzeSysteme(const std::vector<MidiSystem>& systeme);
};
