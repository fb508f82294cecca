// SPDX-License-Identifier: GPL-3.0-or-later
// Gadget on Qt: one class per kind of widget. Texts given to a gadget are localized on the
// way in and again when the language changes; what the user changes (a pressed button, a
// slider, a chosen item) is read back from the widget.
#pragma once

#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <string>

#include "base/gadget.h"

class QMainWindow;
class LeinwandWidget;

// Turns a token text into what the widget shows; "&" stays a plain character.
QString ZeigeText(const std::string& text, bool ohneKuerzel);

// Enabled and visible state lives in the widget (or action); a gadget kind that has no
// use for an operation keeps the value as HeadlessGadget does.
class QtGadget : public HeadlessGadget {
 public:
  explicit QtGadget(QWidget* widget) : widget_(widget) {}

  QWidget* Widget() const { return widget_; }
  // Where the children of this gadget go.
  virtual QWidget* Behaelter() const { return widget_; }

  void SetText(const std::string& text) override;
  std::string Text() const override { return gezeigt_; }
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;
  void SetVisible(bool visible) override;
  bool Visible() const override;

  // Shows the last text given again, in the language active now (the tip too).
  void Relokalisiere();
  // The tip shown while the pointer rests on the widget, localized.
  void SetTip(const std::string& tip) override;

 protected:
  virtual void ZeigeAn(const std::string& lokalisiert) { (void)lokalisiert; }

  QPointer<QWidget> widget_;

 private:
  std::string roh_, gezeigt_, tipp_;
  bool hatText_ = false;
};

class QtFensterGadget : public QtGadget {
 public:
  QtFensterGadget(QMainWindow* fenster, QWidget* innen);
  QWidget* Behaelter() const override { return innen_; }

 protected:
  void ZeigeAn(const std::string& lokalisiert) override;

 private:
  QPointer<QWidget> innen_;
};

// Menus, menu entries and toolbar items are actions.
class QtAktionGadget : public QtGadget {
 public:
  enum class Rolle { kMenue, kEintrag, kWerkzeug };
  QtAktionGadget(QAction* aktion, Rolle rolle, QMenu* menue = nullptr);

  QAction* Aktion() const { return aktion_; }
  QMenu* Menue() const { return menue_; }

  void SetEnabled(bool enabled) override;
  bool Enabled() const override;
  void SetVisible(bool visible) override;
  bool Visible() const override;
  // A check mark for menu entries, the pressed state for toggle items.
  void SetPressed(bool pressed) override;
  bool Pressed() const override;
  // The key of the command: a menu entry reacts to it and shows it; a toolbar item names it
  // in its tip (the entry with the same key does the work).
  void SetzeKuerzel(const QKeySequence& folge);
  // A menu entry's tip, shown while the pointer rests on it (also when it is disabled).
  void SetTip(const std::string& tip) override;

 protected:
  void ZeigeAn(const std::string& lokalisiert) override;

 private:
  void ZeigeTip();

  QPointer<QAction> aktion_;
  QPointer<QMenu> menue_;
  Rolle rolle_;
  QKeySequence kuerzel_;
  std::string lokalisiert_;
};

// A panel: background colour, sunken border, a centred picture, and optionally a mouse
// press reported as an event (the picture buttons).
// A panel without border, colour, picture or mouse only groups its children: it is
// masked to them, so that it hides nothing of what lies beneath it between them.
class PanelWidget : public QFrame {
 public:
  PanelWidget(QWidget* eltern, bool maus);
  void SetzeGadget(Gadget* gadget) { gadget_ = gadget; }
  void SetzeRahmen(bool eingesunken);
  void SetzeFarbe(const QColor& farbe);
  void SetzeBild(const QImage& bild);
  bool NurGruppe() const { return !rahmen_ && !farbe_ && !maus_ && bild_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Maskiere();

  Gadget* gadget_ = nullptr;
  bool maus_;
  bool rahmen_ = false;
  bool farbe_ = false;
  QImage bild_;
};

class QtPanelGadget : public QtGadget {
 public:
  explicit QtPanelGadget(PanelWidget* panel);
  void SetColour(int r, int g, int b) override;
  void SetPicture(int picture) override;
};

class QtKnopfGadget : public QtGadget {
 public:
  explicit QtKnopfGadget(QPushButton* knopf);
  void SetPressed(bool pressed) override;
  bool Pressed() const override;
  void SetPicture(int picture) override;

 protected:
  void ZeigeAn(const std::string& lokalisiert) override;

 private:
  QPushButton* Knopf() const { return static_cast<QPushButton*>(widget_.data()); }
  bool mitBild_ = false;
};

class QtLabelGadget : public QtGadget {
 public:
  explicit QtLabelGadget(QLabel* label) : QtGadget(label) {}

 protected:
  void ZeigeAn(const std::string& lokalisiert) override;
};

// Stepper, track bar and scroll bar are all QAbstractSlider.
class QtSchieberGadget : public QtGadget {
 public:
  explicit QtSchieberGadget(QAbstractSlider* schieber);
  void SetValue(int value) override;
  int Value() const override;
  void SetRange(int minimum, int maximum) override;
  int Minimum() const override;
  int Maximum() const override;
  void SetPageStep(int step) override;

 private:
  QAbstractSlider* Schieber() const { return static_cast<QAbstractSlider*>(widget_.data()); }
};

// Items are shown as given: the few that need it are localized when they are added.
class QtComboGadget : public QtGadget {
 public:
  explicit QtComboGadget(QComboBox* combo);
  std::string Text() const override;
  void SetItems(const std::vector<std::string>& items) override;
  std::vector<std::string> Items() const override;
  void SetSelection(int index) override;
  int Selection() const override;

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget_.data()); }
};

class QtFortschrittGadget : public QtGadget {
 public:
  explicit QtFortschrittGadget(QProgressBar* balken);
  void SetProgress(int percent) override;
};

class QtLeinwandGadget : public QtGadget {
 public:
  explicit QtLeinwandGadget(LeinwandWidget* leinwand);
  LeinwandWidget* Leinwand() const;
};
