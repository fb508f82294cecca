// SPDX-License-Identifier: GPL-3.0-or-later
// The loop-back MIDI bus: named ports that every client sees in both directions. A message
// sent on a port is stamped with the installed clock and handed to the inputs open on that
// port before Senden returns, so whoever drives the clock knows each arrival time exactly.
#include <algorithm>
#include <mutex>

#include "platform/clock.h"
#include "platform/midi_port.h"

namespace midi_loopback {
class LoopIn;
}

struct MidiLoopback::Bus {
  std::mutex sperre;  // clients may be used from more than one thread, as RtMidi's are
  std::vector<std::string> ports;
  std::vector<midi_loopback::LoopIn*> offen;  // the inputs with an open port
  std::string fehler;
};

// Named, not anonymous: the bus above keeps pointers to its inputs.
namespace midi_loopback {

using Bus = MidiLoopback::Bus;

template <class Base>
class LoopClient : public Base {
 public:
  explicit LoopClient(std::shared_ptr<Bus> bus) : bus_(std::move(bus)) {}

  std::optional<unsigned> PortAnzahl() override {
    std::lock_guard<std::mutex> sperre(bus_->sperre);
    return static_cast<unsigned>(bus_->ports.size());
  }
  std::optional<std::string> PortName(unsigned port) override {
    std::lock_guard<std::mutex> sperre(bus_->sperre);
    return port < bus_->ports.size() ? bus_->ports[port] : std::string();
  }
  bool Oeffnen(unsigned port, const std::string&) override {
    std::lock_guard<std::mutex> sperre(bus_->sperre);
    if (port >= bus_->ports.size()) {
      bus_->fehler = "MidiLoopback: there is no port " + std::to_string(port);
      return false;
    }
    port_ = static_cast<int>(port);
    Offen(true);
    return true;
  }
  bool Schliessen() override {
    std::lock_guard<std::mutex> sperre(bus_->sperre);
    port_ = -1;
    Offen(false);
    return true;
  }

  int Port() const { return port_; }

 protected:
  virtual void Offen(bool) {}  // called with the bus locked

  std::shared_ptr<Bus> bus_;
  int port_ = -1;
};

class LoopIn : public LoopClient<MidiIn> {
 public:
  LoopIn(std::shared_ptr<Bus> bus, unsigned limit) : LoopClient(std::move(bus)), limit_(limit) {}
  ~LoopIn() override { Schliessen(); }

  bool Filtern(bool sysex, bool timing, bool sensing) override {
    std::lock_guard<std::mutex> sperre(bus_->sperre);
    sysex_ = sysex, timing_ = timing, sensing_ = sensing;
    return true;
  }
  void Abholen(std::vector<MidiNachricht>& ziel) override {
    std::lock_guard<std::mutex> sperre(bus_->sperre);
    ziel.insert(ziel.end(), eingang_.begin(), eingang_.end());
    eingang_.clear();
  }

  // With the bus locked. The kinds dropped are RtMidi's: system exclusive; time code and
  // timing clock; active sensing.
  void Annehmen(const std::vector<unsigned char>& bytes, double zeit) {
    const unsigned char status = bytes[0];
    if (status == 0xF0 && sysex_) return;
    if ((status == 0xF1 || status == 0xF8) && timing_) return;
    if (status == 0xFE && sensing_) return;
    if (eingang_.size() >= limit_) return;
    MidiNachricht m;
    m.laenge = static_cast<unsigned>(std::min<size_t>(bytes.size(), 3));
    std::copy_n(bytes.begin(), m.laenge, m.bytes.begin());
    m.zeit = zeit;
    eingang_.push_back(m);
  }

 private:
  void Offen(bool offen) override {
    auto& liste = bus_->offen;
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
    if (offen) liste.push_back(this);
  }

  const unsigned limit_;
  bool sysex_ = true, timing_ = true, sensing_ = true;
  std::vector<MidiNachricht> eingang_;
};

class LoopOut : public LoopClient<MidiOut> {
 public:
  using LoopClient::LoopClient;
  bool Senden(const std::vector<unsigned char>& bytes) override {
    if (bytes.empty()) return true;  // nothing to send, as RtMidi only warns
    const double zeit = MillisecsGenau();
    std::lock_guard<std::mutex> sperre(bus_->sperre);
    if (port_ < 0) return true;  // no port: no one listens
    for (LoopIn* in : bus_->offen)
      if (in->Port() == port_) in->Annehmen(bytes, zeit);
    return true;
  }
};

}  // namespace midi_loopback

MidiLoopback::MidiLoopback(std::vector<std::string> ports) : bus_(std::make_shared<Bus>()) {
  bus_->ports = std::move(ports);
}

MidiLoopback::~MidiLoopback() = default;

MidiClients MidiLoopback::Erzeugen(const MidiAnfrage& anfrage) {
  MidiClients clients;
  if (!anfrage.ausgang.empty()) clients.ausgang = std::make_unique<midi_loopback::LoopOut>(bus_);
  if (!anfrage.eingang.empty())
    clients.eingang = std::make_unique<midi_loopback::LoopIn>(bus_, anfrage.limit);
  return clients;
}

std::string MidiLoopback::LetzterFehler() {
  std::lock_guard<std::mutex> sperre(bus_->sperre);
  return bus_->fehler;
}
