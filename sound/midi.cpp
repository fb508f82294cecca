// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI ports: client states, opening by name, sending notes and queueing what arrives.
// An error of the MIDI system drops that direction's client (state 0), so a broken or
// missing MIDI system costs the MIDI sounds and taps but never the program.
#include "sound/midi.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include "base/ini_class.h"
#include "platform/clock.h"
#include "sound/midi_clients.h"

namespace {

constexpr unsigned kQueueLimit = 100;

template <class Client>
struct Richtung {
  std::unique_ptr<Client> client;
  int zustand = 0;
  std::string offenerPort;
};

Richtung<RtMidiOut> aus;
Richtung<RtMidiIn> ein;
std::deque<MidiMessageTyp> empfangen;
std::vector<MidiSystem> systeme = {MidiSystem::Alsa, MidiSystem::Jack};

// What RtMidi's own thread has received and not yet been taken over: each message with the
// time it arrived on the steady clock.
struct Angekommen {
  MidiMessageTyp nachricht;
  std::chrono::steady_clock::time_point wann;
};
std::mutex eingangSperre;  // held only for a push or a swap
std::vector<Angekommen> eingang;

double MsSeit(std::chrono::steady_clock::time_point wann) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wann).count();
}

// RtMidi's thread: every message is stamped the moment it arrives, so a tap keeps its own
// time however long the program takes to look.
void BeiNachricht(double, std::vector<unsigned char>* bytes, void*) {
  if (!bytes || bytes->empty()) return;
  Angekommen a{{}, std::chrono::steady_clock::now()};
  a.nachricht.Typ = (*bytes)[0] >> 4;
  a.nachricht.Kanal = (*bytes)[0] & 15;
  if (bytes->size() > 1) a.nachricht.Note = (*bytes)[1];
  if (bytes->size() > 2) a.nachricht.Volume = (*bytes)[2];
  std::lock_guard<std::mutex> sperre(eingangSperre);
  if (eingang.size() < kQueueLimit) eingang.push_back(a);
}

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
  unsigned count = 0;
  if (!midi::Guard([&] { count = r.client->getPortCount(); })) {
    Verwerfen(r);
    return 0;
  }
  return count > 0 ? 1 : 0;
}

template <class Client>
std::string ListDevices(Richtung<Client>& r, int i) {
  if (r.zustand < 2 || i < 0) return "";
  unsigned count = 0;
  std::string name;
  const bool ok = midi::Guard([&] {
    count = r.client->getPortCount();
    if (static_cast<unsigned>(i) < count) name = r.client->getPortName(i);
  });
  if (!ok) {
    Verwerfen(r);
    return "";
  }
  return name;
}

template <class Client>
void ClosePort(Richtung<Client>& r) {
  if (!midi::Guard([&] { r.client->closePort(); })) {
    Verwerfen(r);
    return;
  }
  r.zustand = 2;
  r.offenerPort.clear();
}

// Index of the first port called exactly `name`, or -1.
template <class Client>
int FindPort(Richtung<Client>& r, const std::string& name, bool& ok) {
  int found = -1;
  ok = midi::Guard([&] {
    const unsigned count = r.client->getPortCount();
    for (unsigned i = 0; i < count && found < 0; ++i)
      if (r.client->getPortName(i) == name) found = static_cast<int>(i);
  });
  return found;
}

// Opens port `port` and tells whether it still had the name `expected` afterwards. RtMidi
// opens by number, so a port list that changes meanwhile (another program adding or
// removing a port) connects to a neighbour instead.
template <class Client>
bool OpenChecked(Richtung<Client>& r, unsigned port, const std::string& portName, const std::string& expected,
                 bool& same) {
  return midi::Guard([&] {
    r.client->openPort(port, portName);
    same = !expected.empty() && r.client->getPortName(port) == expected;
  });
}

