// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window's controls show whole: every visible child inside its parent, every
// text within its widget, and no caption over another control.
#pragma once

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

namespace layout_pruefung {

inline std::string Name(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return "label '" + l->text().toStdString() + "'";
  if (const auto* b = qobject_cast<const QAbstractButton*>(w))
    return "button '" + b->text().toStdString() + "'";
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return "group '" + g->title().toStdString() + "'";
  return w->metaObject()->className();
}

inline std::string Ort(const QRect& r) {
  return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height()) + ")";
}

// The room a text needs beside what the widget draws around it.
inline int TextBreite(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty()) return 0;
    return l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth();
  }
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    if (b->text().isEmpty()) return 0;
    return b->sizeHint().width();
  }
  if (const auto* g = qobject_cast<const QGroupBox*>(w))
    return g->fontMetrics().horizontalAdvance(g->title()) + 16;
  return 0;
}

// The part of a widget that shows: a label's text, a check box or radio button up to the end
// of its text, anything else whole; in the parent's coordinates.
inline QRect Sichtbar(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    const QRect text = l->style()->itemTextRect(l->fontMetrics(), l->contentsRect(), l->alignment(),
                                                l->isEnabled(), l->text());
    return l->frameWidth() > 0 ? l->geometry() : text.translated(l->pos());
  }
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
    return QRect(w->pos(), QSize(std::min(w->width(), w->sizeHint().width()), w->height()));
  return w->geometry();
}

inline bool IstBeschriftung(const QWidget* w) {
  const auto* l = qobject_cast<const QLabel*>(w);
  return l && !l->text().isEmpty();
}

inline void Pruefe(const QWidget* eltern, std::vector<std::string>& fehler) {
  std::vector<const QWidget*> kinder;
  for (const QObject* o : eltern->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w && !w->isWindow() && !w->isHidden()) kinder.push_back(w);
  }
  const QRect innen = eltern->rect();
  for (const QWidget* w : kinder) {
    // A page may hang over its window's edge by its sunken border.
    const QRect ort = w->geometry().adjusted(2, 2, -2, -2);
    if (!innen.contains(ort))
      fehler.push_back(Name(w) + " " + Ort(w->geometry()) + " leaves " + Name(eltern) + " " + Ort(innen));
    const int noetig = TextBreite(w);
    if (noetig > w->width())
      fehler.push_back(Name(w) + " needs " + std::to_string(noetig) + " px, has " +
                       std::to_string(w->width()));
    if (qobject_cast<const QAbstractSlider*>(w) && w->sizeHint().height() > w->height())
      fehler.push_back(Name(w) + " " + Ort(w->geometry()) + " needs " +
                       std::to_string(w->sizeHint().height()) + " px high");
    Pruefe(w, fehler);
  }
  // A caption lies over no other control.
  for (const QWidget* a : kinder) {
    if (!IstBeschriftung(a)) continue;
    for (const QWidget* b : kinder) {
      if (a == b || !Sichtbar(a).intersects(Sichtbar(b))) continue;
      if (IstBeschriftung(b) && b < a) continue;  // each pair once
      fehler.push_back(Name(a) + " " + Ort(Sichtbar(a)) + " lies over " + Name(b) + " " + Ort(Sichtbar(b)));
    }
  }
}

// Every fault found below `fenster`, one line each; empty when all shows whole.
inline std::vector<std::string> Fehler(const QWidget* fenster) {
  std::vector<std::string> fehler;
  Pruefe(fenster, fehler);
  return fehler;
}

}  // namespace layout_pruefung
