// SPDX-License-Identifier: GPL-3.0-or-later
// The program's number for a mouse button: 1 left, 2 right, 3 middle, 0 any other.
#pragma once

#include <Qt>

inline int MausKnopf(Qt::MouseButton knopf) {
  switch (knopf) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 3;
    default:
      return 0;
  }
}