// `beforeOpen` runs just before the port opens (the input sets its filter there, so no
// message slips through under the wrong one).
template <class Client, class Before>
int Auf(Richtung<Client>& r, const std::string& name, const std::string& portName, Before beforeOpen) {
  MIDI::StartUp();
  if (r.zustand == 3) ClosePort(r);
  if (r.zustand != 2) return 0;
  constexpr int kVersuche = 3;
  for (int versuch = 1;; ++versuch) {
    bool ok = false;
    const int byName = FindPort(r, name, ok);
    const unsigned port = byName >= 0 ? static_cast<unsigned>(byName) : 0;
    std::string opened;
    bool same = false;
    ok = ok && midi::Guard([&] {
           beforeOpen(byName >= 0);
           opened = r.client->getPortName(port);
         });
    ok = ok && OpenChecked(r, port, portName, opened, same);
    if (ok && (same || versuch == kVersuche)) {
      r.zustand = 3;
      r.offenerPort = opened;
      return 0;
    }
    if (versuch == kVersuche || !midi::Guard([&] { r.client->closePort(); })) {
      Verwerfen(r);
      return 0;
    }
  }
}

void Warten(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool Senden(std::vector<unsigned char> bytes) {
  if (!midi::Guard([&] { aus.client->sendMessage(&bytes); })) {
    Verwerfen(aus);
    return false;
  }
  return true;
}

}  // namespace

int MIDI::StartUp() {
  midi::JackProbe jack;
  if (aus.zustand == 0) {
    aus.client = midi::CreateOut(systeme, jack, "RtMidi Output Client");
    if (aus.client) {
      aus.zustand = 1;
      if (OutPortExists()) aus.zustand = 2;
    }
  }
  if (ein.zustand == 0) {
    ein.client = midi::CreateIn(systeme, jack, "RtMidi Input Client", kQueueLimit);
    if (ein.client && !midi::Guard([] { ein.client->setCallback(&BeiNachricht); })) Verwerfen(ein);
    if (ein.client) {
      ein.zustand = 1;
      if (InPortExists()) ein.zustand = 2;
    }
  }
  return 0;
}

int MIDI::OutPortExists() { return PortExists(aus); }
int MIDI::InPortExists() { return PortExists(ein); }
std::string MIDI::ListOutDevices(int i) { return ListDevices(aus, i); }
std::string MIDI::ListInDevices(int i) { return ListDevices(ein, i); }

int MIDI::OutAuf(const std::string& name) {
  return Auf(aus, name, "RtMidi Output", [](bool) {});
}

int MIDI::InAuf(const std::string& name) {
  return Auf(ein, name, "RtMidi Input", [](bool byName) {
    // A port chosen by name delivers timing clock and active sensing; the fallback port
    // keeps RtMidi's default of dropping all three kinds.
    if (byName) {
      ein.client->ignoreTypes(true, false, false);
    } else {
      ein.client->ignoreTypes(true, true, true);
    }
  });
}

int MIDI::Send(int Kanal, int Note, int Velocity) {
  if (aus.zustand == 2) OutAuf(IniClass::Lesen("", "MIDI", "MidiOutDevice"));
  if (aus.zustand != 3) return 0;
  Senden({static_cast<unsigned char>((0x8F + Kanal) & 0xFF), static_cast<unsigned char>(Note & 0xFF),
          static_cast<unsigned char>(Velocity & 0xFF)});
  return 0;
}

int MIDI::Receive() {
  if (ein.zustand == 2) InAuf(IniClass::Lesen("", "MIDI", "MidiInDevice"));
  if (ein.zustand != 3) return 0;
  static std::vector<Angekommen> neu;
  {
    std::lock_guard<std::mutex> sperre(eingangSperre);
    neu.swap(eingang);
  }
  // The arrival on the program's clock: now, less the time the message has waited.
  const double jetzt = MillisecsGenau();
  for (Angekommen& a : neu) {
    a.nachricht.Zeit = jetzt - MsSeit(a.wann);
    empfangen.push_back(a.nachricht);
  }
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
  {
    std::lock_guard<std::mutex> sperre(eingangSperre);
    eingang.clear();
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
    if (aus.zustand == 3) midi::Guard([] { aus.client->closePort(); });
    Verwerfen(aus);
  }
  if (ein.zustand > 0) {
    if (ein.zustand == 3) midi::Guard([] { ein.client->closePort(); });
    Verwerfen(ein);
  }
  return 0;
}

int MIDI::OutZustand() { return aus.zustand; }
int MIDI::InZustand() { return ein.zustand; }
std::string MIDI::OutPortName() { return aus.offenerPort; }
std::string MIDI::InPortName() { return ein.offenerPort; }
std::string MIDI::LetzterFehler() { return midi::LastError(); }

void MIDI::SetzeSysteme(const std::vector<MidiSystem>& neu) { systeme = neu; }
