// SPDX-License-Identifier: GPL-3.0-or-later
// A microphone that tests feed by hand: samples given to Capture() are what the next level
// check reads; opening fails with whatever `fehler` says; `latenzMs` is the delay it reports.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio_capture.h"

class FakeAudioCapture : public AudioCapture {
 public:
  AufnahmeFehler fehler = AufnahmeFehler::Keiner;
  bool open = false;
  bool running = false;
  int rate = 0;
  int bufferSamples = 0;
  int stops = 0;
  int abfragen = 0;                  // how often it was asked what is waiting
  double latenzMs = 0.0;             // what LatenzMs reports
  std::vector<uint8_t> pending;      // captured, not yet read
  std::vector<std::string> geraete;  // the capture devices offered
  std::string geoeffnet;             // the device the last Oeffnen asked for

  // Appends `count` samples of `value` (128 is silence for unsigned 8-bit).
  void Capture(int count, uint8_t value) { pending.insert(pending.end(), count, value); }

  std::vector<std::string> Geraete() override { return geraete; }
  AufnahmeFehler Oeffnen(int r, int samples) override {
    geoeffnet = Geraet();
    rate = r;
    bufferSamples = samples;
    open = fehler == AufnahmeFehler::Keiner;
    return fehler;
  }
  void Schliessen() override {
    open = false;
    running = false;
  }
  void Start() override { running = open; }
  void Stop() override {
    running = false;
    ++stops;
  }
  int Verfuegbar() override {
    ++abfragen;
    return open ? static_cast<int>(pending.size()) : 0;
  }
  void Lesen(uint8_t* ziel, int anzahl) override {
    anzahl = std::min(anzahl, static_cast<int>(pending.size()));
    std::copy(pending.begin(), pending.begin() + anzahl, ziel);
    pending.erase(pending.begin(), pending.begin() + anzahl);
  }
  double LatenzMs() override { return latenzMs; }
};
