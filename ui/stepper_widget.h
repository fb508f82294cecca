// SPDX-License-Identifier: GPL-3.0-or-later
// The small horizontal up/down stepper of the metre controls: two arrow buttons that step
// a value through its range; the value itself is shown by a label beside it.
#pragma once

#include <QAbstractSlider>

class QToolButton;

class StepperWidget : public QAbstractSlider {
 public:
  explicit StepperWidget(QWidget* eltern);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* weniger_;
  QToolButton* mehr_;
};
