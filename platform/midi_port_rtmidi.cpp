// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI clients on RtMidi: ALSA first, JACK when ALSA cannot make a client (a machine
// without an ALSA sequencer). Nothing RtMidi throws or reports leaves this file: a call
// that fails answers false and leaves the text for LetzterFehler.
#include <RtMidi.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "platform/clock.h"
#include "platform/midi_port.h"

namespace {

std::string letzterFehler;
bool fehlerGemeldet = false;  // set by the error callback of every client made here

// Warnings (a JACK port that went away, a queue that ran full) do not stop a port;
// everything else does.
void BeiFehler(RtMidiError::Type type, const std::string& text, void*) {
  if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING) return;
  letzterFehler = text;
  fehlerGemeldet = true;
}

// Runs one RtMidi call. False when it threw or reported an error through the callback.
template <class F>
bool Guard(F&& call) {
  fehlerGemeldet = false;
  try {
    call();
  } catch (const RtMidiError& e) {
    letzterFehler = e.getMessage();
    return false;
  } catch (const std::exception& e) {
    letzterFehler = e.what();
    return false;
  }
  return !fehlerGemeldet;
}

template <class Base, class Rt>
class RtClient : public Base {
 public:
  explicit RtClient(std::unique_ptr<Rt> rt) : rt_(std::move(rt)) {}

  std::optional<unsigned> PortAnzahl() override {
    unsigned count = 0;
    if (!Guard([&] { count = rt_->getPortCount(); })) return std::nullopt;
    return count;
  }
  std::optional<std::string> PortName(unsigned port) override {
    std::string name;
    if (!Guard([&] {
          if (port < rt_->getPortCount()) name = rt_->getPortName(port);
        }))
      return std::nullopt;
    return name;
  }
  bool Oeffnen(unsigned port, const std::string& eigenerName) override {
    return Guard([&] { rt_->openPort(port, eigenerName); });
  }
  bool Schliessen() override {
    return Guard([&] { rt_->closePort(); });
  }

 protected:
  std::unique_ptr<Rt> rt_;
};

class RtOut : public RtClient<MidiOut, RtMidiOut> {
 public:
  using RtClient::RtClient;
  bool Senden(const std::vector<unsigned char>& bytes) override {
    std::vector<unsigned char> kopie = bytes;  // RtMidi takes a pointer to a mutable vector
    return Guard([&] { rt_->sendMessage(&kopie); });
  }
};

// Every message is stamped on RtMidi's own thread the moment it arrives, so a tap keeps its
// own time however long the program takes to look.
class RtIn : public RtClient<MidiIn, RtMidiIn> {
 public:
  RtIn(std::unique_ptr<RtMidiIn> rt, unsigned limit) : RtClient(std::move(rt)), limit_(limit) {
    eingang_.reserve(limit);
  }
  // RtMidi's thread must be gone before the queue it fills.
  ~RtIn() override { rt_.reset(); }

  bool Anmelden() {
    return Guard([&] { rt_->setCallback(&BeiNachricht, this); });
  }
  bool Filtern(bool sysex, bool timing, bool sensing) override {
    return Guard([&] { rt_->ignoreTypes(sysex, timing, sensing); });
  }

  void Abholen(std::vector<MidiNachricht>& ziel) override {
    {
      std::lock_guard<std::mutex> sperre(sperre_);
      neu_.swap(eingang_);
    }
    // The arrival on the program's clock: now, less the time the message has waited.
    const double jetzt = MillisecsGenau();
    const auto steadyJetzt = std::chrono::steady_clock::now();
    for (const Angekommen& a : neu_) {
      MidiNachricht m = a.nachricht;
      m.zeit = jetzt - std::chrono::duration<double, std::milli>(steadyJetzt - a.wann).count();
      ziel.push_back(m);
    }
    neu_.clear();
  }

 private:
  struct Angekommen {
    MidiNachricht nachricht;
    std::chrono::steady_clock::time_point wann;
  };

