// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI ports: client states, opening by name, sending notes and queueing what arrives.
// The clients come from the installed MIDI driver (platform/midi_port.h). An error of the
// MIDI system drops that direction's client (state 0), so a broken or missing MIDI system
// costs the MIDI sounds and taps but never the program.
#include "sound/midi.h"

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <thread>

#include "base/ini_class.h"

namespace {

constexpr unsigned kQueueLimit = 100;

template <class Client>
struct Richtung {
  std::unique_ptr<Client> client;
  int zustand = 0;
  std::string offenerPort;
};

Richtung<MidiOut> aus;
Richtung<MidiIn> ein;
std::deque<MidiMessageTyp> empfangen;
std::vector<MidiSystem> systeme = {MidiSystem::Alsa, MidiSystem::Jack};

// After an error the client may be in any state; it goes, and the next StartUp makes a new one.
template <class Client>
void Verwerfen(Richtung<Client>& r) {
  r.client.reset();
  r.zustand = 0;
  r.offenerPort.clear();
}

template <class Client>
int PortExists(Richtung<Client>& r) {
  if (!r.client) return 0;
  const std::optional<unsigned> count = r.client->PortAnzahl();
  if (!count) {
    Verwerfen(r);
    return 0;
  }
  return *count > 0 ? 1 : 0;
}

template <class Client>
std::string ListDevices(Richtung<Client>& r, int i) {
  if (r.zustand < 2 || i < 0) return "";
  const std::optional<std::string> name = r.client->PortName(static_cast<unsigned>(i));
  if (!name) {
    Verwerfen(r);
    return "";
  }
  return *name;
}

template <class Client>
void ClosePort(Richtung<Client>& r) {
  if (!r.client->Schliessen()) {
    Verwerfen(r);
    return;
  }
  r.zustand = 2;
  r.offenerPort.clear();
}

// Index of the first port called exactly `name`, -1 when there is none; no value on an error.
template <class Client>
std::optional<int> FindPort(Richtung<Client>& r, const std::string& name) {
  const std::optional<unsigned> count = r.client->PortAnzahl();
  if (!count) return std::nullopt;
  for (unsigned i = 0; i < *count; ++i) {
    const std::optional<std::string> portName = r.client->PortName(i);
    if (!portName) return std::nullopt;
    if (*portName == name) return static_cast<int>(i);
  }
  return -1;
}

// Opens port `port`, whose name was `expected` just before, and tells whether it still has
// that name afterwards. Ports are opened by number, so a port list that changes meanwhile
// (another program adding or removing a port) connects to a neighbour instead.
template <class Client>
bool OpenChecked(Richtung<Client>& r, unsigned port, const std::string& portName, const std::string& expected,
                 bool& same) {
  if (!r.client->Oeffnen(port, portName)) return false;
  const std::optional<std::string> now = r.client->PortName(port);
  if (!now) return false;
  same = !expected.empty() && *now == expected;
  return true;
}

// `beforeOpen` runs just before the port opens (the input sets its filter there, so no
// message slips through under the wrong one); false when it failed.
template <class Client, class Before>
int Auf(Richtung<Client>& r, const std::string& name, const std::string& portName, Before beforeOpen) {
  MIDI::StartUp();
  if (r.zustand == 3) ClosePort(r);
  if (r.zustand != 2) return 0;
  constexpr int kVersuche = 3;
  for (int versuch = 1;; ++versuch) {
    const std::optional<int> byName = FindPort(r, name);
    const unsigned port = byName && *byName >= 0 ? static_cast<unsigned>(*byName) : 0;
    std::optional<std::string> opened;
    bool same = false;
    const bool ok = byName && beforeOpen(*byName >= 0) && (opened = r.client->PortName(port)) &&
                    OpenChecked(r, port, portName, *opened, same);
    if (ok && (same || versuch == kVersuche)) {
      r.zustand = 3;
      r.offenerPort = *opened;
      return 0;
    }
    if (versuch == kVersuche || !r.client->Schliessen()) {
      Verwerfen(r);
      return 0;
    }
  }
}

void Warten(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool Senden(std::vector<unsigned char> bytes) {
  if (!aus.client->Senden(bytes)) {
    Verwerfen(aus);
    return false;
  }
  return true;
}

MidiMessageTyp Nachricht(const MidiNachricht& n) {
  MidiMessageTyp m;
  m.Typ = n.bytes[0] >> 4;
  m.Kanal = n.bytes[0] & 15;
  if (n.laenge > 1) m.Note = n.bytes[1];
  if (n.laenge > 2) m.Volume = n.bytes[2];
  m.Zeit = n.zeit;
  return m;
}

}  // namespace

int MIDI::StartUp() {
  MidiAnfrage anfrage;
  anfrage.systeme = systeme;
  if (aus.zustand == 0) anfrage.ausgang = "RtMidi Output Client";
  if (ein.zustand == 0) anfrage.eingang = "RtMidi Input Client";
  if (anfrage.ausgang.empty() && anfrage.eingang.empty()) return 0;
  anfrage.limit = kQueueLimit;
  MidiClients neu = DerMidiTreiber().Erzeugen(anfrage);
  if (neu.ausgang) {
    aus.client = std::move(neu.ausgang);
    aus.zustand = 1;
    if (OutPortExists()) aus.zustand = 2;
  }
  if (neu.eingang) {
    ein.client = std::move(neu.eingang);
    ein.zustand = 1;
    if (InPortExists()) ein.zustand = 2;
  }
  return 0;
}

int MIDI::OutPortExists() { return PortExists(aus); }
int MIDI::InPortExists() { return PortExists(ein); }
std::string MIDI::ListOutDevices(int i) { return ListDevices(aus, i); }
std::string MIDI::ListInDevices(int i) { return ListDevices(ein, i); }

int MIDI::OutAuf(const std::string& name) {
  return Auf(aus, name, "RtMidi Output", [](bool) { return true; });
}

int MIDI::InAuf(const std::string& name) {
  return Auf(ein, name, "RtMidi Input", [](bool byName) {
    // A port chosen by name delivers timing clock and active sensing; the fallback port
    // keeps the default of dropping all three kinds.
    return byName ? ein.client->Filtern(true, false, false) : ein.client->Filtern(true, true, true);
  });
}

int MIDI::Send(int Kanal, int Note, int Velocity) {
  if (aus.zustand == 2) OutAuf(IniClass::Lesen("", "MIDI", "MidiOutDevice"));
  if (aus.zustand != 3) return 0;
  Senden({static_cast<unsigned char>((0x8F + Kanal) & 0xFF), static_cast<unsigned char>(Note & 0xFF),
          static_cast<unsigned char>(Velocity & 0xFF)});
  return 0;
}

// Takes over everything that arrived: each message keeps the time it arrived, so neither
// the moment of this call nor the messages ahead of it delay a tap.
int MIDI::Receive() {
  if (ein.zustand == 2) InAuf(IniClass::Lesen("", "MIDI", "MidiInDevice"));
  if (ein.zustand != 3) return 0;
  static std::vector<MidiNachricht> neu;
  ein.client->Abholen(neu);
  for (const MidiNachricht& n : neu)
    if (n.laenge > 0) empfangen.push_back(Nachricht(n));
  neu.clear();
  return 0;
}

int MIDI::IsAnyMessage() { return static_cast<int>(empfangen.size()); }

MidiMessageTyp MIDI::GetNextMessage() {
  MidiMessageTyp m;
  if (!empfangen.empty()) {
    m = empfangen.front();
    empfangen.pop_front();
  }
  return m;
}

int MIDI::Stop() {
  empfangen.clear();
  if (ein.client) {
    std::vector<MidiNachricht> vergessen;
    ein.client->Abholen(vergessen);
  }
  if (aus.zustand > 2) AllNotesOff();
  if (aus.zustand > 2) ClosePort(aus);
  if (ein.zustand > 2) ClosePort(ein);
  return 0;
}

int MIDI::AllNotesOff() {
  if (aus.zustand != 3) return 0;
  // The pauses let notes still on their way arrive before, and the controllers leave the
  // output before the port is closed.
  Warten(100);
  for (int c = 0; c < 16; ++c)
    if (!Senden({static_cast<unsigned char>(0xB0 + c), 123, 0})) return 0;
  Warten(100);
  return 0;
}

int MIDI::Close() {
  if (aus.zustand > 0) {
    if (aus.zustand == 3) aus.client->Schliessen();
    Verwerfen(aus);
  }
  if (ein.zustand > 0) {
    if (ein.zustand == 3) ein.client->Schliessen();
    Verwerfen(ein);
  }
  return 0;
}

int MIDI::OutZustand() { return aus.zustand; }
int MIDI::InZustand() { return ein.zustand; }
std::string MIDI::OutPortName() { return aus.offenerPort; }
std::string MIDI::InPortName() { return ein.offenerPort; }
std::string MIDI::LetzterFehler() { return DerMidiTreiber().LetzterFehler(); }

void MIDI::SetzeSysteme(const std::vector<MidiSystem>& neu) { systeme = neu; }
