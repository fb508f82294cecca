// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI ports behind a small interface: a client of one direction lists the ports it can
// reach, opens one by its number, and sends, or hands over what arrived, each message with
// the time it arrived. The real clients run on RtMidi; a loop-back bus, whose outputs
// deliver to its inputs at once, lets tests play an instrument at exact times.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The MIDI systems a client can be created on.
enum class MidiSystem { Alsa, Jack };

// One received message: its first bytes (further ones are dropped) and when it arrived, on
// the installed clock (DieUhr) in ms.
struct MidiNachricht {
  std::array<unsigned char, 3> bytes{};
  unsigned laenge = 0;  // bytes of the message, up to 3
  double zeit = 0;
};

// What a call answers when the MIDI system reports an error: false or no value, with the
// text in DerMidiTreiber().LetzterFehler(). The client may then be in any state; its owner
// drops it and makes a new one.
class MidiClient {
 public:
  virtual ~MidiClient() = default;
  virtual std::optional<unsigned> PortAnzahl() = 0;
  virtual std::optional<std::string> PortName(unsigned port) = 0;  // "" past the last port
  // Opens port `port` under the name `eigenerName` (how the port shows to the other side).
  virtual bool Oeffnen(unsigned port, const std::string& eigenerName) = 0;
  virtual bool Schliessen() = 0;  // harmless when no port is open
};

class MidiOut : public MidiClient {
 public:
  virtual bool Senden(const std::vector<unsigned char>& bytes) = 0;
};

class MidiIn : public MidiClient {
 public:
  // Which kinds of messages are dropped on arrival: system exclusive, timing clock, active
  // sensing. A new client drops all three.
  virtual bool Filtern(bool sysex, bool timing, bool sensing) = 0;
  // Appends everything that arrived since the last call to `ziel`, oldest first. Messages
  // arrive on a thread of their own and wait here, up to the client's limit; further ones are lost.
  virtual void Abholen(std::vector<MidiNachricht>& ziel) = 0;
};

// The clients one start asks for. A direction whose name is "" is not wanted.
struct MidiAnfrage {
  std::vector<MidiSystem> systeme;  // tried in this order
  std::string ausgang;              // the client names, as other programs see them
  std::string eingang;
  unsigned limit = 100;  // messages the input keeps until they are taken
};

struct MidiClients {
  std::unique_ptr<MidiOut> ausgang;  // null when not wanted or not possible
  std::unique_ptr<MidiIn> eingang;
};

class MidiDriver {
 public:
  virtual ~MidiDriver() = default;
  // Each client on the first system of the list that can make it; the reason a client
  // could not be made is in LetzterFehler.
  virtual MidiClients Erzeugen(const MidiAnfrage& anfrage) = 0;
  // What the MIDI system last complained about, "" when nothing went wrong.
  virtual std::string LetzterFehler() = 0;
};

// The installed driver: RtMidi unless a test installs another. Clients made by one driver
// must be gone before another is installed.
MidiDriver& DerMidiTreiber();
void SetzeMidiTreiber(MidiDriver* treiber);  // null restores the RtMidi one

// A MIDI bus inside the program. Both directions see the same ports, named at
// construction: what an output sends on a port reaches every input open on that port at
// once, stamped with the installed clock's time of sending and filtered like RtMidi's input.
// The list of systems is ignored: the bus is always there.
class MidiLoopback : public MidiDriver {
 public:
  explicit MidiLoopback(std::vector<std::string> ports);
  ~MidiLoopback() override;
  MidiClients Erzeugen(const MidiAnfrage& anfrage) override;
  std::string LetzterFehler() override;

  struct Bus;

 private:
  std::shared_ptr<Bus> bus_;
};

// The RtMidi driver: ALSA first, JACK when ALSA cannot make a client.
std::unique_ptr<MidiDriver> RtMidiTreiber();
