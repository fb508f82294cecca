// SPDX-License-Identifier: GPL-3.0-or-later
// MIDI ports against a real MIDI bus: a JACK server (scripts/test starts one with the dummy
// driver) and a second RtMidi client with virtual ports that plays the instrument.
#include "sound/midi.h"

#include <RtMidi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "base/api_class.h"
#include "base/ini_class.h"
#include "platform/clock.h"
#include "support/fake_clock.h"
#include "support/global_guards.h"
#include "support/temp_home.h"

namespace {

using Bytes = std::vector<unsigned char>;
using namespace std::chrono_literals;

const std::vector<MidiSystem> kDefaultSystems = {MidiSystem::Alsa, MidiSystem::Jack};
const char* const kNoConnection = "the JACK connection never carried a message";

// The other end of the cable. Its client names carry the process id: ctest runs the tests of
// this file side by side, all on the same JACK server.
class Peer {
 public:
  explicit Peer(const std::string& tag)
      : name_("tw-" + tag + "-" + std::to_string(::getpid())),
        in_(RtMidi::UNIX_JACK, name_ + "-in", 100),
        out_(RtMidi::UNIX_JACK, name_ + "-out") {
    in_.ignoreTypes(false, false, false);
    in_.openVirtualPort("loop-in");
    out_.openVirtualPort("loop-out");
  }
  // The port the program's output connects to, and the one its input listens to.
  std::string InPort() const { return name_ + "-in:loop-in"; }
  std::string OutPort() const { return name_ + "-out:loop-out"; }

  void Send(Bytes bytes) { out_.sendMessage(&bytes); }

  // Waits until `count` messages have arrived (or `wait` passed), then a little longer to
  // catch any that should not be there.
  std::vector<Bytes> Collect(size_t count, std::chrono::milliseconds wait = 2s) {
    std::vector<Bytes> got;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (got.size() < count && std::chrono::steady_clock::now() < deadline) Drain(got);
    const auto settle = std::chrono::steady_clock::now() + 60ms;
    while (std::chrono::steady_clock::now() < settle) Drain(got);
    return got;
  }

 private:
  void Drain(std::vector<Bytes>& got) {
    Bytes m;
    for (in_.getMessage(&m); !m.empty(); in_.getMessage(&m)) got.push_back(m);
    std::this_thread::sleep_for(2ms);
  }

  std::string name_;
  RtMidiIn in_;
  RtMidiOut out_;
};

// Receives until `count` messages are queued or `wait` passed.
void ReceiveUntil(int count, std::chrono::milliseconds wait = 2s) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (MIDI::IsAnyMessage() < count && std::chrono::steady_clock::now() < deadline) {
    MIDI::Receive();
    std::this_thread::sleep_for(2ms);
  }
}

// JACK makes a new connection live only when its graph changes, a few cycles after the
// port opened on a busy machine; what is sent before then is lost. These wait until a
// harmless message gets through and then forget it.
bool OutputReaches(Peer& peer) {
  for (int i = 0; i < 100; ++i) {
    MIDI::Send(16, 0, 0);  // a note-off on channel 16
    if (!peer.Collect(1, 20ms).empty()) return true;
  }
  return false;
}

bool InputHears(Peer& peer) {
  bool heard = false;
  for (int i = 0; i < 100 && !heard; ++i) {
    peer.Send({0xBF, 0x7B, 0x00});
    ReceiveUntil(1, 20ms);
    heard = MIDI::IsAnyMessage() > 0;
  }
  std::this_thread::sleep_for(60ms);
  for (int i = 0; i < 100; ++i) MIDI::Receive();
  while (MIDI::IsAnyMessage() > 0) MIDI::GetNextMessage();
  return heard;
}

void Forget() {
  MIDI::Close();
  while (MIDI::IsAnyMessage() > 0) MIDI::GetNextMessage();
}

void SetDevice(const std::string& key, const std::string& name) {
  std::filesystem::create_directories(ApiClass::AppPfad());
  ASSERT_EQ(IniClass::Schreiben("", "MIDI", key, name), 0) << IniClass::LetzterFehler();
}

class MidiJackTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    Forget();
    systeme_.Set({MidiSystem::Jack});
    MIDI::StartUp();
    if (MIDI::OutZustand() == 0) {
      GTEST_SKIP() << "no JACK server could be reached (" << MIDI::LetzterFehler()
                   << "); scripts/test starts one: jackd --no-realtime -d dummy -r 48000";
    }
    peer_ = std::make_unique<Peer>("peer");
    // Created again now that the peer's ports exist, so both directions are ready to open.
    Forget();
    MIDI::StartUp();
    ASSERT_EQ(MIDI::OutZustand(), 2);
    ASSERT_EQ(MIDI::InZustand(), 2);
  }
  void TearDown() override {
    Forget();
    peer_.reset();
    TempHome::TearDown();
  }

  MidiSystemsGuard systeme_;
  std::unique_ptr<Peer> peer_;
};

TEST_F(MidiJackTest, SendOpensTheConfiguredPortAndSendsNoteOnBytes) {
  SetDevice("MidiOutDevice", peer_->InPort());
  MIDI::Send(16, 0, 0);  // the first send opens the port named in the settings
  EXPECT_EQ(MIDI::OutZustand(), 3);
  EXPECT_EQ(MIDI::OutPortName(), peer_->InPort());
  ASSERT_TRUE(OutputReaches(*peer_)) << kNoConnection;
  MIDI::Send(10, 42, 90);
  MIDI::Send(1, 60, 0);  // velocity 0 is the note-off
  EXPECT_EQ(peer_->Collect(2), (std::vector<Bytes>{{0x99, 0x2A, 0x5A}, {0x90, 0x3C, 0x00}}));
}

TEST_F(MidiJackTest, ReceivedMessagesAreQueuedOneByOneInOrder) {
  SetDevice("MidiInDevice", peer_->OutPort());
  MIDI::Receive();  // the first poll opens the port named in the settings
  ASSERT_EQ(MIDI::InZustand(), 3);
  EXPECT_EQ(MIDI::InPortName(), peer_->OutPort());
  ASSERT_TRUE(InputHears(*peer_)) << kNoConnection;

  peer_->Send({0x80, 0x3C, 0x40});
  peer_->Send({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});  // system exclusive: dropped
  peer_->Send({0xFE});                                // active sensing: delivered by a port opened by name
  peer_->Send({0xC0, 0x05});
  ReceiveUntil(3);
  std::this_thread::sleep_for(60ms);
  for (int i = 0; i < 5; ++i) MIDI::Receive();  // nothing more may turn up

  ASSERT_EQ(MIDI::IsAnyMessage(), 3);
  struct Expected {
    int typ, kanal, note, volume;
  };
  for (const Expected e : {Expected{8, 0, 60, 64}, Expected{15, 14, 0, 0}, Expected{12, 0, 5, 0}}) {
    const MidiMessageTyp m = MIDI::GetNextMessage();
    EXPECT_EQ(m.Typ, e.typ);
    EXPECT_EQ(m.Kanal, e.kanal);
    EXPECT_EQ(m.Note, e.note);
    EXPECT_EQ(m.Volume, e.volume);
  }
  EXPECT_EQ(MIDI::IsAnyMessage(), 0);
  EXPECT_EQ(MIDI::GetNextMessage().Typ, 0);
}

TEST_F(MidiJackTest, StopSilencesClosesAndTheNextSendUsesTheCurrentSetting) {
  Peer second("second");
  SetDevice("MidiOutDevice", peer_->InPort());
  SetDevice("MidiInDevice", peer_->OutPort());
  MIDI::Send(16, 0, 0);
  ASSERT_TRUE(OutputReaches(*peer_)) << kNoConnection;
  MIDI::Receive();
  ASSERT_TRUE(InputHears(*peer_)) << kNoConnection;
  MIDI::Send(1, 60, 100);
  peer_->Send({0x90, 0x40, 0x50});
  ReceiveUntil(1);
  ASSERT_EQ(MIDI::IsAnyMessage(), 1);

  MIDI::Stop();
  EXPECT_EQ(MIDI::IsAnyMessage(), 0);
  EXPECT_EQ(MIDI::OutZustand(), 2);
  EXPECT_EQ(MIDI::InZustand(), 2);
  std::vector<Bytes> expected = {{0x90, 0x3C, 0x64}};
  for (unsigned char c = 0; c < 16; ++c) expected.push_back({static_cast<unsigned char>(0xB0 + c), 123, 0});
  EXPECT_EQ(peer_->Collect(17), expected);

  SetDevice("MidiOutDevice", second.InPort());
  MIDI::Send(16, 0, 0);
  EXPECT_EQ(MIDI::OutPortName(), second.InPort());
  ASSERT_TRUE(OutputReaches(second)) << kNoConnection;
  MIDI::Send(2, 62, 100);
  EXPECT_EQ(second.Collect(1), (std::vector<Bytes>{{0x91, 0x3E, 0x64}}));
  EXPECT_TRUE(peer_->Collect(0).empty());
}

