// SPDX-License-Identifier: GPL-3.0-or-later
// How close a key tap's time comes to the moment the key went down. The real main window
// practises a bar of sixteenths (so the canvas repaints on every tick) while a second
// thread presses a digit key through XTest, reading the monotonic clock just before each
// request. Each press is compared with the stamp the program gives it (the window system's
// event time mapped onto the program's clock) and with the time its handler ran, truncated
// to whole ms (how keys were stamped before). Needs an X server: bench/key_stamps.sh runs it
// under Xvfb.
//   bench_key_stamps [PRESSES]
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/gadget_fabrik.h"
#include "platform/clock.h"
#include "practice/lauf_flags.h"
#include "practice/schuss_typ.h"
#include "shell/datei_oeffnen.h"
#include "shell/startup.h"
#include "ui/haupt_fenster.h"
#include "ui/main_window.h"

// Last: Xlib's macros (None, KeyPress, Bool, ...) would break the Qt headers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

struct Gesehen {
  int taste;       // the key's code, '0' .. '9'
  double stempel;  // the time the program gives the tap
  double handler;  // when the handler ran
};

struct Gesendet {
  int taste;
  double zeit;       // just before the request
  double antwortMs;  // until the X server had handled it
};

// Sixteen sixteenths in 4/4 at tempo 120: the busiest picture a plain bar makes.
std::string SchreibeTakt(const std::string& ordner) {
  std::string text = "Format=vx-tw-v01\r\nMetrum=4|0|4\r\nRaster=24|120|0\r\nGewicht=0|0|0|0\r\n";
  for (int i = 0; i < 16; ++i) text += "Note=" + std::to_string(6 * i) + "|1|6|2|0|1\r\n";
  const std::string pfad = ordner + "/Sechzehntel.tkt";
  std::ofstream(pfad, std::ios::binary) << text;
  return pfad;
}

// Presses and releases the digit keys in turn, `anzahl` times at uneven gaps (so the presses
// do not lock onto the tick), the pointer over the window. Ten keys in turn tell the presses
// apart even when a handler runs a press or two late.
void Tippen(int anzahl, int x, int y, std::vector<Gesendet>& gesendet, std::atomic<bool>& fertig) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "bench_key_stamps: no X display\n");
    fertig = true;
    return;
  }
  XTestFakeMotionEvent(display, -1, x, y, 0);
  XFlush(display);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::mt19937 zufall(7);
  std::uniform_int_distribution<int> pause(90, 160);
  for (int i = 0; i < anzahl; ++i) {
    const int ziffer = '0' + i % 10;
    const KeyCode taste = XKeysymToKeycode(display, XK_0 + i % 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(zufall)));
    const double jetzt = MillisecsGenau();
    XTestFakeKeyEvent(display, taste, True, 0);
    XSync(display, False);
    gesendet.push_back({ziffer, jetzt, MillisecsGenau() - jetzt});
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    XTestFakeKeyEvent(display, taste, False, 0);
    XFlush(display);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  XCloseDisplay(display);
  fertig = true;
}

struct Zahlen {
  size_t n = 0;
  double innerhalb1 = 0;  // share within 1 ms, in percent
  double median = 0, p90 = 0, schlimmste = 0, frueheste = 0;
};

// Distances from the send time in ms; "within 1 ms" counts |d| <= 1.
Zahlen Auswerten(std::vector<double> d) {
  Zahlen z;
  z.n = d.size();
  if (d.empty()) return z;
  z.innerhalb1 =
      100.0 *
      static_cast<double>(std::count_if(d.begin(), d.end(), [](double v) { return std::fabs(v) <= 1.0; })) /
      static_cast<double>(d.size());
  z.frueheste = *std::min_element(d.begin(), d.end());
  for (double& v : d) v = std::fabs(v);
  std::sort(d.begin(), d.end());
  z.median = d[d.size() / 2];
  z.p90 = d[std::min(d.size() - 1, static_cast<size_t>(std::ceil(0.9 * static_cast<double>(d.size()))) - 1)];
  z.schlimmste = d.back();
  return z;
}

