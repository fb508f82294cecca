// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas on screen: shows the pixels of the cairo canvas the program paints on.
// Repaint requests (one per timer tick) are gathered into at most one painting per screen
// refresh, so painting never takes more of the main thread than the screen can show; a
// painting hands only the rectangles that changed to the screen. While the ticks run fast,
// they paint themselves when a frame is due, so painting adds no wake-ups of its own.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class Gadget;

namespace platform {
class Canvas;
}

class LeinwandWidget : public QWidget {
 public:
  LeinwandWidget(QWidget* eltern, platform::Canvas* bild);

  void SetzeGadget(Gadget* gadget) { gadget_ = gadget; }
  // Asks for the canvas to be painted anew; requests before the next painting are one.
  void Anfordern();
  // The request of a tick that comes again in `taktMs`: paints now when the frame is due
  // within half a tick, and otherwise leaves it to a later tick. No timer of the widget's
  // own wakes the program between the ticks.
  void ImTaktAnfordern(int taktMs);
  // A painting is waiting for the widget's own timer.
  bool BildAngefordert() const { return naechstesBild_.isActive(); }
  // Paints the canvas now (on start and resize, where waiting would show stale pixels).
  void JetztZeichnen();
  // The time between two paintings: one refresh of the screen the canvas is on.
  int BildAbstandMs() const;
  // How many times the canvas was painted (for tests).
  long Gezeichnet() const { return gezeichnet_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The canvas takes the widget's size and the screen's pixel density.
  void Angleichen();
  // The milliseconds since the last painting (a whole frame's time before the first).
  qint64 SeitBildMs() const;

  platform::Canvas* bild_;
  Gadget* gadget_ = nullptr;
  QTimer naechstesBild_;
  QElapsedTimer seitBild_;
  int abstandMs_ = 16;  // the frame time when the canvas was last painted
  long gezeichnet_ = 0;
};
