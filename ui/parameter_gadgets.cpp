// SPDX-License-Identifier: GPL-3.0-or-later
// Check boxes, group boxes and the coloured toolbar on Qt.
#include "ui/parameter_gadgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QToolBar>

#include "base/gadget_fabrik.h"

// --- check boxes

QtHakenGadget::QtHakenGadget(QCheckBox* haken) : QtGadget(haken) {
  // clicked is emitted only when the user clicks the box, not on setChecked, so the program hears
  // only of real clicks, with 1 for checked and 0 for unchecked.
  QObject::connect(haken, &QCheckBox::clicked, haken, [this](bool an) {
    MeldeEreignis({EreignisArt::kGadgetAktion, this, an ? 1 : 0, 0, 0});
  });
}

QCheckBox* QtHakenGadget::Haken() const { return static_cast<QCheckBox*>(widget_.data()); }

void QtHakenGadget::SetPressed(bool pressed) {
  // The headless state is kept too, so Pressed still has an answer once the widget is gone.
  HeadlessGadget::SetPressed(pressed);
  if (QCheckBox* haken = Haken()) {
    // Blocks the box's signals while it is checked from code, so setChecked sends nothing back
    // out.
    const QSignalBlocker still(haken);
    haken->setChecked(pressed);
  }
}

// While the widget exists, its own checked state is the answer, not the stored one.
bool QtHakenGadget::Pressed() const { return Haken() ? Haken()->isChecked() : HeadlessGadget::Pressed(); }

void QtHakenGadget::ZeigeAn(const std::string& lokalisiert) {
  if (QCheckBox* haken = Haken()) haken->setText(ZeigeText(lokalisiert, true));
}

// --- group boxes

void QtGruppeGadget::ZeigeAn(const std::string& lokalisiert) {
  if (auto* gruppe = qobject_cast<QGroupBox*>(widget_.data())) gruppe->setTitle(ZeigeText(lokalisiert, true));
}

// --- the toolbar

QtLeisteGadget::QtLeisteGadget(QToolBar* leiste) : QtGadget(leiste) {}

void QtLeisteGadget::SetColour(int r, int g, int b) {
  // The colour is kept in the headless state as well; the style sheet then paints the toolbar in
  // it, without a border.
  HeadlessGadget::SetColour(r, g, b);
  if (widget_)
    widget_->setStyleSheet(
        QString("QToolBar { background: rgb(%1, %2, %3); border: none; }").arg(r).arg(g).arg(b));
}
