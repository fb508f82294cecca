// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window of the program: menu bar, toolbar, status bar and a client area whose
// children are placed by coordinates and follow its size by their anchors.
#pragma once

#include <QMainWindow>
#include <QSize>

class Gadget;
class QLabel;

// The client area. Its direct children keep their distance to the edges they are
// anchored to (property "anker", the Anker bits) when it changes size.
class ClientFlaeche : public QWidget {
 public:
  explicit ClientFlaeche(QSize start);
  QSize sizeHint() const override { return start_; }
  QSize minimumSizeHint() const override { return {0, 0}; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize start_;
  QSize gelegt_;  // the size the children are laid out for
};

class HauptFenster : public QMainWindow {
 public:
  HauptFenster(int innenBreite, int innenHoehe);

  ClientFlaeche* Innen() const { return innen_; }
  QLabel* StatusLabel() const { return status_; }
  void SetzeGadget(Gadget* gadget) { gadget_ = gadget; }
  // Sizes the window so that its client area has this size.
  void SetzeInnenGroesse(QSize innen);
  // The centre of the screen the window is on.
  void Zentrieren();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  ClientFlaeche* innen_;
  QLabel* status_;
  Gadget* gadget_ = nullptr;
  bool gezeigt_ = false;
};