  static void BeiNachricht(double, std::vector<unsigned char>* bytes, void* self) {
    if (!bytes || bytes->empty()) return;
    auto* in = static_cast<RtIn*>(self);
    Angekommen a{{}, std::chrono::steady_clock::now()};
    a.nachricht.laenge = static_cast<unsigned>(std::min<size_t>(bytes->size(), 3));
    std::copy_n(bytes->begin(), a.nachricht.laenge, a.nachricht.bytes.begin());
    std::lock_guard<std::mutex> sperre(in->sperre_);
    if (in->eingang_.size() < in->limit_) in->eingang_.push_back(a);
  }

  const unsigned limit_;
  std::mutex sperre_;  // held only for a push or a swap
  std::vector<Angekommen> eingang_;
  std::vector<Angekommen> neu_;  // only touched by Abholen
};

// RtMidi's JACK client does not throw when no server runs: it keeps a dead client that
// leaks on every later call. So the server is asked first, through libjack itself, which
// RtMidi has already loaded.
bool JackServerRuns() {
  static void* lib = ::dlopen("libjack.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!lib) return false;
  using OpenFn = void* (*)(const char*, int, int*, ...);
  using CloseFn = int (*)(void*);
  auto open = reinterpret_cast<OpenFn>(::dlsym(lib, "jack_client_open"));
  auto close = reinterpret_cast<CloseFn>(::dlsym(lib, "jack_client_close"));
  if (!open || !close) return false;
  constexpr int kNoStartServer = 0x01;  // never spawn a server behind the user's back
  int status = 0;
  void* client = open("Tappwerk probe", kNoStartServer, &status);
  if (!client) return false;
  close(client);
  return true;
}

bool Compiled(RtMidi::Api api) {
  std::vector<RtMidi::Api> apis;
  RtMidi::getCompiledApi(apis);
  return std::find(apis.begin(), apis.end(), api) != apis.end();
}

// Whether a JACK server answers, asked at most once for the clients made together.
struct JackProbe {
  bool asked = false;
  bool runs = false;
};

template <class Rt, class... Args>
std::unique_ptr<Rt> Create(const std::vector<MidiSystem>& systems, JackProbe& jack, const Args&... args) {
  for (MidiSystem system : systems) {
    const RtMidi::Api api = system == MidiSystem::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
    // Asking RtMidi for an API it lacks makes it search all the others on its own.
    if (!Compiled(api)) {
      letzterFehler = RtMidi::getApiDisplayName(api) + " is not supported by this RtMidi";
      continue;
    }
    if (api == RtMidi::UNIX_JACK && !jack.asked) {
      jack.asked = true;
      jack.runs = JackServerRuns();
    }
    if (api == RtMidi::UNIX_JACK && !jack.runs) {
      letzterFehler = "No JACK server is running";
      continue;
    }
    try {
      auto client = std::make_unique<Rt>(api, args...);
      client->setErrorCallback(&BeiFehler, nullptr);
      return client;
    } catch (const RtMidiError& e) {
      letzterFehler = e.getMessage();
    } catch (const std::exception& e) {
      letzterFehler = e.what();
    }
  }
  return nullptr;
}

class RtMidiDriver : public MidiDriver {
 public:
  MidiClients Erzeugen(const MidiAnfrage& anfrage) override {
    MidiClients clients;
    JackProbe jack;
    if (!anfrage.ausgang.empty()) {
      if (auto rt = Create<RtMidiOut>(anfrage.systeme, jack, anfrage.ausgang))
        clients.ausgang = std::make_unique<RtOut>(std::move(rt));
    }
    if (!anfrage.eingang.empty()) {
      if (auto rt = Create<RtMidiIn>(anfrage.systeme, jack, anfrage.eingang, anfrage.limit)) {
        auto in = std::make_unique<RtIn>(std::move(rt), anfrage.limit);
        if (in->Anmelden()) clients.eingang = std::move(in);
      }
    }
    return clients;
  }
  std::string LetzterFehler() override { return letzterFehler; }
};

}  // namespace

std::unique_ptr<MidiDriver> RtMidiTreiber() { return std::make_unique<RtMidiDriver>(); }