TEST_F(MidiJackTest, AMissingPortNameOpensPortZero) {
  // Other tests may add or remove ports meanwhile; a list that stayed the same around the
  // open tells which port 0 was.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::string outBefore = MIDI::ListOutDevices(0);
    const std::string inBefore = MIDI::ListInDevices(0);
    MIDI::OutAuf("No such port");
    MIDI::InAuf("");
    if (outBefore != MIDI::ListOutDevices(0) || inBefore != MIDI::ListInDevices(0)) continue;
    EXPECT_EQ(MIDI::OutZustand(), 3);
    EXPECT_EQ(MIDI::InZustand(), 3);
    EXPECT_EQ(MIDI::OutPortName(), outBefore);
    EXPECT_EQ(MIDI::InPortName(), inBefore);
    EXPECT_FALSE(outBefore.empty());
    return;
  }
  FAIL() << "the port list never stayed still";
}

TEST_F(MidiJackTest, WithoutAnAlsaSequencerTheJackClientsAreUsed) {
  if (std::filesystem::exists("/dev/snd/seq")) GTEST_SKIP() << "this machine has an ALSA sequencer";
  Forget();
  systeme_.Set(kDefaultSystems);
  MIDI::StartUp();
  EXPECT_EQ(MIDI::OutZustand(), 2);
  EXPECT_EQ(MIDI::InZustand(), 2);
  SetDevice("MidiOutDevice", peer_->InPort());
  MIDI::Send(16, 0, 0);
  ASSERT_TRUE(OutputReaches(*peer_)) << kNoConnection;
  MIDI::Send(10, 42, 90);
  EXPECT_EQ(peer_->Collect(1), (std::vector<Bytes>{{0x99, 0x2A, 0x5A}}));
}

class MidiWithoutSystemTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    Forget();
    if (const char* server = std::getenv("JACK_DEFAULT_SERVER")) saved_ = server;
    ::setenv("JACK_DEFAULT_SERVER", "tappwerk-no-such-server", 1);
  }
  void TearDown() override {
    Forget();
    if (saved_) {
      ::setenv("JACK_DEFAULT_SERVER", saved_->c_str(), 1);
    } else {
      ::unsetenv("JACK_DEFAULT_SERVER");
    }
    TempHome::TearDown();
  }
  MidiSystemsGuard systeme_;
  std::optional<std::string> saved_;
};

TEST_F(MidiWithoutSystemTest, NoMidiSystemLeavesBothDirectionsWithoutAPort) {
  // No JACK server of that name, and on machines without an ALSA sequencer no ALSA client.
  std::vector<MidiSystem> systems = {MidiSystem::Jack};
  if (!std::filesystem::exists("/dev/snd/seq")) systems.insert(systems.begin(), MidiSystem::Alsa);
  systeme_.Set(systems);
  SetDevice("MidiOutDevice", "Some Synth");

  MIDI::StartUp();
  EXPECT_EQ(MIDI::OutZustand(), 0);
  EXPECT_EQ(MIDI::InZustand(), 0);
  EXPECT_FALSE(MIDI::LetzterFehler().empty());
  EXPECT_EQ(MIDI::OutPortExists(), 0);
  EXPECT_EQ(MIDI::ListOutDevices(0), "");
  EXPECT_EQ(MIDI::ListInDevices(0), "");
  MIDI::OutAuf("Some Synth");
  MIDI::InAuf("");
  MIDI::Send(10, 42, 90);
  MIDI::Receive();
  MIDI::AllNotesOff();
  MIDI::Stop();
  EXPECT_EQ(MIDI::OutZustand(), 0);
  EXPECT_EQ(MIDI::InZustand(), 0);
  EXPECT_EQ(MIDI::IsAnyMessage(), 0);
  EXPECT_EQ(MIDI::GetNextMessage().Typ, 0);
  MIDI::Close();
}

// The same ports over the loop-back bus, on a fake clock: every message keeps the clock time
// it was sent at, and what the input lets through depends on how its port was found.
class MidiLoopbackTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    SetzeUhr(&clock_);
  }
  void TearDown() override {
    SetzeUhr(nullptr);
    TempHome::TearDown();
  }

  // The messages queued so far, oldest first.
  static std::vector<MidiMessageTyp> Queued() {
    std::vector<MidiMessageTyp> got;
    while (MIDI::IsAnyMessage() > 0) got.push_back(MIDI::GetNextMessage());
    return got;
  }

  FakeClock clock_;
  MidiLoopback bus_{{"Synth", "Pad"}};
  MidiDriverGuard treiber_{&bus_};
  // The other end: a pad playing into the bus, and a synth listening on it.
  MidiClients other_ = bus_.Erzeugen({{}, "Pad", "Synth", 100});
};

