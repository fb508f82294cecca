// SPDX-License-Identifier: GPL-3.0-or-later
// Creating the RtMidi clients: ALSA first, JACK when ALSA cannot make a client (a machine
// without an ALSA sequencer). Nothing RtMidi throws or reports leaves this module.
#include "sound/midi_clients.h"

#include <dlfcn.h>

#include <algorithm>

namespace midi {

bool errorReported = false;

std::string& LastError() {
  static std::string text;
  return text;
}

namespace {

// Warnings (a JACK port that went away, a queue that ran full) do not stop a port;
// everything else does.
void OnError(RtMidiError::Type type, const std::string& text, void*) {
  if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING) return;
  LastError() = text;
  errorReported = true;
}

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

template <class Client, class... Args>
std::unique_ptr<Client> Create(const std::vector<MidiSystem>& systems, JackProbe& jack, const Args&... args) {
  for (MidiSystem system : systems) {
    const RtMidi::Api api = system == MidiSystem::Alsa ? RtMidi::LINUX_ALSA : RtMidi::UNIX_JACK;
    // Asking RtMidi for an API it lacks makes it search all the others on its own.
    if (!Compiled(api)) {
      LastError() = RtMidi::getApiDisplayName(api) + " is not supported by this RtMidi";
      continue;
    }
    if (api == RtMidi::UNIX_JACK && !jack.asked) {
      jack.asked = true;
      jack.runs = JackServerRuns();
    }
    if (api == RtMidi::UNIX_JACK && !jack.runs) {
      LastError() = "No JACK server is running";
      continue;
    }
    try {
      auto client = std::make_unique<Client>(api, args...);
      client->setErrorCallback(&OnError, nullptr);
      return client;
    } catch (const RtMidiError& e) {
      LastError() = e.getMessage();
    } catch (const std::exception& e) {
      LastError() = e.what();
    }
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<RtMidiOut> CreateOut(const std::vector<MidiSystem>& systems, JackProbe& jack,
                                     const std::string& clientName) {
  return Create<RtMidiOut>(systems, jack, clientName);
}

std::unique_ptr<RtMidiIn> CreateIn(const std::vector<MidiSystem>& systems, JackProbe& jack,
                                   const std::string& clientName, unsigned queueLimit) {
  return Create<RtMidiIn>(systems, jack, clientName, queueLimit);
}

}  // namespace midi