void Zeile(const char* name, const Zahlen& z) {
  std::printf("%-34s %5zu  %6.1f %%  %7.2f  %7.2f  %7.2f  %7.2f\n", name, z.n, z.innerhalb1, z.median, z.p90,
              z.schlimmste, z.frueheste);
}

}  // namespace

int main(int argc, char** argv) {
  const int anzahl = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  // A scratch home, never the real one; sound goes nowhere.
  const std::string home = (std::filesystem::temp_directory_path() / "tappwerk-key-stamps").string();
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home + "/Music");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
  setenv("XDG_MUSIC_DIR", (home + "/Music").c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (StarteProgramm() < 0) std::fprintf(stderr, "bench_key_stamps: %s\n", StartFehler().c_str());
  const std::string takt = SchreibeTakt(home);

  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  MainWindow fenster;
  fenster.Verbinde();
  fenster.Zeige();
  QTimer::singleShot(0, fenster.Fenster(), [takt] { OeffneDatei(takt); });

  std::vector<Gesehen> gesehen;
  std::vector<Gesendet> gesendet;
  std::atomic<bool> fertig = false;
  std::thread tipper;
  // Once the run is under way: record every key-down the window reports, and start typing.
  QTimer::singleShot(1500, fenster.Fenster(), [&] {
    if (UebungLaeuft != 1) std::fprintf(stderr, "bench_key_stamps: the bar is not being practised\n");
    fenster.Fenster()->activateWindow();
    SetzeVorEreignisHook([&gesehen](const GadgetEreignis& e) {
      if (e.Art == EreignisArt::kTasteAb) gesehen.push_back({e.Daten, e.Zeit, MillisecsGenau()});
    });
    const QPoint mitte = fenster.Fenster()->mapToGlobal(fenster.Fenster()->rect().center());
    tipper = std::thread(Tippen, anzahl, mitte.x(), mitte.y(), std::ref(gesendet), std::ref(fertig));
  });
  QTimer warten;
  QObject::connect(&warten, &QTimer::timeout, [&] {
    if (fertig) app.quit();
  });
  warten.start(100);
  app.exec();
  if (tipper.joinable()) tipper.join();
  const size_t taps = SchussListe.size();

  // Each key-down belongs to the last press of its key sent before its handler ran. A press
  // the X server itself handled late (it waited for a processor) cannot be stamped on time
  // by any program: a second count leaves those out.
  std::vector<double> neu, alt, neuPrompt, altPrompt;
  for (const Gesehen& g : gesehen) {
    const Gesendet* press = nullptr;
    for (const Gesendet& s : gesendet)
      if (s.taste == g.taste && s.zeit <= g.handler) press = &s;
    if (!press) continue;
    neu.push_back(g.stempel - press->zeit);
    alt.push_back(std::floor(g.handler) - press->zeit);
    if (press->antwortMs <= 1.0) {
      neuPrompt.push_back(neu.back());
      altPrompt.push_back(alt.back());
    }
    if (std::getenv("KEY_STAMPS_DEBUG"))
      std::printf("%zu sent %.2f stamp %+.2f handler %+.2f server %.2f\n", neu.size(), press->zeit,
                  neu.back(), g.handler - press->zeit, press->antwortMs);
  }
  std::printf("%d presses sent, %zu key-downs seen, %zu markers under the bar\n", anzahl, gesehen.size(),
              taps);
  std::printf("ms from the XTest request to the tap's time:\n");
  std::printf("%-34s %5s  %8s  %7s  %7s  %7s  %7s\n", "", "n", "<=1 ms", "median", "p90", "worst", "min");
  Zeile("event stamp (now)", Auswerten(neu));
  Zeile("handler time, whole ms (before)", Auswerten(alt));
  std::printf("only the presses the X server handled within 1 ms:\n");
  Zeile("event stamp (now)", Auswerten(neuPrompt));
  Zeile("handler time, whole ms (before)", Auswerten(altPrompt));
  return gesehen.empty() ? 1 : 0;
}
