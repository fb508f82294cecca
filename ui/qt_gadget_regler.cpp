// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt gadgets that hold a value: sliders of every kind, combo boxes, progress bars, and
// the canvas.
#include <QSignalBlocker>

#include "base/gadget_fabrik.h"
#include "ui/leinwand_widget.h"
#include "ui/qt_gadget.h"

// --- sliders

QtSchieberGadget::QtSchieberGadget(QAbstractSlider* schieber) : QtGadget(schieber) {
  // Only the user's moves are reported; the program's own SetValue is not an event.
  QObject::connect(schieber, &QAbstractSlider::valueChanged, schieber, [this](int wert) {
    MeldeEreignis({EreignisArt::kGadgetAktion, this, wert, 0, 0});
  });
}

void QtSchieberGadget::SetValue(int value) {
  HeadlessGadget::SetValue(value);
  if (QAbstractSlider* s = Schieber()) {
    // Blocking the slider's signals keeps the valueChanged connection above from reporting this
    // change as a user move.
    const QSignalBlocker still(s);
    s->setValue(value);
  }
}

// The widget's value is read, so it may differ from what was set: with range 0 to 10, SetValue(15)
// makes the slider hold 10 and Value() returns 10. The stored copy is used only once the widget is
// gone.
int QtSchieberGadget::Value() const { return Schieber() ? Schieber()->value() : HeadlessGadget::Value(); }

void QtSchieberGadget::SetRange(int minimum, int maximum) {
  HeadlessGadget::SetRange(minimum, maximum);
  if (QAbstractSlider* s = Schieber()) {
    const QSignalBlocker still(s);
    // setRange can pull the current value into the new range. The blocker keeps that move from
    // being reported too.
    s->setRange(minimum, maximum);
  }
}

int QtSchieberGadget::Minimum() const {
  return Schieber() ? Schieber()->minimum() : HeadlessGadget::Minimum();
}
int QtSchieberGadget::Maximum() const {
  return Schieber() ? Schieber()->maximum() : HeadlessGadget::Maximum();
}

void QtSchieberGadget::SetPageStep(int step) {
  HeadlessGadget::SetPageStep(step);
  if (QAbstractSlider* s = Schieber()) s->setPageStep(step);
}

// --- combo boxes

QtComboGadget::QtComboGadget(QComboBox* combo) : QtGadget(combo) {
  // activated comes only from the user's choice, even a repeat of the same item. It never comes
  // from setCurrentIndex. The event carries the chosen row.
  QObject::connect(combo, &QComboBox::activated, combo, [this](int item) {
    MeldeEreignis({EreignisArt::kGadgetAktion, this, item, 0, 0});
  });
}

// With nothing chosen (index -1), the text is empty.
std::string QtComboGadget::Text() const { return Box() ? Box()->currentText().toStdString() : std::string(); }

void QtComboGadget::SetItems(const std::vector<std::string>& items) {
  HeadlessGadget::SetItems(items);
  QComboBox* box = Box();
  if (!box) return;
  const QSignalBlocker still(box);
  box->clear();
  for (const std::string& item : items) box->addItem(QString::fromStdString(item));
  // Nothing is chosen until the program chooses.
  box->setCurrentIndex(-1);
}

std::vector<std::string> QtComboGadget::Items() const {
  std::vector<std::string> items;
  if (QComboBox* box = Box()) {
    for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  }
  return items;
}

void QtComboGadget::SetSelection(int index) {
  HeadlessGadget::SetSelection(index);
  if (QComboBox* box = Box()) {
    const QSignalBlocker still(box);
    // An index outside the list clears the choice: 5 with three items gives -1, while the stored
    // copy keeps 5.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
  }
}

// Returns -1 while nothing is chosen, as after SetItems.
int QtComboGadget::Selection() const { return Box() ? Box()->currentIndex() : HeadlessGadget::Selection(); }

// --- progress bars

QtFortschrittGadget::QtFortschrittGadget(QProgressBar* balken) : QtGadget(balken) {
  // A fixed range of 0 to 100 lets a percent go straight in as the value.
  balken->setRange(0, 100);
  balken->setValue(0);
  balken->setTextVisible(false);
}

void QtFortschrittGadget::SetProgress(int percent) {
  HeadlessGadget::SetProgress(percent);
  // Clamped for display only: 130 shows 100 and -5 shows 0.
  if (auto* balken = static_cast<QProgressBar*>(widget_.data()))
    balken->setValue(percent < 0 ? 0 : percent > 100 ? 100 : percent);
}

// --- canvas

QtLeinwandGadget::QtLeinwandGadget(LeinwandWidget* leinwand) : QtGadget(leinwand) {
  leinwand->SetzeGadget(this);
}

LeinwandWidget* QtLeinwandGadget::Leinwand() const { return static_cast<LeinwandWidget*>(widget_.data()); }
