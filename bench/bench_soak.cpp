// SPDX-License-Identifier: GPL-3.0-or-later
// Soak run: one hour of practice on the fake clock, every shipped lesson in turn with
// melody and drums on, taps at random moments, the bar repainted at the screen's pace and
// each run ended with its rating report; the lessons are gone through twice, half an hour
// each time. It takes a few minutes and reports the resident memory after the first lesson,
// after the first round (every lesson, bar, pattern and cached file met once) and at the
// end: the last two must stay close, since nothing of a finished run may be kept.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "base/gadget_fabrik_headless.h"
#include "base/mdi_gadgets.h"
#include "bench/bench_home.h"
#include "notation/leinwand.h"
#include "notation/takt_malen.h"
#include "platform/audio_out.h"
#include "platform/files.h"
#include "practice/info_fenster.h"
#include "practice/lauf_werkzeuge.h"
#include "practice/timer_takt.h"
#include "practice/tipp_eingabe.h"
#include "shell/mdi.h"
#include "shell/startup.h"
#include "sound/takt_kette.h"
#include "tests/support/fake_clock.h"

namespace {

int64_t tipps = 0;

// Plays nothing and keeps nothing, so the memory measured is the program's own.
class StilleAusgabe : public AudioOut {
 public:
  std::vector<std::string> Drivers() override { return {"dummy"}; }
  bool SelectDriver(const std::string&) override { return true; }
  bool IsOpen() override { return true; }
  std::string CurrentDriver() override { return "dummy"; }
  std::string LastError() override { return ""; }
  bool LoadSample(int, const std::string&) override { return true; }
  bool HasSample(int) override { return true; }
  void ClearSamples() override {}
  TChannel Play(int, float, double, double) override { return ++kanal_; }
  void SetVolume(TChannel, float) override {}
  void StopAll() override {}
  double LatencyMs() override { return 0; }

  int64_t gespielt() const { return kanal_; }

 private:
  TChannel kanal_ = 0;
};

long RssKiB() {
  std::ifstream status("/proc/self/status");
  std::string zeile;
  while (std::getline(status, zeile)) {
    if (zeile.rfind("VmRSS:", 0) == 0) return std::stol(zeile.substr(6));
  }
  return -1;
}

std::vector<std::string> Lektionen() {
  std::vector<std::string> namen;
  for (const std::string& name : platform::ListFolder(BenutzerPfad)) {
    const std::string gross = name.size() > 4 ? name.substr(name.size() - 4) : "";
    if (gross == ".LSN") namen.push_back(BenutzerPfad + name);
  }
  std::sort(namen.begin(), namen.end());
  return namen;
}

// Practises one lesson for `dauerMs` of fake time: taps at random moments (a third of them
// held longer), a repaint every 20 ms, then the run is ended.
void UebeLektion(FakeClock& uhr, HeadlessInfoFenster& info, const std::string& lektion, int64_t dauerMs,
                 std::mt19937& zufall) {
  AktModus = 4;
  AktDatei = lektion;
  Mdi::StartAls(2, 0);
  info.Schliessen();
  MelodieAn = 1;
  DrumsAn = 1;
  const int64_t ende = uhr.ms + dauerMs;
  int64_t naechsterTipp = uhr.ms + 500;
  int64_t loslassen = -1;
  int tick = 0;
  while (uhr.ms < ende) {
    uhr.ms += 4;
    TimerTakt();
    if (++tick % 5 == 0) MaleTakt();
    if (uhr.ms >= naechsterTipp) {
      TippEingabe('5', 1);
      ++tipps;
      loslassen = uhr.ms + (zufall() % 3 == 0 ? 400 : 40);
      naechsterTipp = uhr.ms + 100 + static_cast<int64_t>(zufall() % 700);
    }
    if (loslassen >= 0 && uhr.ms >= loslassen) {
      TippEingabe('5', 0);
      loslassen = -1;
    }
  }
  LaufWerkzeug(Mdi::TOOL_EXIT);
  info.Schliessen();
}

void BM_EineStundeUeben(benchmark::State& state) {
  FakeClock uhr;
  StilleAusgabe ausgabe;
  SetzeUhr(&uhr);
  SetzeAudioAusgabe(&ausgabe);
  StarteProgramm();
  HeadlessFabrik fabrik;
  HeadlessInfoFenster info;
  platform::Canvas leinwand(1200, 560);
  Mdi::FormLoad(fabrik);
  SetzeLeinwand(&leinwand);
  SetzeInfoFenster(&info);
  std::mt19937 zufall(21);

  const std::vector<std::string> lektionen = Lektionen();
  // TAPPWERK_SOAK_MINUTES shortens (or lengthens) the hour for a quick look.
  const char* minuten = std::getenv("TAPPWERK_SOAK_MINUTES");
  const int64_t stunde = (minuten ? std::max(1, std::atoi(minuten)) : 60) * int64_t{60000};
  constexpr int kRunden = 2;
  const int64_t jeLektion =
      lektionen.empty() ? stunde : stunde / static_cast<int64_t>(kRunden * lektionen.size());
  long rssErsteLektion = 0;
  long rssErsteRunde = 0;
  long rssEnde = 0;
  for (auto _ : state) {
    for (int runde = 0; runde < kRunden; ++runde) {
      for (size_t i = 0; i < lektionen.size(); ++i) {
        UebeLektion(uhr, info, lektionen[i], jeLektion, zufall);
        if (runde == 0 && i == 0) rssErsteLektion = RssKiB();
      }
      if (runde == 0) rssErsteRunde = RssKiB();
    }
    rssEnde = RssKiB();
  }
  state.counters["sounds"] = static_cast<double>(ausgabe.gespielt());
  state.counters["taps"] = static_cast<double>(tipps);
  state.counters["lessons"] = static_cast<double>(lektionen.size());
  state.counters["practised_min"] =
      static_cast<double>(jeLektion * kRunden * static_cast<int64_t>(lektionen.size())) / 60000.0;
  state.counters["rss_first_lesson_KiB"] = static_cast<double>(rssErsteLektion);
  state.counters["rss_first_round_KiB"] = static_cast<double>(rssErsteRunde);
  state.counters["rss_end_KiB"] = static_cast<double>(rssEnde);
  state.counters["rss_second_round_growth_KiB"] = static_cast<double>(rssEnde - rssErsteRunde);

  SetzeInfoFenster(nullptr);
  SetzeLeinwand(nullptr);
  Mdi::Abbauen();
  SetzeAudioAusgabe(nullptr);
  SetzeUhr(nullptr);
}
BENCHMARK(BM_EineStundeUeben)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
