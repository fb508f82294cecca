// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt gadgets the settings dialog brings along: check boxes, group boxes with a title,
// and a toolbar that takes a background colour.
#pragma once

#include <QGroupBox>
#include <string>

#include "ui/qt_gadget.h"

class QCheckBox;
class QToolBar;

class QtHakenGadget : public QtGadget {
 public:
  explicit QtHakenGadget(QCheckBox* haken);
  void SetPressed(bool pressed) override;
  bool Pressed() const override;

 protected:
  void ZeigeAn(const std::string& lokalisiert) override;

 private:
  QCheckBox* Haken() const;
};

class QtGruppeGadget : public QtGadget {
 public:
  explicit QtGruppeGadget(QGroupBox* gruppe) : QtGadget(gruppe) {}

 protected:
  void ZeigeAn(const std::string& lokalisiert) override;
};

class QtLeisteGadget : public QtGadget {
 public:
  explicit QtLeisteGadget(QToolBar* leiste);
  void SetColour(int r, int g, int b) override;
};
