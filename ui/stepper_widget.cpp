// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow buttons of the stepper.
#include "ui/stepper_widget.h"

#include <QToolButton>

// Both buttons are children of this widget, so Qt deletes them with it; value, range and step live
// in QAbstractSlider.
StepperWidget::StepperWidget(QWidget* eltern)
    : QAbstractSlider(eltern), weniger_(new QToolButton(this)), mehr_(new QToolButton(this)) {
  setOrientation(Qt::Horizontal);
  weniger_->setArrowType(Qt::LeftArrow);
  mehr_->setArrowType(Qt::RightArrow);
  for (QToolButton* knopf : {weniger_, mehr_}) {
    // Holding a button keeps stepping, and a click never takes keyboard focus from the other
    // controls.
    knopf->setAutoRepeat(true);
    knopf->setFocusPolicy(Qt::NoFocus);
  }
  connect(weniger_, &QToolButton::clicked, this, [this] { triggerAction(SliderSingleStepSub); });
  connect(mehr_, &QToolButton::clicked, this, [this] { triggerAction(SliderSingleStepAdd); });
}

void StepperWidget::resizeEvent(QResizeEvent*) {
  // The right button takes the remainder of an odd width; for example, width 41 gives 20 and 21.
  const int halb = width() / 2;
  weniger_->setGeometry(0, 0, halb, height());
  mehr_->setGeometry(halb, 0, width() - halb, height());
}