TEST_F(MidiLoopbackTest, EachMessageKeepsTheClockTimeItWasSentAt) {
  SetDevice("MidiInDevice", "Pad");
  SetDevice("MidiOutDevice", "Synth");
  MIDI::StartUp();
  MIDI::Receive();  // the first poll opens the port named in the settings
  ASSERT_EQ(MIDI::InPortName(), "Pad");
  ASSERT_TRUE(other_.ausgang->Oeffnen(1, "Pad"));
  ASSERT_TRUE(other_.eingang->Oeffnen(0, "Synth"));

  clock_.ms = 5000;
  other_.ausgang->Senden({0xF8});                    // timing clock: delivered on a port chosen by name
  other_.ausgang->Senden({0xF0, 0x7E, 0x7F, 0xF7});  // system exclusive: dropped
  clock_.ms = 5003;
  other_.ausgang->Senden({0x99, 0x26, 0x64});
  clock_.ms = 5090;
  MIDI::Receive();
  const std::vector<MidiMessageTyp> got = Queued();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].Typ, 15);
  EXPECT_EQ(got[0].Kanal, 8);
  EXPECT_EQ(got[0].Zeit, 5000.0);
  EXPECT_EQ(got[1].Typ, 9);
  EXPECT_EQ(got[1].Note, 0x26);
  EXPECT_EQ(got[1].Zeit, 5003.0);

  MIDI::Send(10, 42, 90);
  std::vector<MidiNachricht> heard;
  other_.eingang->Abholen(heard);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].bytes, (std::array<unsigned char, 3>{0x99, 0x2A, 0x5A}));
  EXPECT_EQ(heard[0].zeit, 5090.0);

  // What is not taken waits, up to 100 messages.
  for (int i = 0; i < 120; ++i) other_.ausgang->Senden({0x80, 0x3C, 0x40});
  MIDI::Receive();
  EXPECT_EQ(MIDI::IsAnyMessage(), 100);
}

TEST_F(MidiLoopbackTest, ThePortZeroFallbackDropsClockAndSensing) {
  MIDI::InAuf("No such port");
  ASSERT_EQ(MIDI::InPortName(), "Synth");
  ASSERT_TRUE(other_.ausgang->Oeffnen(0, "Synth"));
  other_.ausgang->Senden({0xF8});
  other_.ausgang->Senden({0xFE});
  other_.ausgang->Senden({0xC0, 0x05});
  MIDI::Receive();
  const std::vector<MidiMessageTyp> got = Queued();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Typ, 12);
  EXPECT_EQ(got[0].Note, 5);
}

}  // namespace

// A drum kit sends note-offs and controllers in bursts. Every message is stamped when it
// arrives, not when the program looks: one look takes the whole burst, and the note-on at
// its end keeps the time it came, although the look came 80 ms later.
TEST_F(MidiJackTest, ABurstIsTakenWholeAndEachMessageKeepsItsArrivalTime) {
  SetDevice("MidiInDevice", peer_->OutPort());
  MIDI::Receive();
  ASSERT_EQ(MIDI::InZustand(), 3);
  ASSERT_TRUE(InputHears(*peer_)) << kNoConnection;

  const double gesendet = MillisecsGenau();
  for (int i = 0; i < 20; ++i) peer_->Send({0x89, static_cast<unsigned char>(36 + i), 0x40});
  peer_->Send({0xB9, 0x04, 0x7F});
  peer_->Send({0x99, 0x26, 0x64});
  std::this_thread::sleep_for(80ms);
  const double geschaut = MillisecsGenau();
  MIDI::Receive();

  ASSERT_EQ(MIDI::IsAnyMessage(), 22);
  MidiMessageTyp letzte;
  while (MIDI::IsAnyMessage() > 0) letzte = MIDI::GetNextMessage();
  EXPECT_EQ(letzte.Typ, 9);
  EXPECT_EQ(letzte.Note, 0x26);
  EXPECT_GE(letzte.Zeit, gesendet);
  // JACK's dummy driver hands MIDI on once per period (21 ms at 1024 frames).
  EXPECT_LT(letzte.Zeit, gesendet + 50.0);
  EXPECT_LT(letzte.Zeit, geschaut - 25.0);
}
