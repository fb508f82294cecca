// SPDX-License-Identifier: GPL-3.0-or-later
// What every offscreen Qt test needs: the one application object, waiting for the event loop
// to bring a condition about, the Qt widget behind a gadget, and where two pictures differ.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

#include "base/gadget.h"
#include "ui/qt_fabrik.h"

inline void EnsureApp() {
  static int argc = 1;
  static char name[] = "test_ui";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) new QApplication(argc, argv);  // lives for the whole run
}

// Runs the event loop until the condition holds; false when it did not within ms.
inline bool Warte(const std::function<bool()>& bedingung, int ms = 3000) {
  QElapsedTimer uhr;
  uhr.start();
  while (!bedingung()) {
    if (uhr.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

inline QWidget* W(Gadget* gadget) { return QtGadgetFabrik::WidgetVon(gadget); }

// The box of all pixels that differ between two pictures of the same size.
inline QRect DiffBox(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}
