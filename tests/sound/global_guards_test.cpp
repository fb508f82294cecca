// SPDX-License-Identifier: GPL-3.0-or-later
// The guards of tests/support put the microphone capture, the MIDI systems, the MIDI driver
// and the MIDI queue back when a test stops at a failed ASSERT, not only when it runs to
// its end.
#include "support/global_guards.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/audio_capture.h"
#include "platform/midi_port.h"
#include "sound/midi.h"
#include "support/fake_audio_capture.h"
#include "support/temp_home.h"

namespace {

// Tells which systems MIDI asks for; makes no clients.
class AskedSystems : public MidiDriver {
 public:
  MidiClients Erzeugen(const MidiAnfrage& anfrage) override {
    systems = anfrage.systeme;
    return {};
  }
  std::string LetzterFehler() override { return ""; }
  std::vector<MidiSystem> systems;
};

FakeAudioCapture& StrayCapture() {
  static FakeAudioCapture capture;
  return capture;
}

MidiLoopback& StrayBus() {
  static MidiLoopback bus({"Pad"});
  return bus;
}

// A test body that sets everything and stops half-way, a message still queued.
void StopsEarly() {
  AudioCaptureGuard aufnahme(&StrayCapture());
  MidiSystemsGuard systeme({MidiSystem::Jack});
  MidiDriverGuard treiber(&StrayBus());
  MIDI::InAuf("Pad");
  MidiClients pad = StrayBus().Erzeugen({{}, "Pad", "", 0});
  pad.ausgang->Oeffnen(0, "Pad");
  pad.ausgang->Senden({0x90, 0x3C, 0x64});
  MIDI::Receive();
  ASSERT_EQ(MIDI::IsAnyMessage(), 0) << "stops here";
}

class GlobalGuardsTest : public TempHome {};

TEST_F(GlobalGuardsTest, AFailedAssertionStillPutsEverythingBack) {
  EXPECT_FATAL_FAILURE(StopsEarly(), "stops here");
  EXPECT_NE(&DieAudioAufnahme(), &StrayCapture());
  EXPECT_NE(&DerMidiTreiber(), &StrayBus());
  EXPECT_EQ(MIDI::InZustand(), 0);
  EXPECT_EQ(MIDI::IsAnyMessage(), 0);

  AskedSystems asked;
  MidiDriverGuard treiber(&asked);
  MIDI::StartUp();
  EXPECT_EQ(asked.systems, (std::vector<MidiSystem>{MidiSystem::Alsa, MidiSystem::Jack}));
}

}  // namespace
