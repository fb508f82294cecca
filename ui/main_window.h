// SPDX-License-Identifier: GPL-3.0-or-later
// The program's main window: builds the gadget tree with the Qt factory, installs the
// status line, runs the 250 Hz timer and shows the window.
#pragma once

#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>

class HauptFenster;
class LeinwandWidget;
class QtFileDialog;
class QtGadgetFabrik;
class QtSystemViewer;
class TMyApp;

class MainWindow {
 public:
  // Loads the button pictures if that has not happened yet and builds the window (hidden).
  MainWindow();
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // The last steps of the start: the Qt file dialog, TimerTakt on the tick, the first
  // layout, and the application object that receives every event from then on. Undone
  // when the window goes.
  void Verbinde();

  // Centres the window on the screen and shows it.
  void Zeige();

  HauptFenster* Fenster() const;
  LeinwandWidget* Leinwand() const;
  QtGadgetFabrik& Fabrik() const { return *fabrik_; }
  const QTimer& Takt() const { return takt_; }

 private:
  // One tick: the program's tick work, a repaint request, and new texts after a change
  // of language.
  void Tick();
  // The audio output rests after a while at rest and wakes as soon as the rest ends.
  void AudioRuhe(bool ruht);

  std::unique_ptr<QtGadgetFabrik> fabrik_;
  QTimer takt_;
  int sprache_ = 0;
  long ereignisseGesehen_ = -1;
  bool ruhte_ = false;
  int64_t ruheSeit_ = 0;  // the clock time the rest began
  std::unique_ptr<QtFileDialog> dialog_;
  std::unique_ptr<QtSystemViewer> viewer_;
  std::unique_ptr<TMyApp> app_;
};

// Starts Qt, opens the main window and runs until it is closed. A file given is opened for
// practice once the window is on the screen.
int RunMainWindow(int argc, char** argv, const std::string& datei = "");
