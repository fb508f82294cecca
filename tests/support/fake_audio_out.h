// SPDX-License-Identifier: GPL-3.0-or-later
// An audio output that plays nothing and records every command: drivers chosen, samples
// loaded, sounds started with slot, volume and due time, volume changes and stops. It
// installs itself while it lives.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/audio_out.h"

class FakeAudioOut : public AudioOut {
 public:
  struct Gespielt {
    int slot;
    float volume;
    double dueMs;
    TChannel channel;  // kKeinChannel when the slot was empty
    double barMs;      // kKeinChannel when the slot was empty
  };
  struct Lautstaerke {
    TChannel channel;
    float volume;
  };

  std::vector<std::string> drivers = {"pulseaudio", "alsa", "disk", "dummy"};
  std::vector<std::string> gewaehlt;                 // every SelectDriver argument
  std::vector<std::pair<int, std::string>> geladen;  // every LoadSample (slot, path)
  std::map<int, std::string> slots;                  // what each slot holds now
  std::vector<Gespielt> gespielt;
  std::vector<Lautstaerke> lautstaerken;
  int stopps = 0;
  double leadMs = 0.0;              // what LeadMs answers
  bool oeffnet = true;              // false: SelectDriver fails
  std::vector<std::string> kaputt;  // drivers that never open

  FakeAudioOut() { SetzeAudioAusgabe(this); }
  ~FakeAudioOut() override { SetzeAudioAusgabe(nullptr); }
  FakeAudioOut(const FakeAudioOut&) = delete;
  FakeAudioOut& operator=(const FakeAudioOut&) = delete;

  // Gives every slot a sample, as if loaded, without recording a load.
  void AlleSlotsBelegt() {
    for (int s = 0; s < kSlots; ++s) slots[s] = "sample" + std::to_string(s);
  }

  std::vector<std::string> Drivers() override { return drivers; }
  bool SelectDriver(const std::string& name) override {
    gewaehlt.push_back(name);
    offen_ = oeffnet && std::find(kaputt.begin(), kaputt.end(), name) == kaputt.end();
    return offen_;
  }
  bool IsOpen() override { return offen_; }
  std::string CurrentDriver() override { return offen_ && !gewaehlt.empty() ? gewaehlt.back() : ""; }
  std::string LastError() override { return offen_ ? "" : "no audio here"; }

  bool LoadSample(int slot, const std::string& path) override {
    geladen.emplace_back(slot, path);
    if (slot < 0 || slot >= kSlots) return false;
    slots[slot] = path;
    return true;
  }
  bool HasSample(int slot) override { return slots.count(slot) > 0; }
  void ClearSamples() override { slots.clear(); }

  TChannel Play(int slot, float volume, double dueMs, double barMs = std::nan("")) override {
    const TChannel channel = HasSample(slot) ? ++naechster_ : kKeinChannel;
    gespielt.push_back({slot, volume, dueMs, channel, barMs});
    return channel;
  }
  void SetVolume(TChannel channel, float volume) override { lautstaerken.push_back({channel, volume}); }
  void StopAll() override { ++stopps; }
  double LatencyMs() override { return 25.0; }
  double LeadMs() override { return leadMs; }

 private:
  bool offen_ = false;
  TChannel naechster_ = 0;
};
