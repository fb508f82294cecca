// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt gadgets of the lesson browser and the information window: the small window over
// the main window, radio buttons, the list box and the HTML view.
#pragma once

#include <QPointer>
#include <QSize>
#include <string>

#include "base/gadget_fabrik.h"
#include "ui/haupt_fenster.h"
#include "ui/qt_gadget.h"

class QListWidget;
class QRadioButton;
class QToolBar;
namespace html {
class HtmlView;
}

// A tool window of fixed client size. It has no Qt parent, so that disabling the main
// window leaves it usable; it is centred on and kept above the window it belongs to.
class NebenFenster : public ClientFlaeche {
 public:
  NebenFenster(QWidget* ueber, QSize innen);
  void SetzeGadget(Gadget* gadget) { gadget_ = gadget; }
  void SetzeFarbe(const QColor& farbe);
  // Where the gadgets go: the window itself, or below the toolbar once it has one.
  QWidget* Innen() const { return innen_; }
  // A toolbar above the client area; the window grows by its height, the client area
  // keeps its size and its children.
  QToolBar* NeueWerkzeugleiste(int iconKante);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPointer<QWidget> ueber_;
  QWidget* innen_;
  Gadget* gadget_ = nullptr;
};

class QtNebenFensterGadget : public QtGadget {
 public:
  explicit QtNebenFensterGadget(NebenFenster* fenster) : QtGadget(fenster) {}
  QWidget* Behaelter() const override;
  void SetColour(int r, int g, int b) override;

 protected:
  void ZeigeAn(const std::string& lokalisiert) override;
};

// A round radio button; choosing it releases its siblings.
class QtOptionGadget : public QtGadget {
 public:
  explicit QtOptionGadget(QRadioButton* option);
  void SetPressed(bool pressed) override;
  bool Pressed() const override;

 protected:
  void ZeigeAn(const std::string& lokalisiert) override;

 private:
  QRadioButton* Option() const;
};

// Items are shown as given (lesson names, not tokens).
class QtListeGadget : public QtGadget {
 public:
  explicit QtListeGadget(QListWidget* liste);
  void SetItems(const std::vector<std::string>& items) override;
  std::vector<std::string> Items() const override;
  void SetSelection(int index) override;
  int Selection() const override;

 private:
  QListWidget* Liste() const;
};

class QtHtmlGadget : public QtGadget, public HtmlAnzeige {
 public:
  explicit QtHtmlGadget(html::HtmlView* view);
  bool GeheZu(const std::string& pfad) override;
  std::string Seite() const override;
  html::HtmlView* View() const;
};
